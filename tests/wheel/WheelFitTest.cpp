// The wheels fit every window: drawn at phone, tall-phone and landscape sizes, each wheel's rim
// lies inside the window and above the banner, its pointer below the slot buttons with its tip
// on the rim's pegs (in a wide window: the wheel as tall as the window, left of every control of
// the column), and the spin button's hub the same share of the wheel; a live resize lays the
// scene out again.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CustomWheelFixture.h"
#include "platform/script/ObjectDump.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ButtonControl.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UiStyle.h"
#include "shell/AdsManager.h"
#include "state/GameState.h"
#include "wheel/screen/UIController.h"

namespace {

struct Size {
    int w, h;
};

class WheelFit : public rztest::CustomWheelTest {
protected:
    struct Px {
        float x, y;
    };
    Px toScreen(rz::Vec3 world) const {
        const rz::Vec2 p = engine->mainCamera()->worldToScreenPoint(world);
        return {p.x, p.y};
    }
    float ppu() const { return engine->mainCamera()->pixelsPerUnit(); }
    float canvasScale() const { return find("Canvas")->get<rz::Canvas>()->scaleFactor(); }
    bool close(rz::Color a, rz::Color b, int tol = 14) const {
        return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
    }

    // The wheel on `wheelName` with its pointer `anchorName` and hub `hubName`, as drawn.
    void expectInside(const std::string& wheelName, float outerRadius, const std::string& anchorName,
                      const std::string& hubName, rz::Color rim) {
        SCOPED_TRACE(wheelName);
        const float w = static_cast<float>(engine->screenWidth()), h = static_cast<float>(engine->screenHeight());
        const float s = state().scaleObject;
        const Px c = toScreen(find(wheelName)->worldPosition());
        const float r = outerRadius * s * ppu();
        const float banner = state().registered.adsManager->GetBannerHeight();
        ASSERT_GT(banner, 0);
        EXPECT_GE(c.x - r, 0.0f);
        EXPECT_LE(c.x + r, w);
        EXPECT_LE(c.y + r, h - banner) << "the wheel runs into the banner";
        // the picture agrees: the rim just inside its outer edge, the window's own background past it
        EXPECT_TRUE(close(pixel(static_cast<int>(c.x - r + 4), static_cast<int>(c.y)), rim)) << "left rim";
        EXPECT_TRUE(close(pixel(static_cast<int>(c.x + r - 4), static_cast<int>(c.y)), rim)) << "right rim";
        EXPECT_TRUE(close(pixel(static_cast<int>(c.x), static_cast<int>(c.y + r - 4)), rim)) << "bottom rim";

        // the pointer: tip on the pegs' ring straight above the centre, body below the slot buttons
        const Px tip = toScreen(find(anchorName)->worldPosition());
        EXPECT_NEAR(tip.x, c.x, 1.0f);
        EXPECT_NEAR(c.y - tip.y, 2.316f * s * ppu(), 1.0f);
        const float cs = canvasScale();
        const float pointerTop = tip.y - 94 * cs;
        if (w <= h) {
            EXPECT_GE(pointerTop, 625 * cs) << "the pointer reaches the slot buttons";
        } else {
            // a wide window: the wheel beside the controls, as tall as the window lets it be
            EXPECT_GE(pointerTop - 60 * cs, 0.0f) << "the pointer's team name leaves the window";
            EXPECT_GE(2 * r, 0.8f * (h - banner)) << "the wheel does not fill the height";
            for (const char* control : {"TopBar", "ModeButtons", "buttonSave1", "ButtonClub"}) {
                const rz::SceneObject* o = find(control);
                ASSERT_NE(o, nullptr) << control;
                const auto box = rz::ObjectDump::of(*o)["screenRect"];
                EXPECT_GE(box["x"].get<float>(), c.x + r) << control << " lies over the wheel";
            }
        }
        const rz::Color body = pixel(static_cast<int>(tip.x), static_cast<int>(tip.y - 30 * cs));
        EXPECT_TRUE(close(body, rz::UiStyle::Accent, 40)) << "the pointer is drawn at its tip";

        // the hub: a disc of the same share of the wheel everywhere
        auto* hub = find(hubName)->get<rz::ButtonControl>();
        ASSERT_NE(hub, nullptr);
        const rz::Vec2 hc = hub->screenCenter();
        EXPECT_NEAR(hc.x, c.x, 1.0f);
        EXPECT_NEAR(hc.y, c.y, 1.5f);
        const float hubR = 0.5425f * 2.4f * s * ppu() / 2;
        EXPECT_NEAR(find(hubName)->get<rz::UIRect>()->sizeDelta().x * cs, 2 * hubR, 1.0f);
        EXPECT_TRUE(close(pixel(static_cast<int>(hc.x), static_cast<int>(hc.y + hubR * 0.7f)), rz::UiStyle::Accent, 30))
            << "the hub's face";
    }

