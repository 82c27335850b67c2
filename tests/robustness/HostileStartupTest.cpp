// Hostile files at start-up: whatever sits where a saved wheel should be (a damaged stream,
// a huge file, a directory, a symlink loop, a pipe, a file nobody may read), the app starts,
// that slot is empty for this run, the thing is kept aside untouched as
// "arrN.bin.unreadable", the debug log says which file and why, the other slots and the
// settings still load, and the next save of the slot works.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/Catalogue.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Files.h"
#include "platform/services/PreferencesStore.h"
#include "robustness/support/ChildProcess.h"
#include "robustness/support/FileAccessRights.h"
#include "state/GameState.h"
#include "state/PreferenceKeys.h"
#include "state/SavedWheelCodec.h"
#include "state/SavedWheelFile.h"
#include "state/Variable.h"
#include "support/EngineFixture.h"
#include "support/FileBytes.h"

namespace {

namespace fs = std::filesystem;
using Bytes = rz::SavedWheelCodec::Bytes;
using rz::SavedWheel;
using rz::Variable;

SavedWheel wheelOf(std::initializer_list<const char*> texts) {
    SavedWheel w;
    for (const char* t : texts) w.Add(t);
    return w;
}

Bytes example129() {
    SavedWheel w = wheelOf({"12", "40", "7"});
    return rz::SavedWheelCodec::encode(w);
}

void putInt32(Bytes& b, std::size_t at, std::int32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xffu);
}

// A stream up to and including the element array's length, for `size` and `capacity`;
// the caller appends the slots and the end record.
Bytes upToSlots(std::int32_t size, std::int32_t capacity) {
    Bytes b = rz::SavedWheelCodec::encode(SavedWheel{});
    b.pop_back();
    putInt32(b, b.size() - 17, size);
    putInt32(b, b.size() - 4, capacity);
    return b;
}

Bytes operator+(Bytes a, std::initializer_list<int> more) {
    for (int v : more) a.push_back(static_cast<unsigned char>(v));
    return a;
}

using rztest::slurp;

