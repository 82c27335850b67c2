// Hostile things around the saves in the data directory: a FIFO, a link out of the directory
// or a folder at a temporary name or at a real one, stray temporary files of a killed run,
// and a second instance on the same directory. The app never blocks, never writes outside
// the data directory and every save lands whole; each case is judged by what is on disk.
#include <sys/file.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "catalogue/Catalogue.h"
#include "platform/core/Engine.h"
#include "platform/services/Files.h"
#include "platform/services/PreferencesStore.h"
#include "scenes/SceneSetup.h"
#include "state/SavedWheelFile.h"
#include "support/EngineFixture.h"
#include "support/FileBytes.h"

namespace {

namespace fs = std::filesystem;

const std::string Victim = "untouched\n";  // the file outside the data directory that links lead to

using rztest::slurp;

fs::file_type typeOf(const std::string& path) { return fs::symlink_status(path).type(); }

// Whether `name` is one of the files the app writes.
bool appFile(const std::string& name) {
    if (name == "preferences.json" || name == "config.json") return true;
    for (int k = 1; k <= 4; ++k)
        if (name == rz::SavedWheelFile::fileNameOfSlot(k) || name == rz::SavedWheelFile::fileNameOfSlot(k) + ".start")
            return true;
    return false;
}

// Regular files of the file layer's temporary patterns for the app's files left in the
// directory.
std::vector<std::string> regularTemporaries(const std::string& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string n = e.path().filename().string();
        if (appFile(rz::Files::targetOfTemporaryName(n)) && typeOf(e.path().string()) == fs::file_type::regular)
            out.push_back(n);
    }
    return out;
}

struct Layout {
    std::string data;     // the data directory
    std::string outside;  // a directory beside it; "victim" in it must never change
};

struct DirCase {
    std::string name;
    std::function<void(const Layout&)> make;
    std::function<void(const Layout&, const std::string& appLog)> check;  // what must hold besides the saves
};

void PrintTo(const DirCase& c, std::ostream* os) { *os << c.name; }

void linkOut(const Layout& l, const std::string& name) {
    ASSERT_EQ(::symlink((l.outside + "/victim").c_str(), (l.data + "/" + name).c_str()), 0) << name;
}
void expectLinkOut(const Layout& l, const std::string& name) {
    EXPECT_EQ(typeOf(l.data + "/" + name), fs::file_type::symlink) << name;
}

