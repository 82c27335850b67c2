// What the custom wheel scene costs to show: a frame is drawn only when something changed
// (at rest nothing is drawn, input and spinning draw), and a slot switch draws the new wheel
// into its cached picture once, without the old wheel's names and logos.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "CustomWheelFixture.h"
#include "platform/backend/App.h"
#include "platform/backend/HeadlessDisplay.h"
#include "platform/backend/Renderer.h"
#include "platform/draw/TextureCache.h"
#include "platform/input/Input.h"
#include "platform/ui/ButtonControl.h"
#include "platform/ui/Canvas.h"
#include "platform/input/PointerTarget.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UiStyle.h"
#include "state/GameState.h"
#include "wheel/slots/ButtonController.h"

namespace {

class CustomWheelDrawing : public rztest::CustomWheelTest {
protected:
    // The app in custom mode with the headless display, as the binary starts it.
    void start() {
        engine.reset();
        engine = std::make_unique<rz::Engine>(rztest::testOptions(dir));
        rz::App::attachDisplay(*engine);
        engine->registerScene(0, buildWheelScene);
        state().WheelModeScenes = 1;
        engine->loadSceneNow(0);
        engine->runFrame();
    }
    rz::Renderer& renderer() const { return dynamic_cast<rz::HeadlessDisplay&>(*engine->display()).renderer(); }
    std::uint64_t drawn() const { return renderer().framesDrawn(); }
    // Runs n frames; the cached-group pictures made in them.
    int groupsRedrawnIn(int n) {
        int made = 0;
        for (int i = 0; i < n; ++i) {
            engine->runFrame();
            made += renderer().stats().groupsRedrawn;
        }
        return made;
    }
};

TEST_F(CustomWheelDrawing, AtRestNoFrameIsDrawnAndInputOrASpinDrawsAgain) {
    writeTeams(1, 24);
    start();
    run("frames 180\n");  // the house banner has arrived: a change, drawn
    const std::uint64_t atRest = drawn();
    run("frames 240\n");
    EXPECT_EQ(drawn(), atRest) << "nothing changed, nothing drawn";

    // A press and release on an empty corner changes nothing, yet input is answered by a frame.
    engine->input().queuePointer({rz::PointerEvent::Kind::Down, {5, 5}, 0});
    engine->input().queuePointer({rz::PointerEvent::Kind::Up, {5, 5}, 0});
    engine->runFrame();
    EXPECT_EQ(drawn(), atRest + 1);
    run("frames 30\n");
    EXPECT_EQ(drawn(), atRest + 1);

    // Spinning draws every frame, also the frames in which no physics step moved the wheel.
    run("tap SpinButtonCustom\n");
    const std::uint64_t spinStart = drawn();
    run("frames 60\n");
    ASSERT_NE(body().angularVelocity(), 0.0f);
    EXPECT_EQ(drawn(), spinStart + 60);
    // the winner's moment (light, card, confetti) plays its few seconds first
    run("rest WheelControllerCustom 30\nseconds 5\n");
    const std::uint64_t settled = drawn();
    run("frames 60\n");
    EXPECT_EQ(drawn(), settled) << "at rest again after the result";
}

TEST_F(CustomWheelDrawing, AnAskedRedrawDrawsAnUnchangedFrame) {
    writeTeams(1, 6);
    start();
    run("frames 30\n");
    const std::uint64_t atRest = drawn();
    engine->requestRedraw();
    engine->runFrame();
    EXPECT_EQ(drawn(), atRest + 1);
    engine->runFrame();
    EXPECT_EQ(drawn(), atRest + 1);
}

TEST_F(CustomWheelDrawing, ASlotSwitchBuildsTheCachedWheelOnceWithoutTheOldWheel) {
    writeTeams(1, 20, 1);
    writeTeams(2, 30, 100);
    start();
    run("frames 30\n");
    // The tap's frame draws the new wheel while the old names and logos wait for removal at
    // its end: they are not drawn, so the wheel's picture is not made again once they go.
    engine->input().queuePointer({rz::PointerEvent::Kind::Down, find("buttonSave2")->getInChildren<rz::PointerTarget>()->screenCenter(), 0});
    engine->input().queuePointer({rz::PointerEvent::Kind::Up, find("buttonSave2")->getInChildren<rz::PointerTarget>()->screenCenter(), 0});
    EXPECT_EQ(groupsRedrawnIn(1), 1);
    EXPECT_EQ(state().buttonStateInManual, 2);
    EXPECT_EQ(groupsRedrawnIn(10), 0);
    EXPECT_EQ(labels().size(), 60u);
}

// The tap on Custom is answered by the finished wheel in the tap's own frame: the wheel's
// teams are laid out before that frame is drawn, so no bare disc shows first, and the picture
// is the one the wheel keeps once at rest.
TEST_F(CustomWheelDrawing, TheTapOnCustomDrawsTheFinishedWheelInItsOwnFrame) {
    writeTeams(1, 24);
    engine.reset();
    engine = rztest::startWheelScene(rztest::testOptions(dir), 0, true, true);
    run("frames 30\n");
    const std::uint64_t before = drawn();
    run("tap CustomButtonScenes\n");
    ASSERT_EQ(drawn(), before + 1);
    EXPECT_EQ(labels().size(), 48u);
    // Pixels across the wheel, every third one each way, in the tap's frame and at rest.
    auto wheelPixels = [&] {
        const rz::Vec2 c = engine->mainCamera()->worldToScreenPoint(wheel().worldPosition());
        std::vector<rz::Color> out;
        for (int y = -150; y <= 150; y += 3)
            for (int x = -150; x <= 150; x += 3)
                out.push_back(pixel(static_cast<int>(c.x) + x, static_cast<int>(c.y) + y));
        return out;
    };
    const std::vector<rz::Color> tapFrame = wheelPixels();
    run("frames 60\n");
    const std::vector<rz::Color> atRest = wheelPixels();
    std::size_t differ = 0;
    for (std::size_t i = 0; i < tapFrame.size(); ++i) differ += !(tapFrame[i] == atRest[i]);
    EXPECT_EQ(differ, 0u) << "of " << tapFrame.size() << " pixels";
}

// A wheel of hundreds of teams does not wait for its logos: the tap's own frame draws the
// slices and names with the logos still being painted, and they follow over the next frames
// until the wheel looks as it does at rest.
TEST_F(CustomWheelDrawing, ALargeWheelIsDrawnInTheTapsFrameAndItsLogosFollow) {
    writeTeams(1, 200);
    engine.reset();
    engine = rztest::startWheelScene(rztest::testOptions(dir), 0, true, true);
    run("frames 30\n");
    rz::TextureCache& textures = renderer().textures();
    const std::uint64_t before = drawn(), standInsBefore = textures.standIns();
    run("tap CustomButtonScenes\n");
    ASSERT_EQ(drawn(), before + 1);
    EXPECT_EQ(labels().size(), 400u);
    EXPECT_GT(textures.standIns(), standInsBefore) << "the tap's frame waited for every logo";
    EXPECT_GT(textures.paintingLater(), 0u);
    const std::uint64_t arrivedBefore = textures.arrivals();
    for (int i = 0; i < 5000 && textures.paintingLater() > 0; ++i) engine->runFrame();
    ASSERT_EQ(textures.paintingLater(), 0u);
    run("frames 3\n");
    EXPECT_GT(textures.arrivals(), arrivedBefore);
    const std::uint64_t settled = textures.standIns();
    run("frames 5\n");
    EXPECT_EQ(textures.standIns(), settled);
}

// Every selected control wears one colour: the selected wheel-slot button is drawn in the
// colour of the selected mode tab, and the selection follows a tap.
TEST_F(CustomWheelDrawing, TheSelectedSlotButtonWearsTheSelectedTabsColour) {
    start();
    run("frames 2\n");
    auto& display = dynamic_cast<rz::HeadlessDisplay&>(*engine->display());
    // A pixel just inside a control's left edge, clear of its caption.
    auto fillOf = [&](const std::string& name) {
        rz::SceneObject* o = find(name);
        if (!o) return rz::Color{};
        // The mode tabs take their taps through a control on a child of the same size.
        const rz::ButtonControl* control = o->getInChildren<rz::ButtonControl>();
        if (!control) return rz::Color{};
        const rz::Vec2 c = control->screenCenter();
        const float half = o->get<rz::UIRect>()->size().x * find("Canvas")->get<rz::Canvas>()->scaleFactor() / 2;
        return display.pixel(static_cast<int>(c.x - half + 6), static_cast<int>(c.y));
    };
    auto near = [](rz::Color a, rz::Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 6;
    };
    EXPECT_TRUE(near(fillOf("CustomButtonScenes"), rz::UiStyle::On));
    EXPECT_TRUE(near(fillOf("buttonSave1"), rz::UiStyle::On));
    EXPECT_FALSE(near(fillOf("buttonSave2"), rz::UiStyle::On));
    run("tap buttonSave2\nframes 2\n");
    EXPECT_TRUE(near(fillOf("buttonSave2"), rz::UiStyle::On));
    EXPECT_FALSE(near(fillOf("buttonSave1"), rz::UiStyle::On));
    // The tints themselves stay the slot buttons' highlight and dim colours.
    EXPECT_EQ(find("buttonSave2")->get<rz::UIImage>()->color(), rz::ButtonController::highlightColor);
}

}  // namespace
