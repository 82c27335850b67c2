// A real small file system for full-disk and read-only tests: a tmpfs of a few pages
// mounted over a directory, inside a mount namespace of this thread's own (so nothing is
// left mounted on the machine if the test dies). Needs the right to mount (root with the
// admin capability); available() is false, with the reason, where that is not given.
#pragma once
#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace rztest {

class SmallDisk {
public:
    SmallDisk(const std::string& dir, std::size_t bytes) : dir_(dir) {
        if (::unshare(CLONE_NEWNS) != 0) {
            why_ = std::string("cannot make a mount namespace: ") + std::strerror(errno);
            return;
        }
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            why_ = std::string("cannot make mounts private: ") + std::strerror(errno);
            return;
        }
        const std::string opts = "size=" + std::to_string(bytes) + ",mode=0755";
        if (::mount("razuvad-test", dir.c_str(), "tmpfs", 0, opts.c_str()) != 0) {
            why_ = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool available() const { return mounted_; }
    const std::string& why() const { return why_; }
    // Makes the file system read-only (or writable again) in place.
    bool setReadOnly(bool on) {
        const unsigned long flags = MS_REMOUNT | (on ? MS_RDONLY : 0);
        return ::mount(nullptr, dir_.c_str(), nullptr, flags, nullptr) == 0;
    }

private:
    std::string dir_;
    std::string why_;
    bool mounted_ = false;
};

}  // namespace rztest