std::vector<DirCase> cases() {
    std::vector<DirCase> v;
    for (const char* temp : {".preferences.json.tmp", ".arr1.bin.tmp"}) {
        const std::string t = temp;
        v.push_back({std::string("FifoAt_") + (t[1] == 'p' ? "PreferencesTemporary" : "SlotTemporary"),
                     [t](const Layout& l) { ASSERT_EQ(::mkfifo((l.data + "/" + t).c_str(), 0644), 0); },
                     [t](const Layout& l, const std::string&) {
                         EXPECT_EQ(typeOf(l.data + "/" + t), fs::file_type::fifo) << "left alone";
                     }});
        v.push_back({std::string("LinkOutAt_") + (t[1] == 'p' ? "PreferencesTemporary" : "SlotTemporary"),
                     [t](const Layout& l) { linkOut(l, t); },
                     [t](const Layout& l, const std::string&) { expectLinkOut(l, t); }});
    }
    // A link of the new pattern is no stray file either: never followed, never removed.
    v.push_back({"LinkOutAtAUniqueTemporaryName",
                 [](const Layout& l) { linkOut(l, ".arr1.bin.0123456789abcdef.tmp"); },
                 [](const Layout& l, const std::string&) { expectLinkOut(l, ".arr1.bin.0123456789abcdef.tmp"); }});
    v.push_back({"DirectoriesAtTheTemporaryNames",
                 [](const Layout& l) {
                     fs::create_directory(l.data + "/.arr1.bin.tmp");
                     fs::create_directory(l.data + "/.preferences.json.tmp");
                 },
                 [](const Layout& l, const std::string&) {
                     EXPECT_TRUE(fs::is_empty(l.data + "/.arr1.bin.tmp"));
                     EXPECT_TRUE(fs::is_empty(l.data + "/.preferences.json.tmp"));
                 }});
    // The app's own temporary names (its files with 16 hex digits, or the older ".NAME.tmp")
    // go; everything else stays, the user's own ".x.tmp" files of a shared folder too.
    static const std::vector<std::string> strays = {
        ".arr1.bin.tmp", ".arr2.bin.0123456789abcdef.tmp", ".preferences.json.fedcba9876543210.tmp",
        ".arr4.bin.start.00000000ffffffff.tmp", ".arr3.bin.start.tmp", ".config.json.0a1b2c3d4e5f6789.tmp"};
    static const std::vector<std::string> userFiles = {
        "notes.tmp", ".arr1.bin.tmp.bak", "arr3.bin.tmp", ".notes.tmp", ".mydoc.txt.tmp",
        ".mydoc.txt.0123456789abcdef.tmp", ".arr5.bin.0123456789abcdef.tmp", ".arr1.bin.0123456789ABCDEF.tmp",
        ".arr1.bin.012345678.tmp", ".arr1.bin.start.bak.tmp", ".preferences.json.old.tmp"};
    v.push_back({"StrayTemporaryFilesOfAKilledRunAndTheUsersOwnFiles",
                 [](const Layout& l) {
                     for (const auto& n : strays) std::ofstream(l.data + "/" + n) << "torn";
                     for (const auto& n : userFiles) std::ofstream(l.data + "/" + n) << "mine";
                 },
                 [](const Layout& l, const std::string& log) {
                     for (const auto& gone : strays)
                         EXPECT_FALSE(fs::exists(fs::symlink_status(l.data + "/" + gone))) << gone;
                     for (const auto& kept : userFiles)
                         EXPECT_EQ(slurp(l.data + "/" + kept), "mine") << kept << " is not a temporary file of the app";
                     EXPECT_NE(log.find("removed 6 stray temporary files"), std::string::npos) << log;
                 }});
    return v;
}

class HostileDataDirectory : public ::testing::TestWithParam<DirCase> {};

// The real app on the hostile directory: its first frame stores the start counter, then the
// editor saves one team in slot 1. A hang is caught by the time-out and fails the case.
TEST_P(HostileDataDirectory, TheAppRunsThroughAndEverySaveLandsInsideTheDirectory) {
    const DirCase& c = GetParam();
    rztest::TempDir dir;
    const Layout l{dir.file("data"), dir.file("outside")};
    fs::create_directory(l.data);
    fs::create_directory(l.outside);
    std::ofstream(l.outside + "/victim") << Victim;
    ASSERT_NO_FATAL_FAILURE(c.make(l));

    const auto& cat = *rz::Catalogue::standard().catalogue;
    const auto& league = cat.leagues().front();
    const auto& team = cat.byName(league.list)->listTeam.front();
    std::ofstream(dir.file("script.txt")) << "frames 2\nscene 1\nframes 2\ntap \"League " << league.season.nameSeason
                                          << "\"\ntap \"Team " << team.nameTeam << "\"\nframes 2\n";
    const std::string cmd = "timeout 120 " + std::string(RAZUVAD_BINARY) + " --headless --ads none --data-dir " +
                            l.data + " --script " + dir.file("script.txt") + " > " + dir.file("app.log") + " 2>&1";
    const int status = std::system(cmd.c_str());
    const std::string log = slurp(dir.file("app.log"));
    ASSERT_NE(WEXITSTATUS(status), 124) << "the app hung\n" << log;
    ASSERT_EQ(status, 0) << log;

    EXPECT_EQ(slurp(l.outside + "/victim"), Victim);
    EXPECT_EQ(std::distance(fs::directory_iterator(l.outside), fs::directory_iterator()), 1);
    ASSERT_EQ(typeOf(l.data + "/arr1.bin"), fs::file_type::regular);
    rz::Files files(l.data);
    const auto slot = rz::SavedWheelFile::BinaryDeserialize(files, "arr1.bin");
    ASSERT_TRUE(slot.ok) << slot.error;
    EXPECT_EQ(slot.wheel.items(), std::vector<std::string>{std::to_string(team.countTeam)});
    ASSERT_EQ(typeOf(l.data + "/preferences.json"), fs::file_type::regular);
    std::map<std::string, int> prefs;
    std::string error;
    ASSERT_TRUE(rz::PreferencesStore::decode(slurp(l.data + "/preferences.json"), prefs, error)) << error;
    EXPECT_EQ(prefs["playAppTime"], 1);
    EXPECT_TRUE(regularTemporaries(l.data).empty()) << regularTemporaries(l.data).front();
    c.check(l, log);
}

