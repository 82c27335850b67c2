// CPU use of the real binary at rest in its window: `razuvad` opened on a data directory with
// four full saved wheels (436 teams each) showing the default wheel, left alone for a few
// seconds to settle, then its user + system time measured over the next seconds. Needs
// an X display: $DISPLAY, else a virtual one started from Xvfb (Debian's `xvfb`); without
// either the case is skipped. The binary: $RAZUVAD_BINARY, else "razuvad" beside this program.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BenchData.h"
#include "BenchReport.h"

extern char** environ;

namespace {

constexpr double SettleSeconds = 3.0;
constexpr double MeasureSeconds = 6.0;

// Starts a program found on PATH with its output thrown away; fds without close-on-exec stay open in it.
pid_t spawn(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    return rc == 0 ? pid : -1;
}

// A virtual X display for the runs when there is no display; stopped at exit.
class VirtualDisplay {
public:
    VirtualDisplay() {
        if (const char* d = std::getenv("DISPLAY"); d && *d) {
            name_ = d;
            return;
        }
        int fds[2];
        if (pipe(fds) != 0) return;
        // -displayfd: Xvfb picks a free display number and writes it here once it is ready.
        pid_ = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        close(fds[1]);
        if (pid_ <= 0) {
            close(fds[0]);
            return;
        }
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number.push_back(c);
        close(fds[0]);
        if (!number.empty()) name_ = ":" + number;
        setenv("DISPLAY", name_.c_str(), 1);
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

VirtualDisplay& display() {
    static VirtualDisplay d;
    return d;
}

// User + system CPU seconds of a running process, from /proc.
double cpuSeconds(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    auto close = all.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream rest(all.substr(close + 2));
    std::string field;
    double utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stod(field);
        if (i == 15) stime = std::stod(field);
    }
    return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void atRest(benchmark::State& state) {
    if (display().name().empty()) {
        state.SkipWithError("no X display and no Xvfb to start one");
        return;
    }
    double percent = 0;
    for (auto _ : state) {
        rzbench::TempDir dir{"razuvad-window"};
        rzbench::writeSavedWheels(dir.path());
        const pid_t pid =
            spawn({rzbench::appBinary(), "--window", "--ads", "none", "--mute", "--data-dir", dir.path()});
        if (pid <= 0) {
            state.SkipWithError("cannot start the binary");
            return;
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(SettleSeconds));
        const double c0 = cpuSeconds(pid);
        const auto t0 = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::duration<double>(MeasureSeconds));
        const double c1 = cpuSeconds(pid);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
        if (c0 < 0 || c1 < 0) {
            state.SkipWithError("the binary ended early");
            return;
        }
        percent = 100.0 * (c1 - c0) / wall;
        state.SetIterationTime(wall);
    }
    state.counters["cpu_percent_of_a_core"] = percent;
}

void BM_WindowAtRestDefaultWheel(benchmark::State& state) { atRest(state); }
BENCHMARK(BM_WindowAtRestDefaultWheel)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) { return rzbench::runMain(argc, argv); }
