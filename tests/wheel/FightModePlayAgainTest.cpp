// Fight mode keeps the wheel it started from: down to the last team, "Play again" in the
// add-group popup brings the whole wheel back, on screen and on disk; an edit of the slot in
// the editor makes the edited wheel the next start. Files are read back as a new process
// would find them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CustomWheelFixture.h"
#include "scenes/SceneSetup.h"
#include "shell/AdsManager.h"
#include "state/GameState.h"
#include "state/StartWheel.h"

namespace {

using Items = std::vector<std::string>;

class FightModePlayAgain : public rztest::CustomWheelTest {
protected:
    // The app as it ships (the real editor too), in custom mode with fight mode on.
    void launch() {
        engine.reset();
        rz::EngineOptions o = rztest::testOptions(dir);
        o.ads = "none";
        o.locale = "en_US";
        engine = std::make_unique<rz::Engine>(o);
        registerScenes(*engine);
        state().WheelModeScenes = 1;
        engine->loadSceneNow(0);
        engine->runFrames(2);
    }
    // Spins end with the first slice under the pointer until the wheel is empty.
    void fightToTheEnd() {
        while (!state().arr1.empty()) {
            const std::size_t before = state().arr1.size();
            restAt(10);
            run("frames 1\n");
            ASSERT_EQ(state().arr1.size(), before - 1);
        }
    }
    bool startKept() const { return std::filesystem::exists(dir.file(rz::StartWheel::fileNameOfSlot(1))); }
    int names() const { return static_cast<int>(labels().size() / 2); }
};

TEST_F(FightModePlayAgain, DownToTheLastTeamThenPlayAgainBringsTheWholeWheelBack) {
    setPref("FightModeState", 1);
    writeWheel(1, {"5", "30", "1"});
    writeWheel(2, {"12"});
    launch();
    EXPECT_FALSE(startKept());
    restAt(10);
    EXPECT_EQ(fileOf(1), (Items{"30", "1"}));
    EXPECT_TRUE(startKept()) << "kept at the first winner";
    fightToTheEnd();
    EXPECT_TRUE(fileOf(1).empty());
    EXPECT_TRUE(shown("panelGroupButton"));
    EXPECT_TRUE(shown("addGroupButton2"));
    ASSERT_TRUE(shown("RestoreWheelButton"));
    EXPECT_EQ(textOf("RestoreWheelButton"), "Play again");

    run("tap RestoreWheelButton\nframes 1\n");
    EXPECT_FALSE(shown("panelGroupButton"));
    EXPECT_FALSE(shown("RestoreWheelButton"));
    EXPECT_FALSE(shown("alertPopup"));
    EXPECT_EQ(state().arr1.items(), (Items{"5", "30", "1"}));
    EXPECT_EQ(names(), 3);
    EXPECT_NEAR(body().rotation(), 0.0f, 1e-4);
    EXPECT_EQ(fileOf(2), (Items{"12"}));

    // A new process finds the whole wheel, and the next fight can end in Play again too.
    launch();
    EXPECT_EQ(state().arr1.items(), (Items{"5", "30", "1"}));
    EXPECT_EQ(names(), 3);
    fightToTheEnd();
    ASSERT_TRUE(shown("RestoreWheelButton"));
    run("tap RestoreWheelButton\nframes 1\n");
    EXPECT_EQ(fileOf(1), (Items{"5", "30", "1"}));
}

TEST_F(FightModePlayAgain, AnEditInTheEditorMakesTheEditedWheelTheNextStart) {
    setPref("FightModeState", 1);
    writeWheel(1, {"5", "30", "1"});
    launch();
    restAt(10);  // 5 leaves
    EXPECT_TRUE(startKept());
    run("tap ButtonEdit\nframes 2\n");
    ASSERT_EQ(engine->currentScene(), 1);
    run("tap \"League Premier League\"\ntap \"Team Everton\"\n");
    EXPECT_EQ(fileOf(1), (Items{"8", "30", "1"}));
    EXPECT_FALSE(startKept()) << "the edit ends the kept start";
    run("tap ButtonCustomWheel\nframes 2\n");
    ASSERT_EQ(engine->currentScene(), 0);
    fightToTheEnd();
    ASSERT_TRUE(shown("RestoreWheelButton"));
    run("tap RestoreWheelButton\nframes 1\n");
    EXPECT_EQ(state().arr1.items(), (Items{"8", "30", "1"}));
    launch();
    EXPECT_EQ(state().arr1.items(), (Items{"8", "30", "1"}));
}

TEST_F(FightModePlayAgain, WithoutAKeptStartThePopupOffersOnlyTheEditor) {
    setPref("FightModeState", 1);
    writeWheel(1, {"5"});
    launch();
    engine->files().faults().failAt = rz::FileFaults::Stage::Create;
    engine->files().faults().remaining = 1;  // the start cannot be kept; the slot is saved
    restAt(10);
    run("frames 1\n");
    EXPECT_TRUE(fileOf(1).empty());
    EXPECT_FALSE(startKept());
    EXPECT_TRUE(shown("addGroupButton2"));
    EXPECT_FALSE(shown("RestoreWheelButton"));
    EXPECT_TRUE(engine->log().contains("was not kept"));
}

}  // namespace