INSTANTIATE_TEST_SUITE_P(Robustness, HostileDataDirectory, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<DirCase>& i) { return i.param.name; });

// Something takes a real name while the app runs (after the start-up load kept aside what
// was there): a FIFO or a link is replaced by the saved file, never opened or followed; a
// folder refuses the save, which fails cleanly with nothing written into it.
TEST(HostileDataDirectoryWhileRunning, ThingsAtTheRealNameAreReplacedOrRefuseTheSave) {
    struct Case {
        const char* name;
        std::function<void(const Layout&)> make;
        bool saves;
    };
    const std::vector<Case> table = {
        {"fifo", [](const Layout& l) { ASSERT_EQ(::mkfifo((l.data + "/arr1.bin").c_str(), 0644), 0); }, true},
        {"link out", [](const Layout& l) { linkOut(l, "arr1.bin"); }, true},
        {"folder",
         [](const Layout& l) {
             fs::create_directory(l.data + "/arr1.bin");
             std::ofstream(l.data + "/arr1.bin/inside.txt") << "kept";
         },
         false},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        rztest::TempDir dir;
        const Layout l{dir.file("data"), dir.file("outside")};
        fs::create_directory(l.data);
        fs::create_directory(l.outside);
        std::ofstream(l.outside + "/victim") << Victim;
        c.make(l);
        rz::Files files(l.data);
        rz::SavedWheel wheel;
        wheel.Add("12");
        const rz::FileResult r = rz::SavedWheelFile::BinarySerialize(files, wheel, "arr1.bin");
        EXPECT_EQ(r.ok, c.saves) << r.error;
        EXPECT_EQ(slurp(l.outside + "/victim"), Victim);
        if (c.saves) {
            ASSERT_EQ(typeOf(l.data + "/arr1.bin"), fs::file_type::regular);
            EXPECT_EQ(rz::SavedWheelFile::BinaryDeserialize(files, "arr1.bin").wheel.items(),
                      std::vector<std::string>{"12"});
        } else {
            EXPECT_NE(r.error.find("cannot replace"), std::string::npos) << r.error;
            EXPECT_EQ(slurp(l.data + "/arr1.bin/inside.txt"), "kept");
            EXPECT_EQ(std::distance(fs::directory_iterator(l.data + "/arr1.bin"), fs::directory_iterator()), 1);
        }
        EXPECT_TRUE(regularTemporaries(l.data).empty());
    }
}

