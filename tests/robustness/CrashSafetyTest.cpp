// Crash safety of the saved wheels: the real app (the razuvad binary, headless) runs a burst
// of editor taps through its script driver, each tap or delete saving a wheel slot, and is
// killed with SIGKILL at a random moment: right after a save, inside the next save (when its
// temporary file appears), or during start-up. The test watches the data directory with
// inotify, so after the kill it knows how many saves of each slot went through; every slot
// file must then decode and hold exactly the list after the last save that went through
// (the one in flight, if any, is not there at all), never a torn mix. The start-up load on
// what the kill left reports nothing and keeps nothing aside, and at the end the app starts
// again on it and the next save works.
//
// 20 kills run with the ordinary tests; the 200-kill run is disabled there and run by
//   razuvad_tests --gtest_also_run_disabled_tests --gtest_filter='CrashSafety.DISABLED_*'
// (the robustness_long build target does this).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/Catalogue.h"
#include "platform/core/DebugLog.h"
#include "platform/services/Files.h"
#include "platform/services/PreferencesStore.h"
#include "shell/AppConfig.h"
#include "state/GameState.h"
#include "state/SavedWheel.h"
#include "state/SavedWheelFile.h"
#include "platform/core/Engine.h"
#include "platform/script/ScriptDriver.h"
#include "robustness/support/ChildProcess.h"
#include "scenes/SceneSetup.h"
#include "state/StartWheel.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "support/FileBytes.h"

namespace {

namespace fs = std::filesystem;
using Items = std::vector<std::string>;
using SlotState = std::optional<Items>;  // nullopt: the slot has no file

std::string quoted(const std::string& s) {
    std::string q = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') q += '\\';
        q += c;
    }
    return q + "\"";
}

// The script of the burst and, per slot, the list after each of its saves (index 0: before
// the first save), as the editor's rules give them: a team tap puts the team on top of the
// edited slot and saves it, a delete takes the top team off and saves about 0.1 s later, a
// slot change shows that slot and saves nothing.
struct Burst {
    std::string script;
    std::map<int, std::vector<SlotState>> states;
    int saves = 0;
};

// What the previous run left: slots 1 to 3 saved, slot 4 never.
const std::map<int, Items> Initial = {{1, {"1", "2"}}, {2, {}}, {3, {"436", "12", "40"}}};

Burst makeBurst() {
    Burst b;
    const auto& loaded = rz::Catalogue::standard();
    EXPECT_TRUE(loaded.ok) << loaded.error;
    if (!loaded.ok) return b;
    const rz::Catalogue& cat = *loaded.catalogue;
    std::map<int, Items> lists;
    for (int k = 1; k <= 4; ++k) {
        auto it = Initial.find(k);
        b.states[k].push_back(it == Initial.end() ? SlotState{} : SlotState{it->second});
        if (it != Initial.end()) lists[k] = it->second;
    }
    int slot = 1;  // every visit of the editor starts on slot 1
    auto save = [&] {
        b.states[slot].push_back(lists[slot]);
        ++b.saves;
    };
    std::string& s = b.script;
    s += "scene 1\nframes 2\n";
    // Four leagues, six teams each; two rounds over the four slots.
    std::vector<const rz::Catalogue::League*> leagues;
    for (const auto& l : cat.leagues()) {
        const rz::TeamData* list = cat.byName(l.list);
        if (list && list->listTeam.size() >= 6 && leagues.size() < 4) leagues.push_back(&l);
    }
    EXPECT_EQ(leagues.size(), 4u);
    bool inLeague = false;
    for (int round = 0; round < 2; ++round) {
        for (int k = 1; k <= 4; ++k) {
            if (k != slot) {
                s += "tap SelectGroup\ntap SelectGroup" + std::to_string(k) + "\n";
                slot = k;
            }
            const auto* league = leagues[static_cast<std::size_t>((k + round) % 4)];
            if (inLeague) s += "tap backButton\n";
            s += "tap " + quoted("League " + league->season.nameSeason) + "\n";
            inLeague = true;
            const auto& teams = cat.byName(league->list)->listTeam;
            for (std::size_t i = 0; i < 6; ++i) {
                const auto& team = teams[(i + static_cast<std::size_t>(round)) % teams.size()];
                s += "tap " + quoted("Team " + team.nameTeam) + "\n";
                lists[slot].insert(lists[slot].begin(), std::to_string(team.countTeam));
                save();
                if (i == 2 || i == 5) {
                    s += "tap DeleteButton\nseconds 0.2\n";
                    lists[slot].erase(lists[slot].begin());
                    save();
                }
            }
        }
    }
    s += "frames 60\n";  // the app is still running after the last save
    return b;
}

