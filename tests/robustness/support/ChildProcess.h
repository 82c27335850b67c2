// Runs a piece of a test in a forked child whose memory may grow by at most a given
// amount beyond what it has at the fork, so a reader that tries to allocate far more than
// a file justifies fails inside the child (and is reported) instead of exhausting the
// machine. The child's exit code is the function's result; a signal or a throw is
// reported as such.
#pragma once
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

namespace rztest {

struct ChildOutcome {
    bool exited = false;
    int code = -1;    // exit code when exited
    int signal = 0;   // terminating signal otherwise
    std::string describe() const {
        if (exited && code == 125) return "exited with an uncaught exception";
        if (exited) return "exited with code " + std::to_string(code);
        return "killed by signal " + std::to_string(signal) + " (a crash or the memory limit)";
    }
};

// Kilobytes of the process's data segment (private writable memory) now.
inline long dataKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmData:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
        std::getline(status, key);
    }
    return -1;
}

inline ChildOutcome runInChild(const std::function<int()>& fn, long extraMegabytes) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const long kb = dataKilobytes();
        if (kb >= 0) {
            rlimit lim;
            lim.rlim_cur = lim.rlim_max = static_cast<rlim_t>(kb + extraMegabytes * 1024) * 1024;
            ::setrlimit(RLIMIT_DATA, &lim);
        }
        int code = 125;
        try {
            code = fn();
        } catch (...) {
            code = 125;
        }
        std::fflush(nullptr);
        ::_exit(code);
    }
    ChildOutcome out;
    if (pid < 0) return out;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return out;
    if (WIFEXITED(status)) {
        out.exited = true;
        out.code = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        out.signal = WTERMSIG(status);
    }
    return out;
}

}  // namespace rztest
