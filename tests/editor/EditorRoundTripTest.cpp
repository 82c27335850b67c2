// The whole way through the app's registered scenes: from the wheel screen into the editor,
// build slot 2, back to the wheel in custom mode, show slot 2 and spin it; then a new process
// finds the edited wheel on disk.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>

#include "editor/EditorFixture.h"
#include "platform/script/ObjectDump.h"
#include "state/GameState.h"
#include "wheel/slots/ButtonController.h"

namespace {

using Items = std::vector<std::string>;

class EditorRoundTripTest : public rztest::EditorFixture {};

TEST_F(EditorRoundTripTest, EditSlotTwoThenSpinIt) {
    launch();
    run("tap ButtonEdit");
    run("frames 2");
    ASSERT_EQ(engine->currentScene(), 1);
    run("tap SelectGroup");
    run("tap SelectGroup2");
    run("tap \"League Serie A\"");
    run("tap \"Team Inter\"");
    run("tap \"Team Juventus\"");
    run("tap \"Team AS Roma\"");
    run("type inputTeamName real");
    run("tap \"Team Real Madrid\"");
    run("tap DeleteButton");  // Real Madrid, on top
    run("seconds 0.2");
    const Items slot2{"84", "81", "79"};
    EXPECT_EQ(fileOf(2), slot2);

    run("tap ButtonCustomWheel");
    run("frames 2");
    ASSERT_EQ(engine->currentScene(), 0);
    run("tap buttonSave2");
    run("frames 1");
    EXPECT_EQ(state().buttonStateInManual, 2);
    const std::string* before = rz::ObjectDump::textOf(find("textNameClub"));
    EXPECT_TRUE(before == nullptr || before->empty());  // nothing announced yet
    run("tap SpinButtonCustom");
    run("rest WheelControllerCustom 60");
    run("frames 2");
    const std::string* winner = rz::ObjectDump::textOf(find("textNameClub"));
    ASSERT_NE(winner, nullptr);
    EXPECT_TRUE((std::set<std::string>{"AS Roma", "Juventus", "Inter"}).count(*winner)) << *winner;

    launch();  // a new process reads the edited wheel back
    EXPECT_EQ(itemsOf(2), slot2);
}

}  // namespace
