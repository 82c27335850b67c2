// What the custom wheel scene costs to show: a frame is drawn only when something changed
// (at rest nothing is drawn, input and spinning draw), and a slot switch draws the new wheel
// into its cached picture once, without the old wheel's names and logos.
#include <gtest/gtest.h>

#include "CustomWheelFixture.h"
#include "platform/backend/App.h"
#include "platform/backend/HeadlessDisplay.h"
#include "platform/draw/Renderer.h"
#include "platform/input/Input.h"
#include "platform/ui/PointerTarget.h"
#include "scenes/ProcessState.h"
#include "wheel/slots/ButtonController.h"

namespace {

class CustomWheelDrawing : public rztest::CustomWheelTest {
protected:
    // The app in custom mode with the headless display, as the binary starts it.
    void start() {
        engine.reset();
        rz::ProcessState::reset();
        engine = std::make_unique<rz::Engine>(rztest::testOptions(dir));
        rz::App::attachDisplay(*engine);
        engine->registerScene(0, buildWheelScene);
        rz::AdsManager::WheelModeScenes = 1;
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
    run("rest WheelControllerCustom 30\nframes 30\n");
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
    EXPECT_EQ(rz::ButtonController::buttonStateInManual, 2);
    EXPECT_EQ(groupsRedrawnIn(10), 0);
    EXPECT_EQ(labels().size(), 60u);
}

}  // namespace