using rztest::slurp;

int slotOfFile(const std::string& name) {
    for (int k = 1; k <= 4; ++k)
        if (name == rz::SavedWheelFile::fileNameOfSlot(k)) return k;
    return 0;
}

bool isTempFile(const std::string& name) { return !rz::Files::targetOfTemporaryName(name).empty(); }

enum class KillAt { AfterSave, InsideSave, DuringStartUp };

const char* nameOf(KillAt at) {
    switch (at) {
        case KillAt::AfterSave: return "after save";
        case KillAt::InsideSave: return "inside the save after save";
        case KillAt::DuringStartUp: return "during start-up";
    }
    return "";
}

struct Run {
    bool killed = false;       // ended by our SIGKILL (not by itself)
    std::string trouble;       // why the run did not go as planned
    std::map<int, int> renames;  // completed saves per slot
    int saves = 0;             // all slots
    bool tempLeft = false;     // a temporary file was left: the kill landed inside a write
};

// Starts the app on `dataDir`, kills it at the chosen moment and reports what the data
// directory saw.
Run runAndKill(const std::string& dataDir, const std::string& scriptPath, const std::string& logPath, KillAt at,
               int afterSaves, int delayMicros) {
    Run run;
    const int in = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (in < 0) {
        run.trouble = "inotify_init1 failed";
        return run;
    }
    if (inotify_add_watch(in, dataDir.c_str(), IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO) < 0) {
        ::close(in);
        run.trouble = "inotify_add_watch failed";
        return run;
    }
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (log >= 0) {
            ::dup2(log, 1);
            ::dup2(log, 2);
        }
        ::execl(RAZUVAD_BINARY, RAZUVAD_BINARY, "--headless", "--ads", "none", "--seed", "7", "--data-dir",
                dataDir.c_str(), "--script", scriptPath.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    bool fired = false;
    bool exited = false;
    int status = 0;
    auto handle = [&](const inotify_event& e) {
        if (e.mask & IN_Q_OVERFLOW) run.trouble = "inotify queue overflow";
        if (e.len == 0) return;
        const std::string name = e.name;
        // A save is done when its file is renamed into place (or, for a writer that writes
        // the slot file in place, when that file is closed after writing).
        if ((e.mask & (IN_MOVED_TO | IN_CLOSE_WRITE)) && slotOfFile(name) != 0) {
            ++run.renames[slotOfFile(name)];
            ++run.saves;
        }
        if (fired) return;
        bool now = false;
        if (at == KillAt::AfterSave) now = run.saves >= afterSaves && afterSaves > 0;
        const bool writing = (e.mask & (IN_CREATE | IN_MODIFY)) != 0;
        const bool slotWrite = slotOfFile(name) != 0 || slotOfFile(rz::Files::targetOfTemporaryName(name)) != 0;
        if (at == KillAt::InsideSave) now = run.saves >= afterSaves && writing && slotWrite;
        if (at == KillAt::DuringStartUp) now = writing && (isTempFile(name) || slotWrite);
        if (now) {
            if (delayMicros > 0) std::this_thread::sleep_for(std::chrono::microseconds(delayMicros));
            ::kill(pid, SIGKILL);
            fired = true;
        }
    };
    auto drain = [&] {
        alignas(inotify_event) char buf[64 * 1024];
        for (;;) {
            const ssize_t n = ::read(in, buf, sizeof buf);
            if (n <= 0) return;
            for (char* p = buf; p < buf + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                handle(*e);
                p += sizeof(inotify_event) + e->len;
            }
        }
    };
    // A guard against a hung app only; no result depends on how long anything takes.
    for (int polls = 0; !exited && polls < 6000; ++polls) {
        pollfd pfd{in, POLLIN, 0};
        ::poll(&pfd, 1, 100);
        drain();
        const pid_t w = ::waitpid(pid, &status, WNOHANG);
        if (w == pid) exited = true;
    }
    if (!exited) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        run.trouble = "the app never reached the moment to kill it (hung?)";
    }
    drain();  // events of everything the app did before it died
    ::close(in);
    run.killed = fired && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (run.trouble.empty() && !run.killed) {
        run.trouble = WIFEXITED(status) ? "the app ended by itself with code " + std::to_string(WEXITSTATUS(status))
                                        : "the app died of signal " + std::to_string(WTERMSIG(status));
    }
    for (const auto& e : fs::directory_iterator(dataDir))
        if (isTempFile(e.path().filename().string())) run.tempLeft = true;
    return run;
}