bool present(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

void writeBytes(const std::string& path, const Bytes& b) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// One hostile thing in place of "arr2.bin".
struct Hostile {
    std::string name;
    std::function<void(const std::string& path)> make;
    std::string why;              // a fragment the debug log must show
    bool regular = true;          // the kept-aside thing is a file whose bytes must be unchanged
    bool needsNoOverride = false; // permission bits must stop the reader (root drops its override)
};

void PrintTo(const Hostile& h, std::ostream* os) { *os << h.name; }

std::vector<Hostile> streamCases() {
    const Bytes good = example129();
    auto stream = [](Bytes b) { return [b](const std::string& p) { writeBytes(p, b); }; };
    auto cut = [&](std::size_t n) { return Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n)); };
    std::vector<Hostile> v;
    v.push_back({"EmptyFile", stream({}), "the file is empty"});
    v.push_back({"ZeroFilledPage", stream(Bytes(4096, 0)), "major version"});
    v.push_back({"TruncatedInTheHeader", stream(cut(9)), "stream ends inside"});
    v.push_back({"TruncatedInTheClassName", stream(cut(30)), "remain"});
    v.push_back({"TruncatedInTheSlots", stream(cut(good.size() - 6)), "stream ends"});
    v.push_back({"MissingEndRecord", stream(cut(good.size() - 1)), "stream ends before"});
    v.push_back({"TrailingGarbage", stream(good + std::initializer_list<int>{0x0b, 0x00}), "trailing data"});
    {
        Bytes b = good;
        b[40] = 'X';
        v.push_back({"AnotherClass", stream(b), "the class name"});
    }
    {
        Bytes b = good;
        b[9] = 2;
        v.push_back({"WrongMajorVersion", stream(b), "major version"});
    }
    v.push_back({"CapacityOfTwoBillion", stream(upToSlots(0, 2000000000) + std::initializer_list<int>{0x0e, 0x00, 0x94, 0x35, 0x77, 0x0b}),
                 "exceeds the limit"});
    v.push_back({"SizeLargerThanCapacity", stream(upToSlots(5, 4) + std::initializer_list<int>{0x06, 3, 0, 0, 0, 1, '1', 0x0d, 3, 0x0b}),
                 "larger than the capacity"});
    v.push_back({"NegativeSize", stream(upToSlots(-1, 4) + std::initializer_list<int>{0x0d, 4, 0x0b}), "negative"});
    v.push_back({"LengthPrefixOfSixBytes",
                 stream(upToSlots(1, 1) + std::initializer_list<int>{0x06, 3, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01, '1', 0x0b}),
                 "longer than 5 bytes"});
    v.push_back({"LengthBeyondTheFile",
                 stream(upToSlots(1, 1) + std::initializer_list<int>{0x06, 3, 0, 0, 0, 0xff, 0xff, 0xff, 0x7f, '1', 0x0b}),
                 "remain"});
    v.push_back({"ReferenceToAnUnknownId",
                 stream(upToSlots(2, 2) + std::initializer_list<int>{0x06, 3, 0, 0, 0, 1, '1', 0x09, 7, 0, 0, 0, 0x0b}),
                 "unknown object id 7"});
    v.push_back({"NonStringElement", stream(upToSlots(1, 1) + std::initializer_list<int>{0x08, 0x08, 7, 0, 0, 0, 0x0b}),
                 "not a text"});
    v.push_back({"EmptySlotInsideTheSize",
                 stream(upToSlots(2, 2) + std::initializer_list<int>{0x06, 3, 0, 0, 0, 1, '1', 0x0a, 0x0b}),
                 "empty but lies within _size"});
    v.push_back({"TextNotUtf8", stream(upToSlots(1, 1) + std::initializer_list<int>{0x06, 3, 0, 0, 0, 2, 0xc3, 0x28, 0x0b}),
                 "UTF-8"});
    v.push_back({"DuplicateObjectId",
                 stream(upToSlots(2, 2) + std::initializer_list<int>{0x06, 3, 0, 0, 0, 1, '1', 0x06, 3, 0, 0, 0, 1, '2', 0x0b}),
                 "used twice"});
    v.push_back({"NotAStreamAtAll", [](const std::string& p) { std::ofstream(p) << "[\"12\", \"40\", \"7\"]\n"; },
                 "stream header"});
    return v;
}

std::vector<Hostile> fileSystemCases() {
    std::vector<Hostile> v;
    v.push_back({"HundredMegabytes",
                 [](const std::string& p) {
                     // Sparse: the size is real, the blocks are not written.
                     const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                     ASSERT_GE(fd, 0);
                     ASSERT_EQ(::pwrite(fd, "\x00\x01", 2, 0), 2);
                     ASSERT_EQ(::ftruncate(fd, 100LL * 1024 * 1024), 0);
                     ::close(fd);
                 },
                 "too large", /*regular=*/false});
    v.push_back({"DirectoryInItsPlace",
                 [](const std::string& p) {
                     fs::create_directory(p);
                     std::ofstream(p + "/inside.txt") << "kept";
                 },
                 "not a regular file", false});
    v.push_back({"SymlinkLoop",
                 [](const std::string& p) {
                     ASSERT_EQ(::symlink("arr2.bin.loop", p.c_str()), 0);
                     ASSERT_EQ(::symlink("arr2.bin", (p + ".loop").c_str()), 0);
                 },
                 "cannot open", false});
    v.push_back({"SymlinkToItself", [](const std::string& p) { ASSERT_EQ(::symlink("arr2.bin", p.c_str()), 0); },
                 "cannot open", false});
    v.push_back({"DanglingSymlink", [](const std::string& p) { ASSERT_EQ(::symlink("/nonexistent/arr2.bin", p.c_str()), 0); },
                 "cannot open", false});
    v.push_back({"NamedPipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
                 "not a regular file", false});
    v.push_back({"NoReadPermission",
                 [](const std::string& p) {
                     writeBytes(p, example129());
                     ASSERT_EQ(::chmod(p.c_str(), 0), 0);
                 },
                 "Permission denied", false, /*needsNoOverride=*/true});
    return v;
}