    void expectBothWheelsInside() {
        expectInside("WheelControllerCustom", 2.49f, "anchorKimCustom", "SpinButtonCustom", rz::UiStyle::Panel);
        run("tap DefaultButtonScenes\nframes 3\n");
        expectInside("WheelControllerDefault", 2.4f, "anchorKim", "SpinButtonDefault", {38, 30, 22});
    }
};

TEST_F(WheelFit, EveryWheelPartStaysInsideTheWindowAtPhoneAndLandscapeSizes) {
    const Size sizes[] = {{540, 960}, {540, 1170}, {480, 1400}, {1080, 2400}, {1200, 700}};
    writeTeams(1, 20);
    for (const Size& size : sizes) {
        SCOPED_TRACE(std::to_string(size.w) + " x " + std::to_string(size.h));
        rz::EngineOptions o = rztest::testOptions(dir);
        o.width = size.w;
        o.height = size.h;
        startDrawn(o);
        run("seconds 1.5\n");  // the banner has loaded
        ASSERT_TRUE(shown("HouseBanner"));
        const float rule = rz::UIController::ScaleForAspect(static_cast<float>(size.w) / static_cast<float>(size.h));
        EXPECT_LE(state().scaleObject, rule) << "never larger than the scale rule";
        expectBothWheelsInside();
    }
}

TEST_F(WheelFit, WhereTheWheelFitsItKeepsTheScaleRule) {
    writeTeams(1, 20);
    rz::EngineOptions o = rztest::testOptions(dir);
    o.width = 520;
    o.height = 1000;  // wide enough for the rim, short enough to leave room above the banner
    startDrawn(o);
    EXPECT_FLOAT_EQ(state().scaleObject, 1.0f);
}

TEST_F(WheelFit, ALiveResizeLaysTheWheelsOutAgain) {
    writeTeams(1, 20);
    startDrawn(rztest::testOptions(dir));
    run("seconds 1.5\n");
    const float before = state().scaleObject;
    auto* display = dynamic_cast<rz::HeadlessDisplay*>(engine->display());
    ASSERT_NE(display, nullptr);
    display->resize(480, 1400);
    run("frames 3\n");
    EXPECT_LT(state().scaleObject, before);
    expectBothWheelsInside();
    display->resize(1200, 700);
    run("frames 3\ntap CustomButtonScenes\nframes 3\n");
    expectBothWheelsInside();
}

// A phone turned: the custom wheel is drawn at its new place and size with its slices in their
// colours, also when it was not shown yet at the turn (opened in default mode).
TEST_F(WheelFit, AWheelTurnedWithThePhoneIsDrawnWithItsSlices) {
    writeTeams(1, 8);
    rz::EngineOptions o = rztest::testOptions(dir);
    o.width = 390;
    o.height = 844;
    engine.reset();
    engine = rztest::startWheelScene(o, 0, true, true);
    auto* display = dynamic_cast<rz::HeadlessDisplay*>(engine->display());
    ASSERT_NE(display, nullptr);
    auto sliceColours = [this] {
        // the colours half way out on the wheel, all round it
        const rz::Vec3 c = find("WheelControllerCustom")->worldPosition();
        const float r = 0.6f * 2.4f * state().scaleObject;
        std::vector<rz::Color> seen;
        for (int k = 0; k < 16; ++k) {
            const float a = 6.2831853f * (static_cast<float>(k) + 0.5f) / 16.0f;
            const rz::Color p = pixelAt({c.x + r * std::cos(a), c.y + r * std::sin(a), 0});
            bool known = false;
            for (const rz::Color& q : seen) known = known || close(p, q, 6);
            if (!known) seen.push_back(p);
        }
        return seen.size();
    };
    run("seconds 1\n");
    display->resize(844, 390);  // turned while the custom wheel is not shown
    run("frames 3\ntap CustomButtonScenes\nseconds 1\n");
    EXPECT_GE(sliceColours(), 3u) << "shown after the turn";
    display->resize(390, 844);
    run("frames 3\n");
    ASSERT_GE(sliceColours(), 3u) << "upright";
    for (const Size turned : {Size{844, 390}, Size{390, 844}, Size{1280, 800}}) {
        SCOPED_TRACE(std::to_string(turned.w) + " x " + std::to_string(turned.h));
        display->resize(turned.w, turned.h);
        run("frames 3\n");
        EXPECT_GE(sliceColours(), 3u);
    }
}

}  // namespace
