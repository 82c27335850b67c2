// Makes permission bits count for a test that runs as root. Root reads and writes through
// any mode because of two capabilities (override of file access checks, and of read and
// search checks); this drops them from the effective set of the calling thread for the
// life of the object and raises them again afterwards. Without root it does nothing: the
// bits already count. Linux keeps capabilities per thread, so other threads are untouched.
#pragma once
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>

namespace rztest {

class WithoutAccessOverride {
public:
    WithoutAccessOverride() {
        if (::geteuid() != 0) return;
        if (!get(saved_)) {
            error_ = "capget failed";
            return;
        }
        __user_cap_data_struct dropped[2] = {saved_[0], saved_[1]};
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            dropped[cap / 32].effective &= ~(1u << (cap % 32));
        if (!set(dropped)) {
            error_ = "capset failed";
            return;
        }
        dropped_ = true;
    }
    ~WithoutAccessOverride() {
        if (dropped_) set(saved_);
    }
    WithoutAccessOverride(const WithoutAccessOverride&) = delete;
    WithoutAccessOverride& operator=(const WithoutAccessOverride&) = delete;

    // Permission bits now stop this thread (always true when not root).
    bool ok() const { return ::geteuid() != 0 || dropped_; }
    const std::string& error() const { return error_; }

private:
    static bool get(__user_cap_data_struct (&data)[2]) {
        __user_cap_header_struct h{_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(SYS_capget, &h, data) == 0;
    }
    static bool set(__user_cap_data_struct (&data)[2]) {
        __user_cap_header_struct h{_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(SYS_capset, &h, data) == 0;
    }
    __user_cap_data_struct saved_[2] = {};
    bool dropped_ = false;
    std::string error_;
};

}  // namespace rztest