// Two instances on one directory save in turn: each save lands whole and the last writer's
// content is what the file holds.
TEST(HostileDataDirectoryTwoInstances, SavesInTurnEachLandWholeAndTheLastWriterWins) {
    rztest::TempDir dir;
    rz::Engine first(rztest::testOptions(dir));
    rz::Engine second(rztest::testOptions(dir));
    rz::Engine* writers[] = {&first, &second, &first, &second, &second, &first};
    for (int i = 0; i < 6; ++i) {
        rz::Engine& e = *writers[i];
        SCOPED_TRACE(i);
        ASSERT_TRUE(e.prefs().set("Background", i));
        rz::SavedWheel wheel;
        for (int k = 0; k <= i; ++k) wheel.Add(std::to_string(10 + i));
        ASSERT_TRUE(rz::SavedWheelFile::BinarySerialize(e.files(), wheel, "arr2.bin").ok);
        rz::Files files(dir.path());
        EXPECT_EQ(rz::SavedWheelFile::BinaryDeserialize(files, "arr2.bin").wheel, wheel);
        std::map<std::string, int> prefs;
        std::string error;
        ASSERT_TRUE(rz::PreferencesStore::decode(slurp(dir.file("preferences.json")), prefs, error)) << error;
        EXPECT_EQ(prefs["Background"], i);
        EXPECT_TRUE(regularTemporaries(dir.path()).empty());
    }
}

// Another instance starts while this one saves, and its clean-up strikes in the moment the
// save has made its temporary file and not yet locked it (so the clean-up can lock it and
// remove it). The save goes on under another name and lands whole, however many times the
// clean-up strikes, for every kind of file the app writes.
TEST(HostileDataDirectoryTwoInstances, ACleanUpBetweenASavesCreateAndItsLockNeverTakesTheSave) {
    struct Case {
        const char* file;
        int strikes;  // how many of the save's tries the other start's clean-up catches
    };
    for (const Case& c : {Case{"arr1.bin", 1}, Case{"preferences.json", 1}, Case{"arr2.bin.start", 3},
                          Case{"config.json", 7}}) {
        SCOPED_TRACE(std::string(c.file) + ", " + std::to_string(c.strikes) + " strikes");
        rztest::TempDir dir;
        rz::Files saver(dir.path());
        int left = c.strikes;
        int removed = 0;
        saver.faults().beforeLock = [&](const std::string&) {
            if (left == 0) return;
            --left;
            rz::Files starting(dir.path());
            starting.claim(c.file);
            removed += starting.removeStrayTemporaries();
        };
        const std::vector<unsigned char> bytes = {'w', 'h', 'o', 'l', 'e'};
        const rz::FileResult r = saver.writeAtomic(c.file, bytes);
        EXPECT_TRUE(r.ok) << r.error;
        EXPECT_EQ(removed, c.strikes) << "the clean-up took a temporary file each time";
        EXPECT_EQ(slurp(dir.file(c.file)), "whole");
        EXPECT_TRUE(regularTemporaries(dir.path()).empty());
    }
}

// A save of another instance is in progress (its temporary file exists and is locked, as a
// writer holds it until the rename) while this instance starts: the start leaves that file
// alone and this instance's own saves go through. Once no one holds it, the next start
// removes it.
TEST(HostileDataDirectoryTwoInstances, AStartLeavesTheOtherInstancesSaveInProgressAlone) {
    rztest::TempDir dir;
    const std::string busy = dir.file(".arr1.bin.00000000deadbeef.tmp");
    const int fd = ::open(busy.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "half", 4), 4);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    {
        rz::Engine starting(rztest::testOptions(dir));
        registerScenes(starting);
        starting.loadSceneNow(0);
        EXPECT_TRUE(fs::exists(busy));
        ASSERT_TRUE(starting.prefs().set("rated", 1));
        rz::SavedWheel wheel;
        wheel.Add("7");
        ASSERT_TRUE(rz::SavedWheelFile::BinarySerialize(starting.files(), wheel, "arr1.bin").ok);
        EXPECT_TRUE(fs::exists(busy));
    }
    ::close(fd);
    rz::Engine later(rztest::testOptions(dir));
    registerScenes(later);
    later.loadSceneNow(0);
    EXPECT_FALSE(fs::exists(busy));
    EXPECT_TRUE(later.log().contains("removed 1 stray temporary file in"));
}

}  // namespace
