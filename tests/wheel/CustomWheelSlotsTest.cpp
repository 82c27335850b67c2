// Choosing the saved wheel: the four slot buttons rebuild the wheel and record the shown
// slot, the empty-wheel alert, the add-group popup closing, the return to slot 1 when custom
// mode comes back, the editor's group selector and the placing of the add-group button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/TeamLookup.h"
#include "CustomWheelFixture.h"
#include "platform/draw/Camera.h"
#include "platform/draw/MeshHolder.h"
#include "platform/draw/SpriteDisplay.h"
#include "platform/draw/TextMesh.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UITextLabel.h"
#include "platform/ui/UiStyle.h"
#include "state/GameState.h"
#include "wheel/custom/SlicePicturePainter.h"
#include "wheel/screen/AddGroup2Position.h"
#include "wheel/screen/ButtonControllerAuto.h"
#include "wheel/screen/EmptyWheelNudge.h"
#include "wheel/screen/UIController.h"
#include "wheel/slots/ButtonController.h"
#include "wheel/slots/ButtonSaveManage.h"
#include "wheel/slots/SelectGroupPanel.h"

namespace {

using rz::ButtonController;

// Shared checks for the slot tests: the highlight is compared together with the recorded slot, and
// names are read as text so that they can be compared across rebuilds.
class CustomWheelSlots : public rztest::CustomWheelTest {
protected:
    rz::Color tintOf(int slot) const {
        return find("buttonSave" + std::to_string(slot))->get<rz::UIImage>()->color();
    }
    // Checks all four buttons and not just the chosen one, so a button left lit from the slot
    // before is caught, and then checks that the recorded slot agrees with the colours.
    void expectHighlighted(int slot) const {
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(tintOf(k), k == slot ? ButtonController::highlightColor : ButtonController::dimColor)
                << "button " << k;
        EXPECT_EQ(state().buttonStateInManual, slot);
    }
    // Returns copies of the texts, not the label objects, because a rebuild replaces those objects
    // while the test still needs the old names.
    std::vector<std::string> shownNames() const {
        std::vector<std::string> out;
        for (auto* c : labels())
            if (c->get<rz::TextMesh>()) out.push_back(nameOf(*c));
        return out;
    }
};

TEST_F(CustomWheelSlots, ASlotButtonRebuildsTheWheelFromItsSavedWheel) {
    writeTeams(1, 5, 1);
    writeTeams(3, 6, 50);
    start();
    expectHighlighted(1);
    // Turns the wheel away from 0 first; otherwise the check below that a rebuild sets the
    // rotation back would prove nothing.
    run("rotate WheelControllerCustom 100\n");
    ASSERT_EQ(pie().childCount(), 10u);
    run("tap buttonSave3\nframes 1\n");
    // Six teams make six names and six logos. Had the five old pairs stayed, the count would be
    // 22.
    ASSERT_EQ(pie().childCount(), 12u) << "the old names and logos are gone";
    ASSERT_EQ(labels().size(), 12u);
    const auto shown3 = shownNames();
    for (int i = 0; i < 6; ++i) EXPECT_NE(shown3[static_cast<std::size_t>(i)].find(rz::TeamLookup::fromNumber(*engine, 50 + i).team->nameTeam), std::string::npos);
    EXPECT_EQ(wheel().localRotation().z, 0.0f);
    EXPECT_EQ(pie().get<rz::MeshHolder>()->subMeshCount(), 6);
    EXPECT_FALSE(shown("alertPopup"));
    expectHighlighted(3);
    // Taken before the second tap, to show that rebuilding the shown slot neither adds, drops nor
    // reorders names.
    const auto names3 = shownNames();

    run("tap buttonSave3\nframes 1\n");  // the shown slot again: built again just the same
    EXPECT_EQ(shownNames(), names3);
    EXPECT_EQ(labels().size(), 12u);
}

TEST_F(CustomWheelSlots, AnEmptySlotShowsAnEmptyDiscWithAddTeams) {
    writeTeams(1, 3, 1);
    startDrawn(rztest::testOptions(dir));
    // a point of the disc clear of the notice's text and button
    const rz::Vec3 onDisc{1.5f, rz::UIController::wheelCentreY - 0.8f, 0};
    EXPECT_FALSE(shown("alertPopup"));
    // Sampled while the three teams are still shown. It serves twice: the empty disc must differ
    // from it, and coming back to slot 1 must give exactly this colour again.
    const rz::Color threeSlices = pixelAt(onDisc);
    run("tap buttonSave2\nframes 2\n");
    EXPECT_TRUE(labels().empty());
    EXPECT_EQ(pie().get<rz::MeshHolder>()->subMeshCount(), 0);
    EXPECT_TRUE(shown("alertPopup"));
    EXPECT_TRUE(shown("EmptyWheelAddTeams"));
    EXPECT_EQ(textOf("alertPopupTitle"), "This wheel is empty");
    expectHighlighted(2);
    // The empty wheel has a picture of its own, the one for 0 teams, so the picture of the last
    // wheel does not stay behind the notice.
    EXPECT_EQ(find("CircleController")->get<rz::SpriteDisplay>()->sprite().key, rz::SlicePicturePainter::key(0));
    const rz::Color empty = pixelAt(onDisc);
    EXPECT_NE(empty, threeSlices) << "not the last wheel's colours";
    EXPECT_NEAR(empty.r, rz::UiStyle::Off.r, 2);
    EXPECT_NEAR(empty.g, rz::UiStyle::Off.g, 2);
    EXPECT_NEAR(empty.b, rz::UiStyle::Off.b, 2);
    run("tap buttonSave1\nframes 2\n");
    EXPECT_FALSE(shown("alertPopup"));
    EXPECT_EQ(labels().size(), 6u);
    EXPECT_EQ(pixelAt(onDisc), threeSlices);
}

TEST_F(CustomWheelSlots, AnEmptyFirstWheelShowsTheEmptyDiscFromTheStart) {
    // No wheel is written beforehand, so slot 1 is empty from the first build and no slot button
    // is tapped.
    start();
    EXPECT_TRUE(shown("alertPopup"));
    EXPECT_TRUE(labels().empty());
    EXPECT_TRUE(state().enableWheelFunction);
    EXPECT_EQ(find("CircleController")->get<rz::SpriteDisplay>()->sprite().key, rz::SlicePicturePainter::key(0));
}

TEST_F(CustomWheelSlots, SpinOnAnEmptyWheelTurnsNothingAndPointsToTheEditor) {
    writeTeams(1, 3, 1);
    setPref("SoundState", 1);
    start();
    run("tap buttonSave2\nframes 1\n");
    rz::UIImage& pencil = *find("ButtonEdit")->get<rz::UIImage>();
    rz::UIImage& addTeams = *find("EmptyWheelAddTeams")->get<rz::UIImage>();
    // The buttons' own colours are noted before the tap, since the tap overwrites them and the end
    // of the glow has to bring them back.
    const rz::Color pencilOwn = pencil.color(), addOwn = addTeams.color();
    EXPECT_FALSE(shown("alertPopupHint"));
    // No frame is run after this tap, so the hint and both accent colours must be set by the tap
    // itself.
    run("tap SpinButtonCustom\n");
    EXPECT_TRUE(shown("alertPopupHint"));
    EXPECT_EQ(textOf("alertPopupHint"), "Add teams first: tap Add teams or \u270E");
    EXPECT_EQ(pencil.color(), rz::UiStyle::Accent);
    EXPECT_EQ(addTeams.color(), rz::UiStyle::Accent);
    run("frames 30\n");
    EXPECT_EQ(body().angularVelocity(), 0.0f) << "an empty wheel does not spin";
    // Together with the 30 frames already run, this goes past the whole length of the glow.
    run("seconds " + std::to_string(rz::EmptyWheelNudge::GlowSeconds) + "\n");
    EXPECT_EQ(pencil.color(), pencilOwn);
    EXPECT_EQ(addTeams.color(), addOwn);
    EXPECT_TRUE(shown("alertPopupHint")) << "the hint stays while the wheel is empty";

    // a wheel with teams spins as ever, and the hint has gone with the notice
    run("tap buttonSave1\nframes 1\ntap SpinButtonCustom\nframes 10\n");
    // Shows that the refused spin left nothing blocked: the next one, on a wheel with teams, turns
    // as usual.
    EXPECT_NE(body().angularVelocity(), 0.0f);
    EXPECT_FALSE(shown("alertPopupHint"));
    EXPECT_EQ(pencil.color(), pencilOwn);
}

TEST_F(CustomWheelSlots, AnySlotTapClosesTheAddGroupPopup) {
    // Only slot 1 has teams, so the loop covers a tap that builds a wheel as well as taps on empty
    // slots.
    writeTeams(1, 5);
    start();
    for (int slot = 1; slot <= 4; ++slot) {
        // The popup is opened anew in each round because the tap before closed it.
        state().registered.uiController->OpenAddGroupButton();
        run("frames 1\n");
        ASSERT_TRUE(shown("addGroupButton2"));
        run("tap buttonSave" + std::to_string(slot) + "\nframes 1\n");
        EXPECT_FALSE(shown("addGroupButton2")) << "slot " << slot;
        EXPECT_FALSE(shown("panelGroupButton")) << "slot " << slot;
    }
}

TEST_F(CustomWheelSlots, BackInCustomModeTheWheelShowsSlotOneAgainLikeTheHighlight) {
    writeTeams(1, 5, 10);
    // Slot 4 differs from slot 1 both in its number of teams and in its names, so a wheel left
    // over from it cannot be mistaken for slot 1's.
    writeTeams(4, 7, 80);
    rz::EngineOptions o = rztest::testOptions(dir);
    o.ads = "none";
    start(o);
    const auto names1 = shownNames();
    run("tap buttonSave4\nframes 1\n");
    ASSERT_EQ(state().buttonStateInManual, 4);
    run("tap DefaultButtonScenes\nframes 3\n");
    ASSERT_FALSE(shown("WheelControllerCustom"));
    run("tap CustomButtonScenes\nframes 3\n");
    ASSERT_TRUE(shown("WheelControllerCustom"));
    expectHighlighted(1);
    EXPECT_EQ(shownNames(), names1) << "the wheel shown is the saved wheel the result test reads";
    restAt(20);  // the pointer at 70 of the wheel: slice 0 of five (0 .. 72), team 10 of saved wheel 1
    // On slot 4's wheel of seven, 70 would lie in slice 1 (51.4 .. 102.9) and give team 81, so
    // this result also proves which wheel is being read.
    EXPECT_EQ(textOf("textNameClub"), rz::TeamLookup::fromNumber(*engine, 10).team->nameTeam);
}

TEST(SelectGroupPanel, AChoiceHidesThePanelLabelsTheButtonAndRecordsTheSlot) {
    rztest::TempDir dir;
    // A bare engine without the wheel scene: the panel needs just its own object and the button's
    // label here. The choice labels are not set, so opening has to work without them.
    rz::Engine engine{rztest::testOptions(dir)};
    rz::SceneObject& label = engine.createObject("groupButtonText");
    label.add<rz::UITextLabel>();
    rz::SceneObject& panel = engine.createObject("SelectGroupPanel");
    auto& select = panel.add<rz::SelectGroupPanel>();
    select.groupButtonText = &label;
    // Pairs each choice method with the slot it must record. Consecutive rows have different
    // slots, so a value left from the row before cannot pass.
    struct Row { void (rz::SelectGroupPanel::*op)(); int slot; };
    for (Row r : {Row{&rz::SelectGroupPanel::SelectGroup4, 4}, Row{&rz::SelectGroupPanel::SelectGroup2, 2},
                  Row{&rz::SelectGroupPanel::SelectGroup1, 1}, Row{&rz::SelectGroupPanel::SelectGroup3, 3}}) {
        // Each choice hides the panel, so it is opened again before the next one.
        select.SelectGroup();
        EXPECT_TRUE(panel.activeSelf());
        (select.*r.op)();
        EXPECT_FALSE(panel.activeSelf());
        EXPECT_EQ(label.get<rz::UITextLabel>()->text(), "Wheel " + std::to_string(r.slot));
        EXPECT_EQ(rz::GameState::of(engine).selectedGroup, r.slot);
        EXPECT_EQ(rz::GameState::of(engine).lastEdited, r.slot);
    }
}

TEST(SelectGroupPanel, EachChoiceCountsItsWheelsTeamsWhenThePanelOpens) {
    rztest::TempDir dir;
    rz::Engine engine{rztest::testOptions(dir)};
    auto& select = engine.createObject("SelectGroupPanel").add<rz::SelectGroupPanel>();
    // The labels count from 0 and the wheels from 1: label 2 belongs to wheel 3.
    for (std::size_t k = 0; k < 4; ++k)
        select.choiceLabels[k] = &engine.createObject("choice" + std::to_string(k)).add<rz::UITextLabel>();
    rz::GameState& state = rz::GameState::of(engine);
    // The four lists cover the wordings: one team in the singular, none as "empty", several in the
    // plural, and 1000 written without a separator. The counts are of entries, so the same team
    // 1000 times counts 1000.
    state.arr1.Add("5");
    for (const char* n : {"79", "81", "84"}) state.arr3.Add(n);
    for (int i = 0; i < 1000; ++i) state.arr4.Add("7");
    select.SelectGroup();
    const std::vector<std::string> want{"Wheel 1 \u00B7 1 team", "Wheel 2 \u00B7 empty", "Wheel 3 \u00B7 3 teams",
                                        "Wheel 4 \u00B7 1000 teams"};
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(select.choiceLabels[k]->text(), want[k]);
    // the counts are those of the moment it opens
    state.arr3.Clear();
    // Choosing a wheel closes the panel, which makes the next call a real second opening that has
    // to count again.
    select.SelectGroup1();
    select.SelectGroup();
    EXPECT_EQ(select.choiceLabels[2]->text(), "Wheel 3 \u00B7 empty");
}

TEST(AddGroup2Position, TheButtonSitsOverTheWheelsCentre) {
    rztest::TempDir dir;
    rz::EngineOptions o = rztest::testOptions(dir);
    o.width = 1080;
    o.height = 1920;
    rz::Engine engine{o};
    rz::SceneObject& cam = engine.createObject("Main Camera");
    rz::Camera& camera = cam.add<rz::Camera>();
    rz::SceneObject& wheel = engine.createObject("wheel");
    // Worked through: (1 + 5) / 10 is 0.6 of the view's height, which is 0.1 above the middle, and
    // 0.1 * 1920 gives the 192 expected below.
    wheel.setLocalPosition({0, 1.0f, 0});  // viewport (0.5, 0.6) on a 10-unit high view
    rz::SceneObject& canvas = engine.createObject("Canvas");
    canvas.add<rz::Canvas>();
    rz::SceneObject& button = engine.createObject("addGroupButton2", &canvas);
    button.add<rz::UIRect>();
    auto& place = button.add<rz::AddGroup2Position>();
    place.wheelController = &wheel;
    place.canvas = &canvas;
    place.cam = &camera;
    engine.runFrame();
    EXPECT_NEAR(button.get<rz::UIRect>()->anchoredPosition().x, 0, 1e-3);
    EXPECT_NEAR(button.get<rz::UIRect>()->anchoredPosition().y, 192, 1e-2);
    // shown again after the wheel moved: placed again
    button.setActive(false);
    wheel.setLocalPosition({0, -1.67f, 0});
    // No frame is run between this and the check, so the placing must happen as the button becomes
    // active. At -1.67 the wheel is at 0.333 of the height, which gives about -320.6.
    button.setActive(true);
    EXPECT_NEAR(button.get<rz::UIRect>()->anchoredPosition().y, (3.33f / 10 - 0.5f) * 1920, 0.5f);
}

}  // namespace