void writeInitial(const std::string& dataDir) {
    rz::Files files(dataDir);
    for (const auto& [k, items] : Initial) {
        rz::SavedWheel w;
        for (const auto& t : items) w.Add(t);
        ASSERT_TRUE(rz::SavedWheelFile::BinarySerialize(files, w, rz::SavedWheelFile::fileNameOfSlot(k)).ok);
    }
}

// Everything that must hold on a data directory the kill left.
void checkSurvivors(const std::string& dataDir, const Burst& burst, const Run& run) {
    rz::Files files(dataDir);
    for (int k = 1; k <= 4; ++k) {
        const std::string name = rz::SavedWheelFile::fileNameOfSlot(k);
        const int done = run.renames.count(k) ? run.renames.at(k) : 0;
        const auto& states = burst.states.at(k);
        ASSERT_LT(static_cast<std::size_t>(done), states.size()) << "more saves of slot " << k << " than taps";
        const SlotState& want = states[static_cast<std::size_t>(done)];
        const auto got = rz::SavedWheelFile::BinaryDeserialize(files, name);
        if (!want) {
            EXPECT_TRUE(got.missing) << name << " appeared without a save: " << got.error;
            continue;
        }
        ASSERT_TRUE(got.ok) << name << " after " << done << " saves: " << got.error;
        EXPECT_EQ(got.wheel.items(), *want) << name << " after " << done << " saves";
    }
    // The other files the app writes survive too.
    if (fs::exists(dataDir + "/preferences.json")) {
        std::map<std::string, int> values;
        std::string error;
        EXPECT_TRUE(rz::PreferencesStore::decode(slurp(dataDir + "/preferences.json"), values, error)) << error;
    }
    if (fs::exists(dataDir + "/" + rz::AppConfig::FileName)) {
        rz::AppConfig config;
        std::string error;
        EXPECT_TRUE(rz::AppConfig::decode(slurp(dataDir + "/" + rz::AppConfig::FileName), config, error)) << error;
    }
    // The next start-up load takes every slot as it is and reports nothing.
    rz::DebugLog log;
    log.setEcho(false);
    rz::PreferencesStore prefs(files, log);
    prefs.load();
    rz::GameState loaded(files, log);
    loaded.StartUpLoad(prefs);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    for (int k = 1; k <= 4; ++k) {
        const int done = run.renames.count(k) ? run.renames.at(k) : 0;
        const SlotState& want = burst.states.at(k)[static_cast<std::size_t>(done)];
        EXPECT_EQ(loaded.slot(k)->items(), want.value_or(Items{})) << "slot " << k;
    }
    for (const auto& e : fs::directory_iterator(dataDir))
        EXPECT_FALSE(e.path().filename().string().ends_with(".unreadable")) << e.path();
}

