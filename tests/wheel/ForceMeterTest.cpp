/*
 * Checks how strong a spin on the default wheel is and how the wheels fit the window. With
 * AutoRotateState at 1, holding Spin moves state().spinForce up and down and the release spins the
 * wheel with the value reached; at 0, SetForce draws the force at random. Scripted presses and
 * frames drive the scene, and the tests then compare spinForce, the timer picture and the body's
 * angular velocity.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "platform/physics/RigidBody2D.h"
#include "platform/ui/ButtonControl.h"
#include "platform/ui/UIImage.h"
#include "shell/VisibleManager.h"
#include "shell/WheelSceneFixture.h"
#include "state/GameState.h"
#include "support/CaseName.h"
#include "wheel/default/Controller.h"
#include "wheel/screen/UIController.h"

namespace {

using rz::UIController;

// The window's width over its height, and the scale expected for it.
struct AspectCase {
    float aspect;
    float scale;
};
std::string nameOf(const AspectCase& c) { return rztest::caseName("aspect " + rztest::numberText(c.aspect)); }
void PrintTo(const AspectCase& c, std::ostream* os) { *os << nameOf(c); }
class ScaleForAspect : public ::testing::TestWithParam<AspectCase> {};
TEST_P(ScaleForAspect, FitsTheWheelsBetween085And1) {
    EXPECT_NEAR(UIController::ScaleForAspect(GetParam().aspect), GetParam().scale, 1e-5f);
}
// 0.43464307 lies halfway between 0.40971169 and 0.45957446, so it gets the halfway scale, (0.85 +
// 1) / 2 = 0.925. The cases at 0.4, 0.5 and 1.5 lie beyond those two and show the scale held at
// its ends.
INSTANTIATE_TEST_SUITE_P(Aspects, ScaleForAspect,
                         ::testing::Values(AspectCase{0.5f, 1.0f}, AspectCase{0.4f, 0.85f},
                                           AspectCase{0.43464307f, 0.925f}, AspectCase{0.45957446f, 1.0f},
                                           AspectCase{0.40971169f, 0.85f}, AspectCase{1.5f, 1.0f}),
                         [](const ::testing::TestParamInfo<AspectCase>& i) { return nameOf(i.param); });

class ForceMeter : public rztest::WheelSceneTest {
protected:
    // The preference has to be on disk before start(), which brings it into the state.
    void startMeterMode() {
        setPref("AutoRotateState", 1);
        start();
        ASSERT_EQ(state().autoRotateState, 1);
    }
    rz::RigidBody2D& body() { return *find("WheelControllerDefault")->get<rz::RigidBody2D>(); }
    float fill() { return find("timer")->get<rz::UIImage>()->fillAmount(); }
};

// The force moves by 7 a frame: 20 + 69 * 7 = 503, another 69 frames bring it back to 20, and 10
// more climb to 90. A different step or frame count misses these exact turning points.
TEST_F(ForceMeter, HoldingRunsUpTo503AndBackDownTo20) {
    startMeterMode();
    run("press SpinButtonDefault\n");
    EXPECT_TRUE(shown("timer"));
    EXPECT_FLOAT_EQ(state().spinForce, 20);
    EXPECT_FLOAT_EQ(fill(), 0);
    run("frames 69\n");
    EXPECT_FLOAT_EQ(state().spinForce, 503);
    EXPECT_GT(fill(), 1.0f);
    run("frames 69\n");
    EXPECT_FLOAT_EQ(state().spinForce, 20);
    run("frames 10\n");
    EXPECT_FLOAT_EQ(state().spinForce, 90);
    // the release freezes the value, hides the meter, and the click spins with it
    run("release SpinButtonDefault\n");
    EXPECT_FALSE(shown("timer"));
    EXPECT_FLOAT_EQ(state().spinForce, 90);
    // Force over inertia gives radians per second; 180 / pi turns that into the degrees per second
    // the body reports.
    EXPECT_NEAR(body().angularVelocity(), 90.0f / body().inertia() * 180.0f / 3.14159265f, 2.0f);
    run("frames 5\n");
    EXPECT_FLOAT_EQ(state().spinForce, 90);
}

// No frame passes between press and release, so the meter has no time to climb and its starting
// value is used.
TEST_F(ForceMeter, PressAndReleaseInOneFrameSpinsWith20) {
    startMeterMode();
    run("tap SpinButtonDefault\n");
    EXPECT_FLOAT_EQ(state().spinForce, 20);
    EXPECT_FALSE(shown("timer"));
    // one physics step of drag has already acted in the tap frame
    EXPECT_NEAR(body().angularVelocity(), 20.0f / body().inertia() * 180.0f / 3.14159265f, 3.0f);
}

TEST_F(ForceMeter, APressWhileTheWheelTurnsDoesNothing) {
    startMeterMode();
    run("press SpinButtonDefault\nframes 20\nrelease SpinButtonDefault\nframes 5\n");
    // After 20 frames this is 20 + 20 * 7 = 160. An accepted second press would start again from
    // 20, so an unchanged value shows it was ignored.
    const float held = state().spinForce;
    ASSERT_GT(body().angularVelocity(), 0);
    run("press SpinButtonDefault\nframes 10\n");
    EXPECT_FALSE(shown("timer"));
    EXPECT_FLOAT_EQ(state().spinForce, held);
}

TEST_F(ForceMeter, RandomForceModeShowsNoMeterAndDrawsFrom50To220) {
    start();
    ASSERT_EQ(state().autoRotateState, 0);
    run("press SpinButtonDefault\nframes 10\n");
    EXPECT_FALSE(shown("timer"));
    EXPECT_FLOAT_EQ(state().spinForce, 0);
    UIController* ui = state().registered.uiController;
    ASSERT_NE(ui, nullptr);
    float lo = 1e9f, hi = -1e9f;
    // The range is checked from both sides: no draw may leave 50 to 220, and some must come within
    // 10 of each end. If spread evenly, about 118 of 2000 draws fall below 60, so a miss by chance
    // is negligible.
    for (int i = 0; i < 2000; ++i) {
        float f = ui->SetForce();
        lo = std::min(lo, f);
        hi = std::max(hi, f);
    }
    EXPECT_GE(lo, 50.0f);
    EXPECT_LE(hi, 220.0f);
    EXPECT_LT(lo, 60.0f);
    EXPECT_GT(hi, 210.0f);
    state().autoRotateState = 1;
    EXPECT_EQ(ui->SetForce(), 0.0f);
}

// Sets the meter's maximum directly and calls getTouch(), so no hold has to be timed to the peak
// frame. The 3 percent margin leaves room for the drag of the frame that follows.
TEST_F(ForceMeter, TheStrongestForceIsNotClippedByThePhysics) {
    startMeterMode();
    state().spinForce = 503;
    find("WheelControllerDefault")->get<rz::Controller>()->getTouch();
    run("frames 1\n");
    EXPECT_NEAR(body().angularVelocity(), 503.0f / body().inertia() * 180.0f / 3.14159265f, 0.03f * 503.0f / body().inertia() * 57.3f);
    EXPECT_LT(body().angularVelocity() * 3.14159265f / 180.0f, 78.5f);
}

// A narrow screen (aspect 0.4): the wheels shrink to 0.85 and the pointer's anchor moves
// with them about the wheels' centre height.
TEST_F(ForceMeter, ANarrowScreenScalesTheWheelAndItsPointerAnchor) {
    rz::EngineOptions o = options();
    o.width = 540;
    o.height = 1350;
    start(o);
    // the rule gives 0.85; a window this narrow leaves the rim less room than that
    const float s = state().scaleObject;
    EXPECT_LT(s, 0.85f);
    EXPECT_GT(s, 0.6f);
    rz::SceneObject* anchor = find("anchorKim");
    // The unscaled anchor height, 0.646, is 2.316 above the centre at -1.67. Only that distance
    // shrinks: a scale of 0.8 would put the anchor at 0.8 * 2.316 - 1.67 = 0.1828.
    const float y0 = -1.67f + 2.4f * 0.965f;
    EXPECT_NEAR(anchor->worldPosition().y, s * (y0 + 1.67f) - 1.67f, 1e-4f);
    rz::SceneObject* picture = find("WheelControllerDefault")->findDescendant("playerClub");
    ASSERT_NE(picture, nullptr);
    EXPECT_NEAR(picture->localScale().x, s, 1e-6f);
}

TEST_F(ForceMeter, AWheelSceneOpenedInCustomModeTintsTheCustomButtonAndDisablesIt) {
    rz::EngineOptions o = options();
    engine = std::make_unique<rz::Engine>(o);
    // Set before the scene loads, so that it opens in custom mode without a tap on the mode
    // button.
    state().WheelModeScenes = 1;
    engine->registerScene(0, buildWheelScene);
    engine->loadSceneNow(0);
    engine->runFrame();
    EXPECT_FALSE(shown("SpinButtonDefault"));
    EXPECT_FALSE(shown("WheelControllerDefault"));
    auto* customImg = find("CustomButtonScenes")->get<rz::UIImage>();
    EXPECT_EQ(customImg->color(), UIController::onColor);
    EXPECT_EQ(find("DefaultButtonScenes")->get<rz::UIImage>()->color(), UIController::offColor);
    EXPECT_FALSE(find("customButton")->get<rz::ButtonControl>()->enabled());
}

}  // namespace
