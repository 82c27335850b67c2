// The keys, as a user presses them, in each state of the app: the back key closes the topmost
// popup or advert before anything else and opens the exit panel only when nothing else is
// open; Space and Enter spin the shown wheel unless a popup is open; M turns the sound off and
// on as the Sound switch does; F11 toggles full screen; a tap on a popup's veil closes it.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/DisplayBackend.h"
#include "platform/backend/HeadlessDisplay.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/ui/AnimationFlags.h"
#include "scenes/SceneSetup.h"
#include "shell/WheelSceneFixture.h"
#include "state/GameState.h"
#include "state/SavedWheelFile.h"
#include "support/CaseName.h"
#include "wheel/screen/UIController.h"

namespace {

using rztest::WheelSceneTest;

// Starts the app with a headless display, brings it into a state by script lines, sends a key or a
// tap and checks which popup, scene, wheel or setting reacted. The key table, the veil taps and
// the longer single tests share this fixture. Preferences and wheel files have to be written
// before startApp, which builds a new engine over the same data directory. The using declarations
// make inherited members public because the table's checks are plain lambdas outside the class and
// see just its public names.
class Keys : public WheelSceneTest {
public:
    // what the table's checks read
    using WheelSceneTest::engine;
    using WheelSceneTest::find;
    using WheelSceneTest::shown;
    using WheelSceneTest::state;
    // Reads the panel's animation flag. ExitPanel has to exist in the current scene, so the
    // table's checks call this where scene 0 is expected.
    bool exitOpen() { return find("ExitPanel")->get<rz::AnimationFlags>()->getBool("Open"); }
    float spinOf(const std::string& wheel) { return find(wheel)->get<rz::RigidBody2D>()->angularVelocity(); }

protected:
    // The real app, both scenes, with a display so that F11 has a screen to fill.
    void startApp(const std::string& ads = "none", double dt = 1.0 / 60.0) {
        // Ends the old engine first; assigning the new one directly would build it while the old
        // one still had the data directory.
        engine.reset();
        rz::EngineOptions o = options();
        o.ads = ads;
        o.dt = dt;
        engine = std::make_unique<rz::Engine>(o);
        // The display is set before the first scene loads, and the scenes have to be registered
        // before one can be loaded by number.
        engine->setDisplay(std::make_unique<rz::HeadlessDisplay>(engine->sprites(), 540, 960));
        registerScenes(*engine);
        engine->loadSceneNow(0);
        engine->runFrame();
    }
    void writeWheel(int slot, const std::vector<std::string>& numbers) {
        rz::SavedWheel w;
        for (const std::string& n : numbers) w.Add(n);
        rz::Files files(dir.path());
        ASSERT_TRUE(rz::SavedWheelFile::BinarySerialize(files, w, rz::SavedWheelFile::fileNameOfSlot(slot)).ok);
    }
    // The frames between down and up set how long the app sees the key held; the last frame lets
    // it see the release.
    void press(const std::string& key, int heldFrames = 3) {
        run("key " + key + " down\nframes " + std::to_string(heldFrames) + "\nkey " + key + " up\nframes 1\n");
    }
};

// The check receives the fixture as an argument because the table is built with no test running.
// heldFrames comes last and has a default, so a row names it only when the length of the press
// matters.
struct KeyCase {
    const char* state;  // what is open when the key goes down
    const char* setUp;  // script lines that open it
    const char* key;
    std::function<void(Keys&)> expect;
    int heldFrames = 3;  // frames between the key going down and up
};

// The parameter is an index into cases(), so a failure prints a bare number; the trace in the test
// body adds the key and the state.
class KeysInState : public Keys, public ::testing::WithParamInterface<int> {};

// Built anew on every call, and rows may be added anywhere because the range follows the size.
// Key, state and held frames together form the test's name, which must be unique: a state and key
// that appear twice, such as back in the editor's leagues, need different hold times.
std::vector<KeyCase> cases() {
    return {
        {"the wheel", "", "back",
         [](Keys& t) { EXPECT_TRUE(t.exitOpen()) << "nothing else open: the exit panel"; }},
        {"the wheel", "", "space",
         [](Keys& t) {
             EXPECT_GT(t.spinOf("WheelControllerDefault"), 0.0f);
             EXPECT_FALSE(t.exitOpen());
         }},
        {"the wheel", "", "return", [](Keys& t) { EXPECT_GT(t.spinOf("WheelControllerDefault"), 0.0f); }},
        {"the custom wheel", "tap CustomButtonScenes\nframes 2\n", "space",
         [](Keys& t) {
             EXPECT_GT(t.spinOf("WheelControllerCustom"), 0.0f) << "the shown wheel spins";
             // The other wheel must stay at rest, or the key would have reached both.
             EXPECT_EQ(t.spinOf("WheelControllerDefault"), 0.0f);
         }},
        {"an empty custom wheel", "tap CustomButtonScenes\nframes 2\ntap buttonSave2\nframes 1\n", "space",
         [](Keys& t) {
             // The test body fills slot 1 alone, so slot 2 has no teams.
             EXPECT_EQ(t.spinOf("WheelControllerCustom"), 0.0f) << "nothing to spin";
             EXPECT_TRUE(t.shown("alertPopupHint")) << "the way to the editor is pointed out";
         }},
        {"the wheel", "", "m",
         [](Keys& t) {
             EXPECT_EQ(t.state().soundState, 0);
             // The fallback of -1 tells a preference that was never stored from a stored 0.
             EXPECT_EQ(t.engine->prefs().get("SoundState", -1), 0) << "stored as the switch stores it";
         }},
        {"the wheel", "", "f11", [](Keys& t) { EXPECT_TRUE(t.engine->display()->fullscreen()); }},
        {"settings", "tap ButtonSetting\n", "back",
         [](Keys& t) {
             EXPECT_FALSE(t.shown("settingPopUp"));
             // One press must be used up by the popup; passed on, it would open the exit panel as
             // it does on the bare wheel screen.
             EXPECT_FALSE(t.exitOpen()) << "the press that closed the popup opens nothing more";
         }},
        {"settings", "tap ButtonSetting\n", "space",
         [](Keys& t) {
             EXPECT_EQ(t.spinOf("WheelControllerDefault"), 0.0f) << "a popup is modal";
             EXPECT_TRUE(t.shown("settingPopUp"));
         }},
        {"settings", "tap ButtonSetting\nframes 2\n", "m",
         [](Keys& t) {
             EXPECT_EQ(t.state().soundState, 0);
             EXPECT_LT(t.find("SwitchSoundHandle")->localPosition().x, 0.0f) << "the handle went to off";
         }},
        {"the background choice", "tap ButtonBackground\n", "back",
         [](Keys& t) {
             EXPECT_FALSE(t.shown("backgroundSetting"));
             EXPECT_FALSE(t.exitOpen());
         }},
        {"the share sheet", "tap ButtonShare\nframes 1\n", "back",
         [](Keys& t) {
             EXPECT_FALSE(t.shown("ShareChooser"));
             EXPECT_FALSE(t.exitOpen());
         }},
        {"the exit panel", "key back down\nkey back up\nseconds 0.5\n", "back",
         [](Keys& t) { EXPECT_TRUE(t.exitOpen()) << "the last stop of the back key stays open"; }},
        {"the exit panel", "key back down\nkey back up\nseconds 0.5\n", "space",
         [](Keys& t) { EXPECT_EQ(t.spinOf("WheelControllerDefault"), 0.0f); }},
        {"the editor's leagues", "tap ButtonEdit\nframes 2\n", "back",
         [](Keys& t) {
             EXPECT_EQ(t.engine->currentScene(), 0) << "back to the wheel screen";
             EXPECT_TRUE(t.shown("SpinButtonDefault")) << "in the mode it was left in";
         }},
        {"a league's teams", "tap ButtonEdit\nframes 2\ntap \"League Serie A\"\n", "back",
         [](Keys& t) {
             EXPECT_EQ(t.engine->currentScene(), 1);
             // From a league's teams back goes up one level inside the editor; the scene must
             // still be 1.
             EXPECT_TRUE(t.shown("League Serie A")) << "the league list again";
             EXPECT_FALSE(t.shown("backButton"));
         }},
        {"an empty search result", "tap ButtonEdit\nframes 2\ntype inputTeamName zzzz\n", "back",
         [](Keys& t) {
             EXPECT_EQ(t.engine->currentScene(), 1);
             EXPECT_TRUE(t.shown("League Serie A")) << "the league list again";
         }},
        {"the editor's group choice", "tap ButtonEdit\nframes 2\ntap SelectGroup\n", "back",
         [](Keys& t) {
             EXPECT_EQ(t.engine->currentScene(), 1);
             EXPECT_FALSE(t.shown("SelectGroupPanel"));
         }},
        {"the editor from custom mode", "tap CustomButtonScenes\nframes 2\ntap ButtonEdit\nframes 2\n", "back",
         [](Keys& t) {
             EXPECT_EQ(t.engine->currentScene(), 0);
             EXPECT_TRUE(t.shown("SpinButtonCustom"));
         }},
        // a phone's back press lasts 5 to 9 frames: the scene changes while the key is still held
        {"the editor's leagues", "tap ButtonEdit\nframes 2\n", "back",
         [](Keys& t) {
             EXPECT_EQ(t.engine->currentScene(), 0);
             // The press starts in scene 1 and is still down when scene 0 appears. If the new
             // scene took the held key for a fresh press, the exit panel would open.
             EXPECT_FALSE(t.exitOpen()) << "back held 6 frames in the editor is one step, not two";
         },
         6},
        {"the editor from custom mode", "tap CustomButtonScenes\nframes 2\ntap ButtonEdit\nframes 2\n", "back",
         [](Keys& t) {
             EXPECT_TRUE(t.shown("SpinButtonCustom"));
             EXPECT_FALSE(t.exitOpen()) << "back held 9 frames in the editor is one step, not two";
         },
         9},
        {"a league's teams", "tap ButtonEdit\nframes 2\ntap \"League Serie A\"\n", "back",
         [](Keys& t) {
             // Both screens are in scene 1 here. A held key counted twice would go on from the
             // league list to scene 0.
             EXPECT_TRUE(t.shown("League Serie A")) << "one step: the league list, not the wheel screen";
             EXPECT_EQ(t.engine->currentScene(), 1);
         },
         9},
    };
}

TEST_P(KeysInState, DoWhatTheStateCallsFor) {
    // Copied out, because the vector that cases() returns is gone at the end of this statement.
    const KeyCase c = cases()[static_cast<std::size_t>(GetParam())];
    SCOPED_TRACE(std::string(c.key) + " with " + c.state + " open");
    // Sound starts on, so the M rows can see it go to 0. This and the wheel file come before
    // startApp, which has to find them when the app starts.
    setPref("SoundState", 1);
    writeWheel(1, {"79", "81", "84"});  // the custom wheel has teams to spin
    startApp();
    run(c.setUp);
    // One more frame lets the set-up's last line take effect before the key goes down.
    run("frames 1\n");
    press(c.key, c.heldFrames);
    c.expect(*this);
}
// The end of Range is exclusive, which gives the indexes 0 to size minus 1.
INSTANTIATE_TEST_SUITE_P(EachKeyInEachState, KeysInState, ::testing::Range(0, static_cast<int>(cases().size())),
                         [](const ::testing::TestParamInfo<int>& i) {
                             const KeyCase c = cases()[static_cast<std::size_t>(i.param)];
                             // Compares with a default KeyCase instead of a literal 3, so names
                             // follow the struct's default. A row held 6 frames gets " held 6
                             // frames" in its name, which keeps it apart from the row with the
                             // usual press.
                             const std::string held =
                                 c.heldFrames == KeyCase{}.heldFrames ? "" : " held " + std::to_string(c.heldFrames) + " frames";
                             return rztest::caseName(std::string(c.key) + held + " with " + c.state);
                         });

TEST_F(Keys, BackClosesTheAdvertFirstAndTheGatedMoveFollows) {
    // A quarter of a second per frame brings the clock to 95 seconds in about 380 frames; at the
    // default step it would take some 5700.
    startApp("house", 0.25);
    while (engine->clock().time() < 95) engine->runFrame();
    run("tap CustomButtonScenes\nframes 4\n");
    ASSERT_TRUE(shown("HouseInterstitial"));
    // The key stays down for four frames, one second here, long enough for a second reaction to
    // show.
    run("key back down\nframes 4\n");
    EXPECT_FALSE(shown("HouseInterstitial"));
    EXPECT_FALSE(exitOpen()) << "a held back key that closed the advert opens nothing";
    EXPECT_EQ(state().WheelModeScenes, 1) << "the move behind the advert is made";
    // The release has to be seen before the key goes down again, or this would still be the same
    // press.
    run("key back up\nframes 1\nkey back down\nframes 1\n");
    EXPECT_TRUE(exitOpen()) << "the next press, with nothing open, is the exit panel's";
}

TEST_F(Keys, ForceMeterFollowsTheSpinKeyDownAndUp) {
    // With this preference on, holding the key runs the force meter, and the wheel starts on
    // release.
    setPref("AutoRotateState", 1);
    startApp();
    run("key space down\nframes 20\n");
    EXPECT_TRUE(shown("timer")) << "the meter runs while the key is held";
    // The force starts at 20 and gains 7 a frame: after 20 frames it is 20 + 140 = 160.
    EXPECT_FLOAT_EQ(state().spinForce, 20.0f + 7.0f * 20.0f);
    EXPECT_EQ(spinOf("WheelControllerDefault"), 0.0f);
    run("key space up\nframes 1\n");
    EXPECT_FALSE(shown("timer"));
    EXPECT_GT(spinOf("WheelControllerDefault"), 0.0f) << "released: the spin takes the frozen force";
    // Still 160 after the frame of the release; one more step of the meter would have made it 167.
    EXPECT_FLOAT_EQ(state().spinForce, 160.0f);
}

TEST_F(Keys, F11TogglesBackAndTypingMInTheSearchIsText) {
    setPref("SoundState", 1);
    startApp();
    // Two full presses end where they began. That a single press fills the screen is checked by
    // the f11 row of the table.
    press("f11");
    press("f11");
    EXPECT_FALSE(engine->display()->fullscreen());
    run("tap ButtonEdit\nframes 2\ntap inputTeamName\n");
    // Typing a letter brings both a key and a text event. Both are queued in the same frame, so
    // the shortcut has its chance to react while the field has the focus.
    engine->input().queueKey(rz::Key::M, true);
    engine->input().queueText("m");
    engine->input().queueKey(rz::Key::M, false);
    run("frames 1\n");
    EXPECT_EQ(state().soundState, 1) << "a key typed into a field is the field's";
}

struct VeilCase {
    const char* opener;
    const char* popup;
    // In the pixels of the 540 by 960 display: x 270 is the middle, and the share sheet is hit
    // lower down, at y 650.
    rz::Vec2 onPanel;  // a point of its panel, in pixels
};
// GoogleTest finds this by the argument's type and prints the opener instead of the struct's raw
// bytes.
void PrintTo(const VeilCase& c, std::ostream* os) { *os << c.opener; }
class VeilTap : public Keys, public ::testing::WithParamInterface<VeilCase> {};

TEST_P(VeilTap, ATapOnTheDimmedAreaClosesThePopupAndATapOnItsPanelDoesNot) {
    startApp();
    run(std::string("tap ") + GetParam().opener + "\nframes 1\n");
    ASSERT_TRUE(shown(GetParam().popup));
    // Down and up are queued together and handled in a single frame, at exact pixels rather than
    // on a named object.
    auto tapAt = [&](rz::Vec2 p) {
        engine->input().queuePointer({rz::PointerEvent::Kind::Down, p, 0});
        engine->input().queuePointer({rz::PointerEvent::Kind::Up, p, 0});
        engine->runFrame();
    };
    // The panel is tapped first because the tap on the veil closes the popup.
    tapAt(GetParam().onPanel);
    EXPECT_TRUE(shown(GetParam().popup));
    tapAt({12, 12});  // the top left corner: the veil, over the settings button
    EXPECT_FALSE(shown(GetParam().popup));
    // For the background and share popups this shows that the tap did not fall through to the
    // settings button under the veil.
    EXPECT_FALSE(shown("settingPopUp")) << "the tap stops at the veil";
}
// The opener serves as the test's name, so it has to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Popups, VeilTap,
                         ::testing::Values(VeilCase{"ButtonSetting", "settingPopUp", {270, 470}},
                                           VeilCase{"ButtonBackground", "backgroundSetting", {270, 470}},
                                           VeilCase{"ButtonShare", "ShareChooser", {270, 650}}),
                         [](const ::testing::TestParamInfo<VeilCase>& i) { return std::string(i.param.opener); });

}  // namespace
