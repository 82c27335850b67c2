// Start-up and memory of the real binary: `razuvad --headless` with a data directory holding
// four full saved wheels (436 teams each), so the whole catalogue and every saved wheel load.
//  - Cold start: from just before the process is spawned to the moment it has drawn its
//    first frame of the wheel scene. The script asks for a screenshot right after that
//    frame; an inotify watch on the screenshot's directory sees the file being created,
//    which is the first thing the screenshot does. (The PNG it writes is kept beside the
//    results as bench-results/first-frame.png.)
//  - Peak memory: the largest resident set of a run that opens the wheel scene, spins the
//    custom wheel with all 436 teams, opens the editor scene, scrolls its team list and goes
//    back (the kernel's maximum RSS of the child).
// The binary: $RAZUVAD_BINARY, else "razuvad" beside this program.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchData.h"
#include "BenchReport.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    bool ok = false;
    std::string error;
    double firstFrameMs = 0;  // spawn to the screenshot file's creation
    double exitMs = 0;        // spawn to exit
    double cpuMs = 0;         // user + system time of the whole run
    double maxRssMb = 0;
};

// Runs the binary on `script` with `dataDir`; when `watchDir` is given, times the creation
// of `watchFile` in it.
Run runBinary(const std::string& script, const std::string& dataDir, const std::string& watchDir = "",
              const std::string& watchFile = "") {
    Run run;
    int inotify = -1;
    if (!watchDir.empty()) {
        inotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (inotify < 0 || inotify_add_watch(inotify, watchDir.c_str(), IN_CREATE) < 0) {
            run.error = "inotify: " + std::string(std::strerror(errno));
            if (inotify >= 0) close(inotify);
            return run;
        }
    }
    const std::string bin = rzbench::appBinary();
    std::vector<std::string> args{bin, "--headless", "--ads", "none", "--seed", "7", "--data-dir", dataDir, "--script", script};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string log = dataDir + "/../run.log";
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    const auto start = Clock::now();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, bin.c_str(), &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) {
        run.error = "cannot start " + bin + ": " + std::strerror(rc);
        if (inotify >= 0) close(inotify);
        return run;
    }
    bool seen = watchDir.empty();
    int status = 0;
    rusage usage{};
    for (;;) {
        if (!seen) {
            pollfd p{inotify, POLLIN, 0};
            if (poll(&p, 1, 5) > 0) {
                alignas(inotify_event) char buf[4096];
                const ssize_t n = read(inotify, buf, sizeof buf);
                for (ssize_t off = 0; off < n;) {
                    auto* ev = reinterpret_cast<inotify_event*>(buf + off);
                    if (ev->len && watchFile == ev->name) {
                        run.firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                        seen = true;
                    }
                    off += static_cast<ssize_t>(sizeof(inotify_event) + ev->len);
                }
            }
        }
        const pid_t w = wait4(pid, &status, seen ? 0 : WNOHANG, &usage);
        if (w == pid) break;
        if (std::chrono::duration<double>(Clock::now() - start).count() > 120) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            run.error = "timed out";
            break;
        }
    }
    run.exitMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (inotify >= 0) close(inotify);
    run.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    run.maxRssMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    if (run.error.empty()) {
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::ifstream f(log);
            std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
            run.error = "razuvad failed: " + text.substr(0, 300);
        } else if (!seen) {
            run.error = "no first frame was seen";
        } else {
            run.ok = true;
        }
    }
    return run;
}

// A data directory with four full saved wheels, and a place for scripts and screenshots.
struct Stage {
    rzbench::TempDir dir{"razuvad-startup"};
    std::string data = dir.file("data");
    std::string shots = dir.file("shots");
    Stage() {
        std::filesystem::create_directories(data);
        std::filesystem::create_directories(shots);
        rzbench::writeSavedWheels(data);
    }
    std::string script(const std::string& name, const std::string& text) const {
        const std::string path = dir.file(name);
        std::ofstream(path) << text;
        return path;
    }
};

void BM_ColdStart(benchmark::State& state) {
    Stage stage;
    const std::string shot = stage.shots + "/first-frame.png";
    const std::string script = stage.script("cold.txt", "frames 1\nscreenshot " + shot + "\n");
    // one run to warm the page cache: a cold start after install or reboot also pays the
    // disk, which no repeatable benchmark can measure
    runBinary(script, stage.data);
    std::vector<double> firstFrame, exits, cpu;
    for (auto _ : state) {
        std::filesystem::remove(shot);
        const Run r = runBinary(script, stage.data, stage.shots, "first-frame.png");
        if (!r.ok) {
            state.SkipWithError(r.error.c_str());
            return;
        }
        state.SetIterationTime(r.firstFrameMs / 1e3);
        firstFrame.push_back(r.firstFrameMs);
        exits.push_back(r.exitMs);
        cpu.push_back(r.cpuMs);
    }
    state.counters["cold_start_ms"] = rzbench::percentile(firstFrame, 0.5);
    state.counters["min_ms"] = rzbench::percentile(firstFrame, 0.0);
    state.counters["p90_ms"] = rzbench::percentile(firstFrame, 0.9);
    state.counters["to_exit_ms"] = rzbench::percentile(exits, 0.5);
    state.counters["cpu_ms"] = rzbench::percentile(cpu, 0.5);
    // keep the picture of the first frame for a look
    if (const char* md = std::getenv("RAZUVAD_BENCH_MARKDOWN"); md && *md) {
        std::error_code ec;
        std::filesystem::copy_file(shot, std::filesystem::path(md).parent_path() / "first-frame.png",
                                   std::filesystem::copy_options::overwrite_existing, ec);
    }
}
BENCHMARK(BM_ColdStart)->UseManualTime()->Iterations(25)->Unit(benchmark::kMillisecond);

// Both scenes: the default wheel spun, custom mode with the 436 teams of saved wheel 1 spun
// to rest, every slot shown, the editor with its list of all 436 picked teams and a search
// for "a", and back to the custom wheel.
const char* BothScenesScript =
    "frames 2\n"
    "tap SpinButtonDefault\n"
    "rest WheelControllerDefault 30\n"
    "tap CustomButtonScenes\n"
    "frames 10\n"
    "tap SpinButtonCustom\n"
    "rest WheelControllerCustom 30\n"
    "tap buttonSave2\nframes 2\ntap buttonSave3\nframes 2\ntap buttonSave4\nframes 2\ntap buttonSave1\nframes 2\n"
    "scene 1\n"
    "frames 30\n"
    "type inputTeamName a\n"
    "frames 30\n"
    "tap ButtonCustomWheel\n"
    "frames 30\n";

void BM_PeakMemoryBothScenes(benchmark::State& state) {
    Stage stage;
    const std::string script = stage.script("both.txt", BothScenesScript);
    double peak = 0;
    for (auto _ : state) {
        const Run r = runBinary(script, stage.data);
        if (!r.ok) {
            state.SkipWithError(r.error.c_str());
            return;
        }
        state.SetIterationTime(r.exitMs / 1e3);
        peak = std::max(peak, r.maxRssMb);
    }
    state.counters["peak_rss_mb"] = peak;
}
BENCHMARK(BM_PeakMemoryBothScenes)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return rzbench::runMain(argc, argv); }