std::vector<Hostile> allCases() {
    std::vector<Hostile> v = streamCases();
    for (auto& c : fileSystemCases()) v.push_back(c);
    return v;
}

class HostileStartup : public ::testing::TestWithParam<Hostile> {
protected:
    // Stale lists in the engine's state, so a start-up that fails to overwrite a slot shows.
    static void staleLists(rz::Engine& engine) {
        for (int k = 1; k <= 4; ++k) *rz::GameState::of(engine).slot(k) = wheelOf({"999"});
    }
    std::string path(const std::string& name) const { return dir.file(name); }
    rztest::TempDir dir;
};

TEST_P(HostileStartup, AppStartsSlotIsEmptyFileKeptAsideAndLogged) {
    const Hostile& c = GetParam();
    {
        // What the previous run left: slots 1 and 3 saved, fight mode on.
        rz::Engine before(rztest::testOptions(dir));
        ASSERT_TRUE(rz::SavedWheelFile::BinarySerialize(before, wheelOf({"1", "2"}), "arr1.bin").ok);
        ASSERT_TRUE(rz::SavedWheelFile::BinarySerialize(before, wheelOf({"300", "301", "302"}), "arr3.bin").ok);
        ASSERT_TRUE(before.prefs().set(rz::PreferenceKeys::FightModeState, 1));
    }
    ASSERT_NO_FATAL_FAILURE(c.make(path("arr2.bin")));
    const std::string original = c.regular ? slurp(path("arr2.bin")) : std::string();
    std::string linkTarget;
    if (fs::is_symlink(path("arr2.bin"))) linkTarget = fs::read_symlink(path("arr2.bin")).string();

    std::unique_ptr<rztest::WithoutAccessOverride> noOverride;
    if (c.needsNoOverride) {
        noOverride = std::make_unique<rztest::WithoutAccessOverride>();
        if (!noOverride->ok())
            GTEST_SKIP() << "running as root and the access override cannot be dropped (" << noOverride->error()
                         << "): permission bits do not stop root, so this case means nothing here";
    }
    rz::Engine engine(rztest::testOptions(dir));
    staleLists(engine);
    engine.build([&] { engine.createObject("Variable").add<Variable>(); });
    engine.runFrames(30);  // the app is up and keeps running
    noOverride.reset();
    rz::GameState& state = rz::GameState::of(engine);

    EXPECT_TRUE(state.arr2.empty());
    EXPECT_EQ(state.arr2.capacity(), 0);
    EXPECT_EQ(state.arr1.items(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(state.arr3.items(), (std::vector<std::string>{"300", "301", "302"}));
    EXPECT_TRUE(state.arr4.empty());
    EXPECT_EQ(state.fightModeState, 1);

    EXPECT_FALSE(present(path("arr2.bin")));
    ASSERT_TRUE(present(path("arr2.bin.unreadable")));
    if (c.regular) { EXPECT_EQ(slurp(path("arr2.bin.unreadable")), original); }
    if (!linkTarget.empty()) { EXPECT_EQ(fs::read_symlink(path("arr2.bin.unreadable")).string(), linkTarget); }
    if (c.name == "DirectoryInItsPlace") { EXPECT_EQ(slurp(path("arr2.bin.unreadable/inside.txt")), "kept"); }
    if (c.name == "HundredMegabytes") { EXPECT_EQ(fs::file_size(path("arr2.bin.unreadable")), 100u * 1024 * 1024); }

    std::string report;
    for (const auto& line : engine.log().lines())
        if (line.find("arr2.bin") != std::string::npos) report += line + "\n";
    EXPECT_NE(report.find(c.why), std::string::npos) << report;
    EXPECT_NE(report.find("kept as arr2.bin.unreadable"), std::string::npos) << report;
    for (const char* other : {"arr1.bin", "arr3.bin", "arr4.bin"}) {
        for (const auto& line : engine.log().lines()) { EXPECT_EQ(line.find(other), std::string::npos) << line; }
    }

    // The next save of the slot works and does not touch what was kept aside.
    state.arr2.Add("17");
    ASSERT_TRUE(rz::SavedWheelFile::BinarySerialize(engine, state.arr2, "arr2.bin").ok);
    const auto back = rz::SavedWheelFile::BinaryDeserialize(engine, "arr2.bin");
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(back.wheel.items(), std::vector<std::string>{"17"});
    ASSERT_TRUE(present(path("arr2.bin.unreadable")));
    if (c.regular) { EXPECT_EQ(slurp(path("arr2.bin.unreadable")), original); }

    // And the run after that loads the saved slot and reports nothing.
    rz::Engine next(rztest::testOptions(dir));
    staleLists(next);
    next.build([&] { next.createObject("Variable").add<Variable>(); });
    next.runFrame();
    EXPECT_EQ(rz::GameState::of(next).arr2.items(), std::vector<std::string>{"17"});
    EXPECT_TRUE(next.log().lines().empty()) << next.log().lines().front();
}

INSTANTIATE_TEST_SUITE_P(Robustness, HostileStartup, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<Hostile>& i) { return i.param.name; });

// A truncated file of every length (a torn write by any tool, or a copy cut short): each is
// an empty slot kept aside, never a crash, never a list of some of the elements.
TEST(HostileStartupLoad, EveryTruncationOfAFileIsAnEmptySlotKeptAside) {
    SavedWheel w = wheelOf({"12", "40", "7", "436", "1"});
    w.RemoveAt(1);
    const Bytes whole = rz::SavedWheelCodec::encode(w);
    for (std::size_t n = 0; n < whole.size(); ++n) {
        SCOPED_TRACE("first " + std::to_string(n) + " bytes");
        rztest::TempDir dir;
        writeBytes(dir.file("arr4.bin"), Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n)));
        rz::Files files(dir.path());
        rz::DebugLog log;
        log.setEcho(false);
        rz::PreferencesStore prefs(files, log);
        prefs.load();
        rz::GameState state(files, log);
        state.arr4 = wheelOf({"999"});
        state.StartUpLoad(prefs);
        EXPECT_TRUE(state.arr4.empty());
        EXPECT_FALSE(present(dir.file("arr4.bin")));
        EXPECT_EQ(slurp(dir.file("arr4.bin.unreadable")).size(), n);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("arr4.bin"), std::string::npos);
    }
}

