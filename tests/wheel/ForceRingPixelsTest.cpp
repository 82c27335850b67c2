// The force meter's ring as it lands on the screen: held Spin (random force off) draws the
// swept part of the ring around the hub in the accent colour, and leaves the rest unswept, at
// every window width (some widths put the ring's centre on whole pixels, where a rounding step
// once made the renderer refuse the whole ring).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>

#include "platform/backend/HeadlessDisplay.h"
#include "platform/script/ObjectDump.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UiStyle.h"
#include "shell/WheelSceneFixture.h"

namespace {

struct RingSize {
    int width, height;
};
void PrintTo(const RingSize& s, std::ostream* os) { *os << s.width << " x " << s.height; }

class ForceRingPixels : public rztest::WheelSceneTest, public ::testing::WithParamInterface<RingSize> {
protected:
    struct Box {
        float cx, cy, radius;
    };
    Box box(const std::string& name) {
        const nlohmann::json r = rz::ObjectDump::of(*find(name))["screenRect"];
        const float w = r["width"].get<float>();
        return {r["x"].get<float>() + w / 2, r["y"].get<float>() + r["height"].get<float>() / 2, w / 2};
    }
    // The pixel on the ring (halfway between the hub's edge and the ring's), `degrees`
    // clockwise from the top.
    rz::Color ringPixel(float degrees) {
        const Box ring = box("timer"), hub = box("SpinButtonDefault");
        const float r = (ring.radius + hub.radius) / 2;
        const float a = degrees * std::numbers::pi_v<float> / 180;
        const int x = static_cast<int>(std::floor(ring.cx + r * std::sin(a)));
        const int y = static_cast<int>(std::floor(ring.cy - r * std::cos(a)));
        return static_cast<rz::HeadlessDisplay*>(engine->display())->pixel(x, y);
    }
    static bool accent(rz::Color c) {
        const rz::Color a = rz::UiStyle::Accent;
        return std::abs(c.r - a.r) <= 6 && std::abs(c.g - a.g) <= 6 && std::abs(c.b - a.b) <= 6;
    }
};

TEST_P(ForceRingPixels, HeldSpinDrawsTheSweptPartOfTheRing) {
    const RingSize s = GetParam();
    SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
    setPref("AutoRotateState", 1);  // random force off: holding Spin runs the meter
    rz::EngineOptions o = options();
    o.width = s.width;
    o.height = s.height;
    engine.reset();
    engine = rztest::startWheelScene(o, 0, true, true);
    run("frames 2\npress SpinButtonDefault\nframes 40\n");
    const float fill = find("timer")->get<rz::UIImage>()->fillAmount();
    ASSERT_GT(fill, 0.4f);
    ASSERT_LT(fill, 0.75f);  // about 210 degrees swept
    EXPECT_TRUE(accent(ringPixel(40))) << "swept: the ring shows";
    EXPECT_TRUE(accent(ringPixel(120))) << "swept, past the first corner";
    EXPECT_FALSE(accent(ringPixel(300))) << "not yet swept";
    run("release SpinButtonDefault\nframes 1\n");
    EXPECT_FALSE(accent(ringPixel(40))) << "released: the ring goes";
}

INSTANTIATE_TEST_SUITE_P(Widths, ForceRingPixels,
                         ::testing::Values(RingSize{389, 844}, RingSize{390, 844}, RingSize{391, 844},
                                           RingSize{540, 960}, RingSize{540, 1170}, RingSize{780, 1688},
                                           RingSize{1080, 1920}, RingSize{844, 390}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
