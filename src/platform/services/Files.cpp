#include "platform/services/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace rz {

namespace {
std::string why(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}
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
    std::string temp = path("." + fileName + ".tmp");
    if (!ensureDirectory()) {
        r.error = why("cannot create directory", dir_);
        return r;
    }
    int fd = fault(Stage::Create) ? (errno = EACCES, -1)
                                  : ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        r.error = why("cannot create", temp);
        return r;
    }
    auto fail = [&](const std::string& what) {
        r.error = why(what, temp);
        ::close(fd);
        ::unlink(temp.c_str());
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
    if (::close(fd) != 0) {
        r.error = why("cannot close", temp);
        ::unlink(temp.c_str());
        return r;
    }
    if (fault(Stage::Rename)) {
        errno = EXDEV;
        r.error = why("cannot replace", target);
        ::unlink(temp.c_str());
        return r;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        r.error = why("cannot replace", target);
        ::unlink(temp.c_str());
        return r;
    }
    // make the rename itself durable
    int dfd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    r.ok = true;
    return r;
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
