// The whole way through the app's registered scenes: from the wheel screen into the editor,
// build slot 2, back to the wheel in custom mode, show slot 2 and spin it; then a new process
// finds the edited wheel on disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>

#include "editor/EditorFixture.h"
#include "catalogue/TeamLookup.h"
#include "platform/draw/TextMesh.h"
#include "platform/script/ObjectDump.h"
#include "platform/ui/UIImage.h"
#include "state/GameState.h"
#include "wheel/slots/ButtonController.h"

namespace {

using Items = std::vector<std::string>;

class EditorRoundTripTest : public rztest::EditorFixture {
protected:
    // The names on the custom wheel's slices, in slice order, each as one line.
    std::vector<std::string> wheelNames() {
        std::vector<std::string> out;
        for (rz::SceneObject* c : find("pieChartCtrl").children())
            if (!c->removalPending())
                if (const auto* t = c->getInChildren<rz::TextMesh>()) {
                    std::string name = t->text();
                    std::replace(name.begin(), name.end(), '\n', ' ');
                    out.push_back(name);
                }
        return out;
    }
    // The wheel screen shows slot k: recorded, highlighted, and its saved wheel's teams drawn.
    void expectWheelShown(int k, const std::vector<std::string>& names) {
        EXPECT_EQ(engine->currentScene(), 0);
        EXPECT_EQ(state().buttonStateInManual, k);
        EXPECT_EQ(find("buttonSave" + std::to_string(k)).get<rz::UIImage>()->color(),
                  rz::ButtonController::highlightColor);
        EXPECT_EQ(wheelNames(), names);
    }
    void toEditor() {
        run("tap ButtonEdit");
        run("frames 2");
        ASSERT_EQ(engine->currentScene(), 1);
    }
};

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

TEST_F(EditorRoundTripTest, ThePencilEditsTheWheelShownAndSpinReturnsToTheWheelEdited) {
    saveBeforeStart(1, {"10"});
    saveBeforeStart(2, {"81", "84"});
    launch();
    run("tap CustomButtonScenes");
    run("frames 3");
    run("tap buttonSave2");
    run("frames 1");
    toEditor();
    EXPECT_EQ(state().selectedGroup, 2);
    EXPECT_EQ(labelOf(find("SelectGroup"), "groupButtonText"), "Wheel 2");
    EXPECT_EQ(numbers(rz::PanelRight::ObjectName), (Items{"81", "84"}));
    run("tap \"League Serie A\"");
    run("tap \"Team Inter\"");
    EXPECT_EQ(fileOf(2), (Items{"79", "81", "84"}));
    EXPECT_EQ(fileOf(1), (Items{"10"}));

    run("tap ButtonCustomWheel");
    run("frames 3");
    expectWheelShown(2, {"Inter", "Juventus", "AS Roma"});

    // From default mode the pencil opens the wheel edited last; Spin › shows the one edited then.
    run("tap DefaultButtonScenes");
    run("frames 3");
    toEditor();
    EXPECT_EQ(state().selectedGroup, 2);
    EXPECT_EQ(numbers(rz::PanelRight::ObjectName), (Items{"79", "81", "84"}));
    run("tap SelectGroup");
    run("tap SelectGroup1");
    run("tap ButtonCustomWheel");
    run("frames 3");
    expectWheelShown(1, {rz::TeamLookup::fromNumber(*engine, 10).team->nameTeam});
}

TEST_F(EditorRoundTripTest, AddTeamsOnAnEmptyWheelOpensTheEditorOnIt) {
    saveBeforeStart(1, {"10"});
    launch();
    run("tap CustomButtonScenes");
    run("frames 3");
    run("tap buttonSave3");
    run("frames 1");
    run("tap EmptyWheelAddTeams");
    run("frames 2");
    ASSERT_EQ(engine->currentScene(), 1);
    EXPECT_EQ(state().selectedGroup, 3);
    EXPECT_EQ(labelOf(find("SelectGroup"), "groupButtonText"), "Wheel 3");
    EXPECT_TRUE(numbers(rz::PanelRight::ObjectName).empty());
    run("tap \"League Serie A\"");
    run("tap \"Team Inter\"");
    EXPECT_EQ(fileOf(3), (Items{"79"}));
    run("tap ButtonCustomWheel");
    run("frames 3");
    expectWheelShown(3, {"Inter"});
    EXPECT_FALSE(find("alertPopup").shownInHierarchy());
}

}  // namespace
