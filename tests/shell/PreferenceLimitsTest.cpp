// Preference values at and past the limits of what their keys mean, as a hand-edited or
// damaged file holds them: the app starts, a value outside its key's range reads as 0 (and
// is logged), the start counter never overflows, and a value past 32 bits reads as 0 for its
// key alone (logged; the file is not set aside, the other keys keep their values).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "shell/WheelSceneFixture.h"
#include "state/GameState.h"

namespace {

class PreferenceLimits : public rztest::WheelSceneTest {
protected:
    void storeRaw(const std::string& key, const std::string& value) {
        std::ofstream(dir.file("preferences.json")) << "{\"" << key << "\": " << value << "}\n";
    }
    int pref(const std::string& key) { return engine->prefs().get(key, -1); }
};

TEST_F(PreferenceLimits, TheStartCounterAndTheRatedFlagAtAndPastTheirLimits) {
    struct Case {
        const char* key;
        const char* value;
        bool prompt;         // the rating prompt shows at this start
        int counterStored;   // "playAppTime" after the start (-1: not stored)
        const char* logged;  // "" for nothing
    };
    const Case cases[] = {
        {"playAppTime", "2147483647", true, 0, ""},
        {"playAppTime", "2147483646", true, 0, ""},
        {"playAppTime", "4", false, 5, ""},
        {"playAppTime", "-1", false, 1, "playAppTime = -1 is outside 0 to 2147483647; read as 0"},
        {"playAppTime", "-2147483648", false, 1, "playAppTime = -2147483648 is outside 0 to 2147483647"},
        // Any stored "rated" but 0 means rated: the counter is neither raised nor stored.
        {"rated", "2", false, -1, ""},
        {"rated", "-2147483648", false, -1, ""},
        {"rated", "2147483647", false, -1, ""},
        {"rated", "0", false, 1, ""},
        // Only a value that is no number reads as 0 (the whole file is set aside).
        {"rated", "\"yes\"", false, 1, "value of \"rated\" is not an integer"},
        // A value past 32 bits reads as 0 for its key alone.
        {"playAppTime", "2147483648", false, 1, "value of \"playAppTime\" is out of range, read as 0"},
        {"playAppTime", "-2147483649", false, 1, "value of \"playAppTime\" is out of range, read as 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value);
        std::filesystem::remove(dir.file("preferences.json.unreadable"));
        storeRaw(c.key, c.value);
        start();
        EXPECT_EQ(shown("ratePopup"), c.prompt);
        EXPECT_EQ(pref("playAppTime"), c.counterStored);
        if (*c.logged) { EXPECT_TRUE(engine->log().contains(c.logged)); }
        const std::string logged = c.logged;
        const bool unreadable = logged.find("not an integer") != std::string::npos;
        EXPECT_EQ(std::filesystem::exists(dir.file("preferences.json.unreadable")), unreadable);
        if (std::string(c.key) == "rated" && !unreadable) { EXPECT_FALSE(engine->log().contains("rated =")); }
    }
}

TEST_F(PreferenceLimits, SettingsOutsideTheirRangeReadAsZeroAndTheSwitchStillFlips) {
    for (const char* value : {"7", "-1", "2147483647"}) {
        SCOPED_TRACE(value);
        storeRaw("SoundState", value);
        start();
        EXPECT_EQ(state().soundState, 0);
        EXPECT_TRUE(engine->log().contains(std::string("SoundState = ") + value + " is outside 0 to 1"));
        run("tap ButtonSetting\nframes 1\ntap SwitchSound\nseconds 0.5\n");
        EXPECT_EQ(state().soundState, 1);
        EXPECT_EQ(pref("SoundState"), 1);
    }
    for (const char* value : {"4", "-1"}) {
        SCOPED_TRACE(value);
        storeRaw("Background", value);
        start();
        EXPECT_TRUE(engine->log().contains(std::string("Background = ") + value + " is outside 0 to 3; read as 0"));
    }
}

}  // namespace