namespace {

// Works on two bare images, without the wheel scene, and compares with the same two colours as the
// slot buttons.
TEST(ButtonControllerAuto, OneOfThePairIsHighlightedTheOtherDim) {
    rztest::TempDir dir;
    rz::Engine engine{rztest::testOptions(dir)};
    rz::SceneObject& a = engine.createObject("button1");
    rz::SceneObject& b = engine.createObject("button2");
    a.add<rz::UIImage>();
    b.add<rz::UIImage>();
    auto& pair = engine.createObject("pair").add<rz::ButtonControllerAuto>();
    pair.button1 = &a;
    pair.button2 = &b;
    engine.runFrame();  // the first frame highlights the first
    EXPECT_EQ(a.get<rz::UIImage>()->color(), ButtonController::highlightColor);
    EXPECT_EQ(b.get<rz::UIImage>()->color(), ButtonController::dimColor);
    // The colours must swap within the call, as no frame follows it.
    pair.HighLightButton2();
    EXPECT_EQ(a.get<rz::UIImage>()->color(), ButtonController::dimColor);
    EXPECT_EQ(b.get<rz::UIImage>()->color(), ButtonController::highlightColor);
    // The slot buttons record their choice in this field, so the pair must leave it at its
    // starting 0.
    EXPECT_EQ(rz::GameState::of(engine).buttonStateInManual, 0) << "the pair keeps no state";
}

}  // namespace