void killManyTimes(int kills, unsigned seed) {
    const Burst burst = makeBurst();
    ASSERT_GT(burst.saves, 40);
    rztest::TempDir dir;
    const std::string script = dir.file("burst.txt");
    std::ofstream(script) << burst.script;
    // The kills are planned up front from the seed; four apps run at a time, each on its own
    // data directory, and the checks run one after another on what each kill left.
    struct Plan {
        KillAt at;
        int afterSaves;
        int delay;
    };
    std::mt19937 rng(seed);
    std::vector<Plan> plans;
    for (int i = 0; i < kills; ++i) {
        const unsigned pick = rng() % 20;
        const KillAt at = pick < 9 ? KillAt::AfterSave : pick < 18 ? KillAt::InsideSave : KillAt::DuringStartUp;
        const int afterSaves =
            at == KillAt::DuringStartUp ? 0 : 1 + static_cast<int>(rng() % static_cast<unsigned>(burst.saves - 1));
        const int delay = at == KillAt::AfterSave ? static_cast<int>(rng() % 3000) : static_cast<int>(rng() % 300);
        plans.push_back({at, afterSaves, delay});
    }
    constexpr int AtATime = 4;
    int killedInsideAWrite = 0;
    std::string lastDataDir;
    for (int first = 0; first < kills; first += AtATime) {
        const int last = std::min(kills, first + AtATime);
        std::vector<Run> runs(static_cast<std::size_t>(last - first));
        std::vector<std::thread> apps;
        for (int i = first; i < last; ++i) {
            const std::string dataDir = dir.file("data" + std::to_string(i));
            fs::create_directory(dataDir);
            ASSERT_NO_FATAL_FAILURE(writeInitial(dataDir));
        }
        for (int i = first; i < last; ++i) {
            apps.emplace_back([&, i] {
                const Plan& p = plans[static_cast<std::size_t>(i)];
                runs[static_cast<std::size_t>(i - first)] =
                    runAndKill(dir.file("data" + std::to_string(i)), script, dir.file("app" + std::to_string(i) + ".log"),
                               p.at, p.afterSaves, p.delay);
            });
        }
        for (auto& t : apps) t.join();
        for (int i = first; i < last; ++i) {
            const Plan& p = plans[static_cast<std::size_t>(i)];
            const Run& run = runs[static_cast<std::size_t>(i - first)];
            SCOPED_TRACE("kill " + std::to_string(i + 1) + " (seed " + std::to_string(seed) + "): " + nameOf(p.at) +
                         " " + std::to_string(p.afterSaves) + ", " + std::to_string(p.delay) + " us later");
            const std::string dataDir = dir.file("data" + std::to_string(i));
            ASSERT_TRUE(run.trouble.empty()) << run.trouble << "\n" << slurp(dir.file("app" + std::to_string(i) + ".log"));
            ASSERT_NO_FATAL_FAILURE(checkSurvivors(dataDir, burst, run));
            if (run.tempLeft) ++killedInsideAWrite;
            if (!lastDataDir.empty()) fs::remove_all(lastDataDir);
            lastDataDir = dataDir;
        }
    }
    std::printf("crash safety: %d kills survived, %d of them inside a write\n", kills, killedInsideAWrite);

    // The app starts on what the last kill left and its next save goes through, over any
    // temporary file the kill left behind.
    const auto& cat = *rz::Catalogue::standard().catalogue;
    const auto& league = cat.leagues().front();
    const auto& team = cat.byName(league.list)->listTeam.front();
    const std::string again = dir.file("again.txt");
    std::ofstream(again) << "scene 1\nframes 2\ntap " << quoted("League " + league.season.nameSeason) << "\ntap "
                         << quoted("Team " + team.nameTeam) << "\nframes 2\n";
    rz::Files files(lastDataDir);
    const auto before = rz::SavedWheelFile::BinaryDeserialize(files, "arr1.bin");
    ASSERT_TRUE(before.ok) << before.error;
    const std::string cmd = std::string(RAZUVAD_BINARY) + " --headless --ads none --data-dir " + lastDataDir +
                            " --script " + again + " > " + dir.file("again.log") + " 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << slurp(dir.file("again.log"));
    const auto after = rz::SavedWheelFile::BinaryDeserialize(files, "arr1.bin");
    ASSERT_TRUE(after.ok) << after.error;
    Items want = before.wheel.items();
    want.insert(want.begin(), std::to_string(team.countTeam));
    EXPECT_EQ(after.wheel.items(), want);
    for (const auto& e : fs::directory_iterator(lastDataDir)) {
        const std::string n = e.path().filename().string();
        EXPECT_FALSE(n.ends_with(".unreadable")) << n;
        EXPECT_FALSE(isTempFile(n)) << n << ": the start removes what the kills left";
    }
}

TEST(CrashSafety, TwentyKillsDuringABurstOfSavesLoseNothing) { killManyTimes(20, 20241222u); }

TEST(CrashSafety, DISABLED_TwoHundredKillsDuringABurstOfSavesLoseNothing) { killManyTimes(200, 424242u); }

