#include "platform/services/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

namespace rz {

namespace {
std::string why(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

// How many fresh temporary names a write tries before it gives up (a name is taken only
// when another file already has those 16 random digits).
constexpr int TemporaryNameTries = 8;
constexpr std::size_t TemporaryDigits = 16;

// 16 hex digits from the system's entropy source: unique across processes, which a seeded
// generator (two instances started with one seed) would not be.
std::string randomDigits() {
    static std::random_device source;
    std::uint64_t v = (std::uint64_t{source()} << 32) ^ std::uint64_t{source()};
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016" PRIx64, v);
    return buf;
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }
}  // namespace

Files::Files(std::string dataDirectory) : dir_(std::move(dataDirectory)) {
    while (dir_.size() > 1 && dir_.back() == '/') dir_.pop_back();
}

bool Files::ensureDirectory() {
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    return !ec;
}

bool Files::exists(const std::string& fileName) const {
    struct stat st;
    return ::lstat(path(fileName).c_str(), &st) == 0;
}

bool Files::isRegularFile(const std::string& fileName) const {
    struct stat st;
    return ::lstat(path(fileName).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

FileResult Files::remove(const std::string& fileName) {
    FileResult r;
    const std::string p = path(fileName);
    struct stat st;
    // Nothing there is nothing to remove: a read-only disk would refuse the unlink of a name
    // that does not exist with "read-only" rather than "no such file".
    if (::lstat(p.c_str(), &st) != 0 && errno == ENOENT) {
        r.ok = true;
        return r;
    }
    if (::unlink(p.c_str()) != 0 && errno != ENOENT) {
        r.error = "cannot remove " + p + ": " + std::strerror(errno);
        return r;
    }
    r.ok = true;
    if (faults_.afterChange) faults_.afterChange(fileName);
    return r;
}

FileResult Files::read(const std::string& fileName, std::size_t maxBytes) const {
    FileResult r;
    std::string p = path(fileName);
    int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        r.error = why("cannot open", p);
        return r;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        r.error = why("cannot inspect", p);
        ::close(fd);
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        r.error = "not a regular file: " + p;
        ::close(fd);
        return r;
    }
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        r.error = "file too large (" + std::to_string(st.st_size) + " bytes, at most " +
                  std::to_string(maxBytes) + "): " + p;
        ::close(fd);
        return r;
    }
    r.bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < r.bytes.size()) {
        ssize_t n = ::read(fd, r.bytes.data() + got, r.bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            r.error = why("cannot read", p);
            ::close(fd);
            r.bytes.clear();
            return r;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    r.bytes.resize(got);
    ::close(fd);
    r.ok = true;
    return r;
}

std::string Files::targetOfTemporaryName(const std::string& fileName) {
    if (fileName.size() < 6 || fileName[0] != '.' || fileName[1] == '.' || !fileName.ends_with(".tmp") ||
        fileName.find('/') != std::string::npos)
        return {};
    std::string name = fileName.substr(1, fileName.size() - 5);
    const std::size_t dot = name.size() > TemporaryDigits ? name.size() - TemporaryDigits - 1 : std::string::npos;
    if (dot != std::string::npos && dot > 0 && name[dot] == '.' &&
        name.find_first_not_of("0123456789abcdef", dot + 1) == std::string::npos)
        name.resize(dot);
    return name;
}

int Files::removeStrayTemporaries() {
    std::vector<std::string> names;
    if (DIR* d = ::opendir(dir_.c_str())) {
        while (const dirent* e = ::readdir(d))
            if (isClaimed(targetOfTemporaryName(e->d_name))) names.emplace_back(e->d_name);
        ::closedir(d);
    }
    int removed = 0;
    for (const std::string& name : names) {
        const std::string p = path(name);
        struct stat seen;
        if (::lstat(p.c_str(), &seen) != 0 || !S_ISREG(seen.st_mode)) continue;  // links, FIFOs, folders stay
        int fd = ::open(p.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat opened, now;
        // A writer holds its temporary file locked until the rename: a file that cannot be
        // locked belongs to a save in progress (another instance on this directory).
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && sameFile(opened, seen) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(p.c_str(), &now) == 0 && sameFile(now, opened) &&
            ::unlink(p.c_str()) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}

FileResult Files::writeAtomic(const std::string& fileName, const std::vector<unsigned char>& bytes) {
    FileResult r;
    using Stage = FileFaults::Stage;
    auto fault = [&](Stage s) {
        if (faults_.failAt != s) return false;
        if (faults_.remaining == 0) return false;
        if (faults_.remaining > 0) --faults_.remaining;
        return true;
    };
    std::string target = path(fileName);
    if (!ensureDirectory()) {
        r.error = why("cannot create directory", dir_);
        return r;
    }
    // A new file of a fresh name: O_EXCL never opens what is there (a FIFO would block, a
    // link would lead out of the directory), O_NOFOLLOW holds for a link made in between.
    std::string temp;
    int fd = -1;
    int lockFd = -1;  // a second, read-only handle that holds the lock until the rename
    for (int attempt = 0; attempt < TemporaryNameTries && fd < 0; ++attempt) {
        temp = path("." + fileName + "." + randomDigits() + ".tmp");
        if (fault(Stage::Create)) {
            errno = EACCES;
            break;
        }
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            break;
        }
        // Locked until renamed, so a starting instance's clean-up leaves it alone. That
        // clean-up may have locked and removed it between our create and our lock: only once
        // we hold the lock does the check that the name still leads to our file mean anything
        // (the clean-up removes only under the lock). If it is gone, take another name.
        lockFd = ::open(temp.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat mine, locked, named;
        bool held = lockFd >= 0 && ::fstat(fd, &mine) == 0 && ::fstat(lockFd, &locked) == 0 && sameFile(mine, locked);
        if (held && faults_.beforeLock) faults_.beforeLock(temp);
        held = held && (::flock(lockFd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) &&
               ::lstat(temp.c_str(), &named) == 0 && sameFile(named, mine) && ::fstat(fd, &mine) == 0 &&
               mine.st_nlink > 0;
        if (!held) {
            // Still ours under its name (the lock could not be taken): not left behind.
            if (::lstat(temp.c_str(), &named) == 0 && ::fstat(fd, &mine) == 0 && sameFile(named, mine))
                ::unlink(temp.c_str());
            if (lockFd >= 0) ::close(lockFd);
            ::close(fd);
            fd = lockFd = -1;
            errno = EEXIST;
        }
    }
    if (fd < 0) {
        r.error = why("cannot create", temp);
        return r;
    }
    auto release = [&] {
        ::unlink(temp.c_str());
        if (fd >= 0) ::close(fd);
        ::close(lockFd);
    };
    auto fail = [&](const std::string& what) {
        r.error = why(what, temp);
        release();
        return r;
    };
    std::size_t limit = bytes.size();
    bool partway = fault(Stage::WritePartway);
    if (partway) limit = bytes.size() / 2;
    if (faults_.byteLimit >= 0 && static_cast<std::size_t>(faults_.byteLimit) < limit) {
        limit = static_cast<std::size_t>(faults_.byteLimit);
        partway = true;
    }
    std::size_t done = 0;
    while (done < limit) {
        ssize_t n = ::write(fd, bytes.data() + done, limit - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail("cannot write");
        done += static_cast<std::size_t>(n);
    }
    if (partway) {
        errno = ENOSPC;
        return fail("cannot write");
    }
    if (fault(Stage::Flush)) {
        errno = EIO;
        return fail("cannot flush");
    }
    if (::fsync(fd) != 0) return fail("cannot flush");
    const int written = fd;
    fd = -1;
    if (::close(written) != 0) return fail("cannot close");
    if (fault(Stage::Rename)) {
        errno = EXDEV;
        return fail("cannot replace " + target + " with");
    }
    // A directory at the real name refuses the rename (the save fails, nothing is written
    // into it); a link or FIFO there is replaced itself, never followed.
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail("cannot replace " + target + " with");
    ::close(lockFd);
    // make the rename itself durable
    int dfd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    r.ok = true;
    if (faults_.afterChange) faults_.afterChange(fileName);
    return r;
}

bool Files::isStored(const std::string& fileName) const {
#ifdef __EMSCRIPTEN__
    return EM_ASM_INT({
        var stored = window.razuvad && window.razuvad.isStored;
        return stored ? (stored(UTF8ToString($0)) ? 1 : 0) : 1;
    }, path(fileName).c_str()) != 0;
#else
    (void)fileName;
    return true;
#endif
}

std::string Files::keepAside(const std::string& fileName, const std::string& suffix) {
    std::string base = fileName + suffix;
    std::string name = base;
    for (int i = 1; exists(name) && i < 1000; ++i) name = base + "." + std::to_string(i);
    if (exists(name)) return {};
    if (::rename(path(fileName).c_str(), path(name).c_str()) != 0) return {};
    return name;
}

}  // namespace rz
