// Spinning the custom wheel through the wheel scene: the spin button, rest and result, the
// rest-angle cases of the result check, fight-mode removal and its file, elements that
// cannot be shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/TeamLookup.h"
#include "CustomWheelFixture.h"
#include "platform/audio/SoundManager.h"
#include "platform/draw/SpriteDisplay.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UITextLabel.h"
#include "state/GameState.h"
#include "wheel/custom/CircleController.h"
#include "wheel/custom/SlicePicturePainter.h"
#include "wheel/custom/SliceTest.h"
#include "wheel/screen/WheelSounds.h"
#include "wheel/slots/ButtonController.h"

namespace {

class CustomWheelSpin : public rztest::CustomWheelTest {
protected:
    std::string nameOf(int number) {
        auto r = rz::TeamLookup::fromNumber(*engine, number);
        return r.isTeam() ? r.team->nameTeam : "<none>";
    }
    int names() const { return static_cast<int>(labels().size() / 2); }
    std::vector<unsigned char> bytesOf(int slot) {
        rz::Files files(dir.path());
        return files.read(rz::SavedWheelFile::fileNameOfSlot(slot), 1 << 20).bytes;
    }
    std::size_t wins() const { return engine->sound().count(rz::WheelSounds::WinName); }
};

TEST_F(CustomWheelSpin, ASpinComesToRestAndAnnouncesTheTeamUnderThePointer) {
    setPref("SoundState", 1);
    writeTeams(1, 7, 60);
    start();
    EXPECT_EQ(textOf("SpinTextWheelScene"), "Spin");
    run("tap SpinButtonCustom\n");
    const float w = body().angularVelocity();
    EXPECT_GT(w, 0);
    EXPECT_TRUE(controller().getResultFlag);
    run("frames 1\n");
    EXPECT_EQ(textOf("SpinTextWheelScene"), "Spinning");
    // a tap while the wheel turns forward adds nothing
    run("tap SpinButtonCustom\n");
    EXPECT_LE(body().angularVelocity(), w);
    run("rest WheelControllerCustom 60\nframes 1\n");
    float g = std::fmod(wheel().worldRotationZ(), 360.0f);
    int winner = -1;
    for (int i = 0; i < 7; ++i)
        if (rz::SliceTest::underPointer(g, i, 7)) winner = i;
    ASSERT_GE(winner, 0) << "rest at " << g;
    EXPECT_EQ(textOf("textNameClub"), nameOf(60 + winner));
    EXPECT_EQ(find("imageResult")->get<rz::SpriteDisplay>()->sprite(),
              rz::TeamLookup::fromNumber(*engine, 60 + winner).team->imageTeam);
    EXPECT_EQ(textOf("SpinTextWheelScene"), "Spin");
    EXPECT_FALSE(controller().getResultFlag);
    EXPECT_EQ(wins(), 1u);
    run("frames 30\n");
    EXPECT_EQ(wins(), 1u) << "one result per spin";
    EXPECT_EQ(fileOf(1).size(), 7u) << "fight mode is off";
}

TEST_F(CustomWheelSpin, RestAnglesGiveTheSliceThatSpansThePointer) {
    struct Row { int teams; float g; int winner; };
    const Row rows[] = {
        {3, 10, 0}, {3, 300, 1}, {2, 120, 1}, {1, 77.7f, 0}, {1, 300, 0},
        {4, 0, 1},       // a border on the pointer: the slice that starts there
        {7, 38.8f, 0},   // the pointer at 51.2 of the wheel: short of the border at 51.43
        {7, 38.4f, 1},   // at 51.6: past it
        {2, 120.37f, 1}, // the slice across 0 degrees at a rest angle between whole degrees
        {6, 0, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("teams " + std::to_string(r.teams) + ", rest at " + std::to_string(r.g));
        writeTeams(1, r.teams, 200);
        start();
        restAt(r.g);
        EXPECT_EQ(textOf("textNameClub"), nameOf(200 + r.winner));
        EXPECT_FALSE(controller().getResultFlag);
    }
}

// Rests where the pointer stands between a slice's exact border and the whole degree below it:
// the sector, name and logo there are the exact slice's, and so is the team announced.
TEST_F(CustomWheelSpin, RestsJustShortOfAnExactBorderAnnounceTheSliceTheyStandOn) {
    struct Row { int teams; float g; int winner; };
    const Row rows[] = {
        {7, 295.85f, 2},    // pointer at 154.15; the border lies at 154.29
        {13, 173.5f, 9},    // pointer at 276.5; border at 276.92
        {150, 87.8f, 0},    // pointer at 2.2; border at 2.4
        {150, 286.9f, 67},  // pointer at 163.1; border at 163.2
        {436, 89.587f, 0},  // the middle of slice 0 (0 .. 0.83)
        {436, 202.6f, 299}, // pointer at 247.4; border at 247.71
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("teams " + std::to_string(r.teams) + ", rest at " + std::to_string(r.g));
        writeTeams(1, r.teams, 1);
        start();
        restAt(r.g);
        EXPECT_EQ(textOf("textNameClub"), nameOf(1 + r.winner));
    }
}

TEST_F(CustomWheelSpin, FightModeTakesTheWinnerOffTheSlotAndItsFile) {
    setPref("FightModeState", 1);
    writeTeams(1, 5);
    writeWheel(3, {"12", "40", "7"});
    start();
    run("tap buttonSave3\nframes 1\n");
    ASSERT_EQ(state().buttonStateInManual, 3);
    restAt(270);  // slice 1 (120 .. 240) under the pointer
    EXPECT_EQ(textOf("textNameClub"), nameOf(40));
    EXPECT_EQ(fileOf(3), (std::vector<std::string>{"12", "7"}));
    EXPECT_EQ(state().arr3.items(), (std::vector<std::string>{"12", "7"}));
    EXPECT_EQ(wheel().localRotation().z, 0.0f);
    run("frames 1\n");
    EXPECT_EQ(names(), 2);
    EXPECT_EQ(find("CircleController")->get<rz::SpriteDisplay>()->sprite().key, rz::SlicePicturePainter::key(2));
    EXPECT_NEAR(body().rotation(), 0.0f, 1e-4);
    EXPECT_FALSE(shown("alertPopup"));
    EXPECT_EQ(fileOf(1).size(), 5u);
}

TEST_F(CustomWheelSpin, TheLastTeamLeavingOpensTheAddGroupPopupAndEmptiesTheFile) {
    setPref("FightModeState", 1);
    writeWheel(2, {"5"});
    start();
    run("tap buttonSave2\nframes 1\n");
    EXPECT_FALSE(shown("addGroupButton2"));
    restAt(123);
    EXPECT_EQ(textOf("textNameClub"), nameOf(5));
    EXPECT_TRUE(fileOf(2).empty());
    run("frames 1\n");
    EXPECT_EQ(names(), 0);
    EXPECT_TRUE(shown("addGroupButton2"));
    EXPECT_TRUE(shown("panelGroupButton"));
    EXPECT_FALSE(shown("alertPopup"));
    // the popup's button sits over the wheel's centre: 1.67 below the middle of a 10-unit view
    const rz::Vec2 at = find("addGroupButton2")->get<rz::UIRect>()->anchoredPosition();
    EXPECT_NEAR(at.x, 0, 1e-3);
    EXPECT_NEAR(at.y, (3.33f / 10.0f - 0.5f) * 1920.0f, 0.5f);
}

TEST_F(CustomWheelSpin, ATeamThatIsOnTheWheelTwiceLeavesByItsFirstEntry) {
    setPref("FightModeState", 1);
    writeWheel(1, {"5", "9", "5"});
    start();
    restAt(150);  // slice 2 (240 .. 360): the second 5
    EXPECT_EQ(fileOf(1), (std::vector<std::string>{"9", "5"}));
}

TEST_F(CustomWheelSpin, WithoutFightModeSpinsNeverTouchTheSavedWheel) {
    writeTeams(4, 9, 300);
    start();
    run("tap buttonSave4\nframes 1\n");
    const auto before = bytesOf(4);
    for (int s = 0; s < 3; ++s) run("tap SpinButtonCustom\nrest WheelControllerCustom 60\nframes 2\n");
    EXPECT_NE(textOf("textNameClub"), "");
    EXPECT_EQ(bytesOf(4), before);
    EXPECT_EQ(state().arr4.size(), 9u);
    EXPECT_EQ(names(), 9);
}

TEST_F(CustomWheelSpin, AnElementThatCannotBeShownEndsItsSpinQuietlyAndLeavesTheWheelAlone) {
    for (const char* bad : {"abc", "0", "-4", ""}) {
        SCOPED_TRACE(std::string("element \"") + bad + "\"");
        setPref("SoundState", 1);
        setPref("FightModeState", 1);
        writeWheel(1, {"3", "7", bad});
        start();
        const auto before = bytesOf(1);
        restAt(150);  // slice 2, the bad element
        run("frames 10\n");
        EXPECT_EQ(wins(), 0u);
        EXPECT_FALSE(controller().getResultFlag);
        EXPECT_EQ(textOf("textNameClub"), "");
        EXPECT_EQ(bytesOf(1), before);
        EXPECT_EQ(state().arr1.size(), 3u);
        // the check is not stuck: the next rest on another slice announces and removes it
        restAt(30);  // slice 0
        EXPECT_EQ(textOf("textNameClub"), nameOf(3));
        EXPECT_EQ(wins(), 1u);
        EXPECT_EQ(fileOf(1), (std::vector<std::string>{"7", bad}));
    }
}

TEST_F(CustomWheelSpin, ANumberWithoutATeamIsRemovedButShowsNothing) {
    setPref("FightModeState", 1);
    writeWheel(1, {"3", "999"});
    start();
    restAt(300);  // slice 0 (0 .. 180)
    EXPECT_EQ(textOf("textNameClub"), nameOf(3));
    restAt(120);  // the wheel now holds 999 alone, which wins at any angle
    EXPECT_EQ(textOf("textNameClub"), nameOf(3)) << "the previous result stays";
    EXPECT_TRUE(fileOf(1).empty());
}

}  // namespace