// The burst's own bookkeeping: run to the end without a kill, the files hold the last
// state of each slot. Without this the kills above could pass on a wrong model.
TEST(CrashSafety, AnUninterruptedBurstEndsInTheLastStateOfEverySlot) {
    const Burst burst = makeBurst();
    rztest::TempDir dir;
    const std::string dataDir = dir.file("data");
    fs::create_directory(dataDir);
    ASSERT_NO_FATAL_FAILURE(writeInitial(dataDir));
    std::ofstream(dir.file("burst.txt")) << burst.script;
    const std::string cmd = std::string(RAZUVAD_BINARY) + " --headless --ads none --seed 7 --data-dir " + dataDir +
                            " --script " + dir.file("burst.txt") + " > " + dir.file("app.log") + " 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << slurp(dir.file("app.log"));
    rz::Files files(dataDir);
    for (int k = 1; k <= 4; ++k) {
        const auto got = rz::SavedWheelFile::BinaryDeserialize(files, rz::SavedWheelFile::fileNameOfSlot(k));
        ASSERT_TRUE(got.ok) << got.error;
        EXPECT_EQ(got.wheel.items(), burst.states.at(k).back().value()) << "slot " << k;
        EXPECT_GE(burst.states.at(k).size(), 7u) << "slot " << k << " saved in the burst";
    }
}

// An edit in the editor of a slot whose fight kept its start, killed at every moment between
// two changes of the data directory: the app runs in a child process that ends itself right
// after the n-th change (a file put in place or removed), for n = 1, 2, ... until a run gets
// through. A kill between two changes is a moment the inotify kills above hit only by luck.
// Whatever the kill leaves, a start kept beside the slot is never older than the slot's
// edit: once the edited wheel is in its file, no "Play again" can bring back the one before.
TEST(CrashSafety, AKillAtAnyMomentOfAnEditLeavesNoStaleStartOfAFight) {
    const auto& cat = *rz::Catalogue::standard().catalogue;
    const auto& league = cat.leagues().front();
    const auto& team = cat.byName(league.list)->listTeam.front();
    const Items fight{"30", "1"}, started{"5", "30", "1"};
    Items edited = fight;
    edited.insert(edited.begin(), std::to_string(team.countTeam));
    const std::string script = "frames 2\nscene 1\nframes 2\ntap " + quoted("League " + league.season.nameSeason) +
                               "\ntap " + quoted("Team " + team.nameTeam) + "\nframes 5\n";
    constexpr int Killed = 42;
    int killPoints = 0;
    bool editSeenWhole = false;
    for (int killAt = 1; killAt < 200; ++killAt) {
        SCOPED_TRACE("killed after change " + std::to_string(killAt));
        rztest::TempDir dir;
        {
            rz::Files files(dir.path());
            rz::SavedWheel slot, start;
            for (const auto& t : fight) slot.Add(t);
            for (const auto& t : started) start.Add(t);
            ASSERT_TRUE(rz::SavedWheelFile::BinarySerialize(files, slot, "arr1.bin").ok);
            ASSERT_TRUE(rz::SavedWheelFile::BinarySerialize(files, start, rz::StartWheel::fileNameOfSlot(1)).ok);
        }
        const rztest::ChildOutcome outcome = rztest::runInChild(
            [&] {
                rz::EngineOptions o = rztest::testOptions(dir);
                o.ads = "none";
                rz::Engine engine(o);
                int changes = 0;
                engine.files().faults().afterChange = [&](const std::string&) {
                    if (++changes == killAt) ::_exit(Killed);
                };
                registerScenes(engine);
                engine.loadSceneNow(0);
                std::ostringstream out, err;
                if (rz::ScriptDriver(engine, out, err).runText(script, "edit") != 0) {
                    std::fprintf(stderr, "%s", err.str().c_str());
                    return 1;
                }
                return 0;
            },
            4096);
        ASSERT_TRUE(outcome.exited && (outcome.code == Killed || outcome.code == 0)) << outcome.describe();
        rz::Files files(dir.path());
        const auto slot = rz::SavedWheelFile::BinaryDeserialize(files, "arr1.bin");
        ASSERT_TRUE(slot.ok) << slot.error;
        ASSERT_TRUE(slot.wheel.items() == fight || slot.wheel.items() == edited) << "a list of neither moment";
        const auto start = rz::StartWheel::Read(files, 1);
        if (start.ok) {
            EXPECT_EQ(start.wheel.items(), started);
            EXPECT_EQ(slot.wheel.items(), fight) << "the edit is saved and a Play again would undo it";
        } else {
            EXPECT_TRUE(start.missing) << start.error;
        }
        if (slot.wheel.items() == edited) editSeenWhole = true;
        if (outcome.code == 0) break;
        ++killPoints;
    }
    EXPECT_GT(killPoints, 2) << "the kills reached into the edit";
    EXPECT_TRUE(editSeenWhole) << "the runs got as far as the saved edit";
    std::printf("stale start: %d kill points, none left a stale start\n", killPoints);
}

}  // namespace
