// The preferences store across restarts, and a damaged file: the app starts on defaults and
// the bad file is kept aside, never overwritten.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/services/Files.h"
#include "platform/services/PreferencesStore.h"
#include "support/EngineFixture.h"
#include "support/FileBytes.h"

namespace {

using rztest::slurp;

// Whether a temporary file of the file layer is left in the directory.
bool anyTemporaryFile(const std::string& dir) {
    // Asks the file layer itself to read each name: a non-empty target means the name is one of
    // its temporaries. Only the directory itself is listed, not its subdirectories.
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (!rz::Files::targetOfTemporaryName(e.path().filename().string()).empty()) return true;
    return false;
}

TEST(PreferencesTest, ValuesSurviveARestartAndMissingKeysReadZero) {
    rztest::TempDir dir;
    {
        // This engine lives only to the end of the block, so the second one starts after it is
        // gone and can know the values only from the directory.
        rz::Engine e(rztest::testOptions(dir));
        EXPECT_EQ(e.prefs().get("SoundState"), 0);
        // get() gives 0 for a missing key as well as for a stored 0; only has() tells the two
        // apart.
        EXPECT_FALSE(e.prefs().has("SoundState"));
        EXPECT_TRUE(e.prefs().set("SoundState", 1));
        EXPECT_TRUE(e.prefs().set("playAppTime", 6));
    }
    rz::Engine again(rztest::testOptions(dir));
    EXPECT_EQ(again.prefs().get("SoundState"), 1);
    EXPECT_EQ(again.prefs().get("playAppTime"), 6);
    EXPECT_TRUE(again.prefs().has("SoundState"));
    EXPECT_FALSE(anyTemporaryFile(dir.path()));
}

TEST(PreferencesTest, DamagedFileStartsOnDefaultsAndIsKeptAside) {
    struct Case { const char* content; };
    // In turn: an object cut short, valid JSON that is not an object, a text value, a fraction,
    // and bytes that are not JSON. One bad value type is enough to count the whole file as
    // damaged.
    for (const char* bad : {"{\"SoundState\": 1", "[1,2]", "{\"SoundState\": \"yes\"}", "{\"a\": 1.5}",
                            "\xff\xfe garbage"}) {
        rztest::TempDir dir;
        { std::ofstream(dir.file("preferences.json")) << bad; }
        rz::Engine e(rztest::testOptions(dir));
        EXPECT_EQ(e.prefs().get("SoundState"), 0) << bad;
        EXPECT_EQ(slurp(dir.file("preferences.json.unreadable")), bad);
        EXPECT_TRUE(e.log().contains("preferences")) << bad;
        EXPECT_TRUE(e.prefs().set("Background", 2));
        rz::Engine again(rztest::testOptions(dir));
        EXPECT_EQ(again.prefs().get("Background"), 2);
        // By now a new preferences file has been written and read by a second start, and the copy
        // kept aside must still hold the original bytes.
        EXPECT_EQ(slurp(dir.file("preferences.json.unreadable")), bad);
    }
}

// A value past 32 bits is one key gone wrong, not a damaged file: that key reads 0, every
// other key keeps its value, the file stays where it is and the next change writes it whole.
TEST(PreferencesTest, AValuePast32BitsReadsZeroForThatKeyAlone) {
    struct Case {
        const char* file;
        std::map<std::string, int> values;
    };
    // The values sit on both sides of the int limits: -2147483649 is one below the lowest and
    // reads 0, while 2147483647 and -2147483648 are the limits themselves and are kept.
    // 18446744073709551615 is the largest unsigned 64-bit number, so it does not fit a signed
    // 64-bit integer either.
    const Case cases[] = {
        {"{\"SoundState\": 1, \"playAppTime\": 99999999999, \"FightModeState\": 1}",
         {{"SoundState", 1}, {"playAppTime", 0}, {"FightModeState", 1}}},
        {"{\"Background\": -2147483649, \"rated\": 1}", {{"Background", 0}, {"rated", 1}}},
        {"{\"a\": 18446744073709551615, \"b\": 2147483647, \"c\": -2147483648}",
         {{"a", 0}, {"b", 2147483647}, {"c", -2147483648}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        rztest::TempDir dir;
        { std::ofstream(dir.file("preferences.json")) << c.file; }
        rz::Engine e(rztest::testOptions(dir));
        EXPECT_EQ(e.prefs().values(), c.values);
        EXPECT_TRUE(e.log().contains("is out of range, read as 0"));
        EXPECT_FALSE(std::filesystem::exists(dir.file("preferences.json.unreadable")));
        EXPECT_TRUE(e.prefs().set("AutoRotateState", 1));
        rz::Engine again(rztest::testOptions(dir));
        std::map<std::string, int> want = c.values;
        want["AutoRotateState"] = 1;
        EXPECT_EQ(again.prefs().values(), want);
        // The change wrote the whole map, with the bad key now stored as a plain 0, so the second
        // start finds nothing to report.
        EXPECT_FALSE(again.log().contains("out of range"));
    }
}

TEST(PreferencesTest, AFailedWriteKeepsTheOldFileAndTheAppRunning) {
    rztest::TempDir dir;
    rz::Engine e(rztest::testOptions(dir));
    // Puts a good file on disk first; without it there would be no old content for the failed
    // writes to preserve.
    ASSERT_TRUE(e.prefs().set("rated", 0));
    std::string before = slurp(dir.file("preferences.json"));
    // Whichever step fails, set() reports false, the old bytes stay and no temporary is left
    // behind. The fault is armed again for each stage.
    for (auto stage : {rz::FileFaults::Stage::Create, rz::FileFaults::Stage::WritePartway,
                       rz::FileFaults::Stage::Flush, rz::FileFaults::Stage::Rename}) {
        e.files().faults().failAt = stage;
        EXPECT_FALSE(e.prefs().set("rated", 1));
        EXPECT_EQ(slurp(dir.file("preferences.json")), before);
        EXPECT_FALSE(anyTemporaryFile(dir.path()));
    }
    e.files().faults() = {};
    EXPECT_TRUE(e.prefs().set("rated", 1));
    // A second engine reads the value from disk, so the check does not rest on what the first one
    // holds in memory.
    rz::Engine again(rztest::testOptions(dir));
    EXPECT_EQ(again.prefs().get("rated"), 1);
}

}  // namespace