// Member references cost five bytes each but each one hands back a copy of the text it
// names: a 6 MB file of one 1 MiB text and a million references to it asks for a terabyte.
// The reader must refuse such a file (or share the text) and the app must start; run in a
// child whose memory may grow by at most 1 GiB, so a reader that does not refuse fails
// there instead of exhausting the machine.
TEST(HostileStartupLoad, MillionReferencesToALongTextDoNotExhaustMemory) {
    rztest::TempDir dir;
    constexpr std::int32_t Slots = rz::SavedWheelCodec::MaxCapacity;
    Bytes b = upToSlots(Slots, Slots);
    b.push_back(0x06);
    b.insert(b.end(), {3, 0, 0, 0});
    const std::uint32_t textLength = 1u << 20;
    rz::SavedWheelCodec::writeLengthPrefix(b, textLength);
    b.insert(b.end(), textLength, static_cast<unsigned char>('1'));
    for (std::int32_t i = 1; i < Slots; ++i) b.insert(b.end(), {0x09, 3, 0, 0, 0});
    b.push_back(0x0b);
    ASSERT_LT(b.size(), rz::SavedWheelFile::MaxFileBytes);  // within what the reader takes
    writeBytes(dir.file("arr1.bin"), b);

    const rztest::ChildOutcome outcome = rztest::runInChild(
        [&] {
            rz::Files files(dir.path());
            rz::DebugLog log;
            log.setEcho(false);
            rz::PreferencesStore prefs(files, log);
            rz::GameState state(files, log);
            state.StartUpLoad(prefs);
            // The slot holds the file's list (1M copies, impossible here) or is empty and
            // the file kept aside.
            if (!state.arr1.empty()) return 2;
            if (!present(dir.file("arr1.bin.unreadable")) || log.lines().size() != 1) return 3;
            return 0;
        },
        1024);
    EXPECT_TRUE(outcome.exited && outcome.code == 0) << "the start-up load " << outcome.describe();
}

