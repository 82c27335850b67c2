// Fight mode on the wheel screen: the "Fight" badge shows while the setting is on, and after
// each removal "Undo" writes the team back where it was, in the wheel and in its file, for a
// few seconds only. Files are read as bytes, as a new process would find them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "CustomWheelFixture.h"
#include "scenes/SceneSetup.h"
#include "state/GameState.h"
#include "state/StartWheel.h"
#include "wheel/custom/FightBar.h"
#include "wheel/screen/WinnerCard.h"

namespace {

using Items = std::vector<std::string>;

class FightUndo : public rztest::CustomWheelTest {
protected:
    std::string bytesOf(const std::string& name) const {
        std::ifstream f(dir.file(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    bool startKept() const { return std::filesystem::exists(dir.file(rz::StartWheel::fileNameOfSlot(1))); }
    // The wheel at rest with slice i of n under the pointer (at 90 degrees), its result found.
    void winSlice(int i, int n) { restAt(90.0f - (static_cast<float>(i) + 0.5f) * 360.0f / static_cast<float>(n)); }
    void flipFightMode() {
        run("tap ButtonSetting\nframes 2\ntap SwitchFightMode\nframes 20\ntap CloseSettingMode\nframes 2\n");
    }
};

TEST_F(FightUndo, TheBadgeShowsWhileFightModeIsOnAndOnlyOnTheCustomWheel) {
    writeWheel(1, {"5", "30", "1"});
    launch();
    EXPECT_FALSE(shown("FightBadge"));
    flipFightMode();
    ASSERT_EQ(state().fightModeState, 1);
    EXPECT_TRUE(shown("FightBadge"));
    EXPECT_EQ(textOf("FightBadge"), "Fight");
    run("tap DefaultButtonScenes\nframes 3\n");
    EXPECT_FALSE(shown("FightBadge")) << "the default wheel has no fight mode";
    run("tap CustomButtonScenes\nframes 3\n");
    EXPECT_TRUE(shown("FightBadge"));
    flipFightMode();
    EXPECT_FALSE(shown("FightBadge"));

    setPref("FightModeState", 1);  // a new process with the setting on shows it from the start
    launch();
    EXPECT_TRUE(shown("FightBadge"));
}

TEST_F(FightUndo, UndoWritesTheTeamBackWhereItWasByteForByte) {
    setPref("FightModeState", 1);
    writeWheel(1, {"5", "30", "1", "12"});
    launch();
    const std::string full = bytesOf("arr1.bin");
    EXPECT_FALSE(shown("FightUndoButton"));
    winSlice(1, 4);
    ASSERT_EQ(fileOf(1), (Items{"5", "1", "12"}));
    EXPECT_TRUE(startKept());
    ASSERT_TRUE(shown("FightUndoButton"));
    ASSERT_TRUE(find("WinnerCard")->get<rz::WinnerCard>()->open());
    run("tap FightUndoButton\nframes 1\n");
    EXPECT_EQ(bytesOf("arr1.bin"), full);
    EXPECT_EQ(state().arr1.items(), (Items{"5", "30", "1", "12"}));
    EXPECT_EQ(labels().size(), 8u) << "four names and four logos again";
    EXPECT_FALSE(startKept()) << "the fight it began has not begun";
    EXPECT_FALSE(shown("FightUndoButton"));
    EXPECT_FALSE(find("WinnerCard")->get<rz::WinnerCard>()->open()) << "no \"Leaves the wheel\" over it";

    // Later in a fight only the last removal is taken back; the fight's start stays.
    winSlice(0, 4);
    const std::string afterFirst = bytesOf("arr1.bin");
    const std::string start = bytesOf(rz::StartWheel::fileNameOfSlot(1));
    EXPECT_EQ(start, full);
    winSlice(2, 3);
    ASSERT_EQ(fileOf(1), (Items{"30", "1"}));
    run("tap FightUndoButton\nframes 1\n");
    EXPECT_EQ(bytesOf("arr1.bin"), afterFirst);
    EXPECT_EQ(bytesOf(rz::StartWheel::fileNameOfSlot(1)), start);
}

TEST_F(FightUndo, UndoOfTheLastTeamClosesTheAddGroupPopup) {
    setPref("FightModeState", 1);
    writeWheel(1, {"5"});
    launch();
    const std::string one = bytesOf("arr1.bin");
    winSlice(0, 1);
    ASSERT_TRUE(fileOf(1).empty());
    ASSERT_TRUE(shown("panelGroupButton"));
    ASSERT_TRUE(shown("FightUndoButton")) << "above the popup";
    run("tap FightUndoButton\nframes 1\n");
    EXPECT_FALSE(shown("panelGroupButton"));
    EXPECT_FALSE(shown("addGroupButton2"));
    EXPECT_FALSE(shown("alertPopup"));
    EXPECT_EQ(bytesOf("arr1.bin"), one);
    EXPECT_EQ(labels().size(), 2u);
}

TEST_F(FightUndo, TheOfferEndsAfterItsTimeOnTheNextSpinOrAnotherWheel) {
    setPref("FightModeState", 1);
    writeWheel(1, {"5", "30", "1", "12", "7", "9"});
    writeWheel(2, {"40"});
    launch();
    winSlice(0, 6);
    const std::string afterRemoval = bytesOf("arr1.bin");
    run("seconds " + std::to_string(rz::FightBar::ShownSeconds - 0.2) + "\n");
    EXPECT_TRUE(shown("FightUndoButton"));
    run("seconds 0.3\n");
    EXPECT_FALSE(shown("FightUndoButton"));
    EXPECT_EQ(bytesOf("arr1.bin"), afterRemoval);

    winSlice(0, 5);
    ASSERT_TRUE(shown("FightUndoButton"));
    run("tap SpinButtonCustom\nframes 1\n");
    EXPECT_FALSE(shown("FightUndoButton")) << "the wheel moved on";

    run("rest WheelControllerCustom 60\nframes 1\n");
    ASSERT_TRUE(shown("FightUndoButton"));
    run("tap buttonSave2\nframes 1\ntap buttonSave1\nframes 1\n");
    EXPECT_FALSE(shown("FightUndoButton")) << "another wheel was shown";
}

// The badge and Undo beside the rim: inside the screen, clear of the disc, for wheels placed as
// the window shapes place them (canvas units from the canvas centre).
TEST(FightBarPlace, TheBoxesStandOutsideTheRimAndInsideTheScreen) {
    struct Case {
        const char* shape;
        rz::Vec2 centre;
        float radius;
        rz::Vec2 screen;
    };
    const Case cases[] = {
        {"a phone upright", {0, -300}, 480, {1080, 2340}},
        {"a wheel as wide as the screen", {0, -200}, 530, {1080, 1920}},
        {"landscape, the wheel at the left edge", {-1100, 0}, 520, {3400, 1100}},
        {"landscape, the wheel beside the column", {-700, 0}, 700, {2900, 1600}},
    };
    const rz::Vec2 size{200, 72};
    for (const Case& c : cases)
        for (int side : {-1, 1}) {
            SCOPED_TRACE(std::string(c.shape) + (side < 0 ? ", left" : ", right"));
            const rz::Vec2 at = rz::FightBar::cornerPlace(c.centre, c.radius, size, side, c.screen);
            EXPECT_GE(at.x - 0.5f * size.x, -0.5f * c.screen.x);
            EXPECT_LE(at.x + 0.5f * size.x, 0.5f * c.screen.x);
            EXPECT_EQ(at.x < c.centre.x, side < 0);
            EXPECT_LE(std::abs(at.x - c.centre.x) + 0.5f * size.x, c.radius + rz::FightBar::Gap + 0.01f)
                << "inside the wheel's square";
            // every point of the box is outside the disc: its nearest point is
            const float nx = std::clamp(c.centre.x, at.x - 0.5f * size.x, at.x + 0.5f * size.x);
            const float ny = std::clamp(c.centre.y, at.y - 0.5f * size.y, at.y + 0.5f * size.y);
            EXPECT_GE(std::hypot(nx - c.centre.x, ny - c.centre.y), c.radius + rz::FightBar::Gap - 0.01f);
            EXPECT_GT(at.y, c.centre.y) << "beside the top half";
            EXPECT_LT(at.y - 0.5f * size.y, c.centre.y + c.radius) << "no higher than the wheel's top";
        }
}

}  // namespace
