// The editor layout's arithmetic: banner pixels to canvas units, the room for the back
// button and the half-screen scale, all in single precision in a fixed order.
#include <gtest/gtest.h>

#include "editor/EditorLayout.h"

namespace {

using rz::EditorLayout;

TEST(EditorLayoutTest, BannerCanvasHeightMultipliesFirst) {
    struct Case { float banner, canvas, screen, expected; };
    for (Case c : {Case{150, 1280, 1920, 100}, Case{0, 1920, 960, 0},
                   // 42 * 2133.3333 / 960: dividing first, or computing in double and rounding,
                   // gives 93.33332824707031 instead.
                   Case{42, 2133.3333f, 960, 93.33333587646484f}}) {
        EXPECT_EQ(EditorLayout::BannerCanvasHeight(c.banner, c.canvas, c.screen), c.expected)
            << c.banner << " " << c.canvas << " " << c.screen;
    }
}

TEST(EditorLayoutTest, RoomAboveTheBackButtonIsTwoFloatAdditions) {
    EXPECT_EQ(EditorLayout::LowerOffsetAboveBackButton(100), 176.0f);
    EXPECT_EQ(EditorLayout::LowerOffsetAboveBackButton(0), EditorLayout::BackButtonRoom);
    // 5e-6 vanishes when added to 206 but not when added to 76 directly.
    volatile float tiny = 5e-6f;
    ASSERT_NE(tiny + 76.0f, 76.0f);
    EXPECT_EQ(EditorLayout::LowerOffsetAboveBackButton(tiny), 76.0f);
}

TEST(EditorLayoutTest, HalfScreenScale) {
    EXPECT_EQ(EditorLayout::HalfScreenScale(1080, 540), 1.0f);
    EXPECT_EQ(EditorLayout::HalfScreenScale(1440, 540), 4.0f / 3.0f);
    EXPECT_EQ(EditorLayout::HalfScreenScale(540, 540), 0.5f);
}

}  // namespace
