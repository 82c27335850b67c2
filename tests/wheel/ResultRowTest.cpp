// The result row belongs to the wheel it came from: a change of wheel (clubs or nations, another
// saved wheel) or of mode clears the winner's name and picture, and the hint comes back.
#include <gtest/gtest.h>

#include <string>

#include "wheel/CustomWheelFixture.h"

namespace {

struct RowCase {
    const char* name;
    const char* spin;    // script lines that show a result
    const char* label;   // the row's name label
    const char* hint;    // the row's hint
    const char* change;  // script lines that change the wheel or mode
};
class ResultRow : public rztest::CustomWheelTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(ResultRow, AChangeOfWheelOrModeClearsTheWinner) {
    const RowCase& c = GetParam();
    writeTeams(1, 5, 40);
    writeTeams(2, 3, 80);
    start();
    run(std::string(c.spin) + "frames 2\n");
    ASSERT_FALSE(textOf(c.label).empty()) << "a winner in the row";
    ASSERT_FALSE(shown(c.hint));
    run(std::string(c.change) + "frames 2\n");
    EXPECT_EQ(textOf(c.label), "") << "no winner of another wheel";
    EXPECT_TRUE(shown(c.hint) || !shown(c.label)) << "the hint is back where the row is shown";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ResultRow,
    ::testing::Values(
        RowCase{"ClubsThenNations", "tap DefaultButtonScenes\nframes 2\ntap SpinButtonDefault\nrest WheelControllerDefault 30\n",
                "textResult", "ResultHintDefault", "tap ButtonNation\n"},
        RowCase{"Wheel1ThenWheel2", "tap SpinButtonCustom\nrest WheelControllerCustom 30\n", "textNameClub",
                "ResultHintCustom", "tap buttonSave2\n"},
        RowCase{"CustomThenDefaultAndBack", "tap SpinButtonCustom\nrest WheelControllerCustom 30\n", "textNameClub",
                "ResultHintCustom", "tap DefaultButtonScenes\nframes 2\ntap CustomButtonScenes\n"},
        RowCase{"DefaultThenCustomAndBack",
                "tap DefaultButtonScenes\nframes 2\ntap SpinButtonDefault\nrest WheelControllerDefault 30\n", "textResult",
                "ResultHintDefault", "tap CustomButtonScenes\nframes 2\ntap DefaultButtonScenes\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The same wheel again keeps its winner: a spin's result stays until the wheel changes.
class ResultRowStays : public rztest::CustomWheelTest {};
TEST_F(ResultRowStays, TheWinnerStaysWhileTheWheelStays) {
    writeTeams(1, 5, 40);
    start();
    run("tap SpinButtonCustom\nrest WheelControllerCustom 30\nframes 2\n");
    const std::string winner = textOf("textNameClub");
    ASSERT_FALSE(winner.empty());
    run("tap buttonSave1\nframes 5\n");
    EXPECT_EQ(textOf("textNameClub"), winner);
}

}  // namespace

namespace {

// The app remembers where it was left: custom mode and the saved wheel shown come back at the
// next start (the default mode too), under a key of their own.
struct LeftOn {
    const char* name;
    const char* script;  // what the user did before leaving
    int mode;            // what the next start shows
    int slot;
};
class Relaunch : public rztest::CustomWheelTest, public ::testing::WithParamInterface<LeftOn> {};

TEST_P(Relaunch, OpensOnTheWheelItWasLeftOn) {
    const LeftOn& c = GetParam();
    writeTeams(1, 5, 40);
    writeTeams(3, 3, 80);
    start();
    run(std::string(c.script) + "frames 2\n");
    // a new process on the same data directory, in the mode a fresh process starts in
    engine.reset();
    engine = rztest::startWheelScene(rztest::testOptions(dir), 0);
    run("frames 3\n");
    EXPECT_EQ(state().WheelModeScenes, c.mode);
    EXPECT_EQ(shown("SpinButtonCustom"), c.mode == 1);
    if (c.mode == 1) {
        EXPECT_EQ(state().buttonStateInManual, c.slot);
        EXPECT_EQ(labels().size() / 2, c.slot == 3 ? 3u : 5u) << "the remembered wheel's teams are on the pie";
    }
}
INSTANTIATE_TEST_SUITE_P(
    LeftOnWheels, Relaunch,
    ::testing::Values(LeftOn{"CustomWheel3", "tap buttonSave3\n", 1, 3},
                      LeftOn{"CustomWheel1", "tap buttonSave3\nframes 2\ntap buttonSave1\n", 1, 1},
                      LeftOn{"DefaultMode", "tap DefaultButtonScenes\n", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