// The bound on the elements' texts sits exactly where it says: sixteen references to a
// 1 MiB text (16 MiB in all) still read, seventeen do not, and the error names the limit.
TEST(HostileStartupLoad, ElementTextsAreBoundedExactlyAtTheLimit) {
    constexpr std::uint32_t TextLength = 1u << 20;
    static_assert(rz::SavedWheelCodec::MaxElementBytes == 16u * TextLength);
    auto file = [&](std::int32_t elements) {
        Bytes b = upToSlots(elements, elements);
        b.insert(b.end(), {0x06, 3, 0, 0, 0});
        rz::SavedWheelCodec::writeLengthPrefix(b, TextLength);
        b.insert(b.end(), TextLength, static_cast<unsigned char>('7'));
        for (std::int32_t i = 1; i < elements; ++i) b.insert(b.end(), {0x09, 3, 0, 0, 0});
        b.push_back(0x0b);
        return b;
    };
    const auto fits = rz::SavedWheelCodec::decode(file(16));
    ASSERT_TRUE(fits.ok) << fits.error;
    EXPECT_EQ(fits.wheel.size(), 16u);
    EXPECT_EQ(fits.wheel[15].size(), TextLength);
    const auto over = rz::SavedWheelCodec::decode(file(17));
    EXPECT_FALSE(over.ok);
    EXPECT_NE(over.error.find("more than 16777216 bytes"), std::string::npos) << over.error;
}

// The same through the real app: the razuvad binary starts on a data directory with one
// hostile thing in it, its script checks the debug log, opens the editor on the damaged
// slot and saves one team there. The app must run the script through (exit 0), the slot
// must have been empty (the file then holds that one team), the good slot 1 must show its
// teams, and the hostile thing must be kept aside, or for the app's settings file left alone.
struct AppCase {
    std::string name;
    std::string file;                                   // what is made hostile
    std::function<void(const std::string& path)> make;
    std::string logged;                                 // a fragment the app's log must show
    std::string keptAs;                                 // where it must be kept ("" = left in place)
};

void PrintTo(const AppCase& c, std::ostream* os) { *os << c.name; }

std::vector<AppCase> appCases() {
    const Bytes good = example129();
    std::vector<AppCase> v;
    v.push_back({"TruncatedSlotFile", "arr2.bin",
                 [good](const std::string& p) { writeBytes(p, Bytes(good.begin(), good.begin() + 100)); },
                 "arr2.bin is malformed", "arr2.bin.unreadable"});
    for (const Hostile& h : fileSystemCases()) {
        if (h.needsNoOverride) continue;  // needs this process's capabilities dropped, covered above
        v.push_back({"Slot" + h.name, "arr2.bin", h.make, h.why, "arr2.bin.unreadable"});
    }
    v.push_back({"PreferencesNotJson", "preferences.json", [](const std::string& p) { std::ofstream(p) << "{\"SoundState\": 1,"; },
                 "not valid JSON", "preferences.json.unreadable"});
    v.push_back({"PreferencesDirectory", "preferences.json", [](const std::string& p) { fs::create_directory(p); },
                 "not a regular file", "preferences.json.unreadable"});
    v.push_back({"PreferencesHundredMegabytes", "preferences.json",
                 [](const std::string& p) {
                     const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                     ASSERT_GE(fd, 0);
                     ASSERT_EQ(::ftruncate(fd, 100LL * 1024 * 1024), 0);
                     ::close(fd);
                 },
                 "too large", "preferences.json.unreadable"});
    v.push_back({"SettingsFileNotJson", "config.json", [](const std::string& p) { std::ofstream(p) << "\x01\x02[[["; },
                 "config.json: not a JSON object", ""});
    v.push_back({"SettingsFileSymlinkLoop", "config.json",
                 [](const std::string& p) { ASSERT_EQ(::symlink("config.json", p.c_str()), 0); }, "config: cannot open", ""});
    return v;
}

class HostileStartupOfTheApp : public ::testing::TestWithParam<AppCase> {};

TEST_P(HostileStartupOfTheApp, StartsRunsItsScriptAndKeepsTheThingAside) {
    const AppCase& c = GetParam();
    const auto& cat = *rz::Catalogue::standard().catalogue;
    const auto& league = cat.leagues().front();
    const auto& team = cat.byName(league.list)->listTeam.front();
    const auto& slot1Team = cat.byName(cat.leagues()[2].list)->listTeam.front();
    const std::string slot1Number = std::to_string(slot1Team.countTeam);
    rztest::TempDir dir;
    const std::string data = dir.file("data");
    fs::create_directory(data);
    {
        rz::Files files(data);
        SavedWheel slot1;
        slot1.Add(slot1Number);
        slot1.Add("60");
        ASSERT_TRUE(rz::SavedWheelFile::BinarySerialize(files, slot1, "arr1.bin").ok);
        ASSERT_TRUE(rz::SavedWheelFile::BinarySerialize(files, wheelOf({"1", "2", "3"}), "arr2.bin").ok);
        fs::remove(data + "/" + c.file);
    }
    ASSERT_NO_FATAL_FAILURE(c.make(data + "/" + c.file));
    const bool regular = fs::is_regular_file(fs::symlink_status(data + "/" + c.file)) &&
                         fs::file_size(data + "/" + c.file) < 1024 * 1024;
    const std::string original = regular ? slurp(data + "/" + c.file) : std::string();

    std::string script = "frames 2\nexpect-log " + std::string("\"") + c.logged + "\"\nscene 1\nframes 2\n";
    script += "expect-text \"Picked " + slot1Team.nameTeam + "\" \"" + slot1Team.nameTeam + "\"\n";
    script += "tap SelectGroup\ntap SelectGroup2\ntap \"League " + league.season.nameSeason + "\"\n";
    script += "tap \"Team " + team.nameTeam + "\"\nframes 2\n";
    std::ofstream(dir.file("script.txt")) << script;
    const std::string cmd = std::string(RAZUVAD_BINARY) + " --headless --ads none --data-dir " + data + " --script " +
                            dir.file("script.txt") + " > " + dir.file("app.log") + " 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << script << "\n" << slurp(dir.file("app.log"));

    rz::Files files(data);
    const auto slot2 = rz::SavedWheelFile::BinaryDeserialize(files, "arr2.bin");
    ASSERT_TRUE(slot2.ok) << slot2.error;
    const std::vector<std::string> wantSlot2 =
        c.file == "arr2.bin" ? std::vector<std::string>{std::to_string(team.countTeam)}
                             : std::vector<std::string>{std::to_string(team.countTeam), "1", "2", "3"};
    EXPECT_EQ(slot2.wheel.items(), wantSlot2);
    const auto slot1 = rz::SavedWheelFile::BinaryDeserialize(files, "arr1.bin");
    ASSERT_TRUE(slot1.ok) << slot1.error;
    EXPECT_EQ(slot1.wheel.items(), (std::vector<std::string>{slot1Number, "60"}));
    if (c.keptAs.empty()) {
        ASSERT_TRUE(present(data + "/" + c.file));
        if (regular) { EXPECT_EQ(slurp(data + "/" + c.file), original); }
    } else {
        ASSERT_TRUE(present(data + "/" + c.keptAs)) << c.keptAs;
        if (regular) { EXPECT_EQ(slurp(data + "/" + c.keptAs), original); }
    }
}

INSTANTIATE_TEST_SUITE_P(Robustness, HostileStartupOfTheApp, ::testing::ValuesIn(appCases()),
                         [](const ::testing::TestParamInfo<AppCase>& i) { return i.param.name; });

}  // namespace
