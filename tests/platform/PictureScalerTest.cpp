// Making file pictures smaller: every target pixel is the exact mean of the source area it
// covers (parts of texels by the part inside), colours weighted by alpha.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/draw/internal/PictureScaler.h"

using namespace rz;

namespace {

// A one-row picture of grey levels (opaque unless an alpha is given).
Image row(const std::vector<int>& grey, const std::vector<int>& alpha = {}) {
    Image img(static_cast<int>(grey.size()), 1);
    for (std::size_t i = 0; i < grey.size(); ++i) {
        const auto g = static_cast<std::uint8_t>(grey[i]);
        img.set(static_cast<int>(i), 0, {g, g, g, static_cast<std::uint8_t>(alpha.empty() ? 255 : alpha[i])});
    }
    return img;
}

struct Case {
    std::string what;
    std::vector<int> grey, alpha;
    int width;
    std::vector<int> wantGrey, wantAlpha;
};

TEST(PictureScaler, EachPixelIsTheMeanOfTheAreaItCovers) {
    const std::vector<Case> cases = {
        {"halved: pairs averaged", {0, 100, 200, 250}, {}, 2, {50, 225}, {255, 255}},
        {"a third: rounded to nearest", {10, 20, 31}, {}, 1, {20}, {255}},
        // 3 -> 2: the middle texel is cut in half between the two pixels.
        {"uneven: cut texels count by the part inside", {0, 90, 180}, {}, 2, {30, 150}, {255, 255}},
        {"5 -> 2", {0, 0, 250, 100, 100}, {}, 2, {50, 130}, {255, 255}},
        // A transparent texel adds nothing to the colour, only to the alpha's mean.
        {"transparent texels do not darken", {200, 0}, {255, 0}, 1, {200}, {128}},
        {"all transparent stays transparent", {90, 30}, {0, 0}, 1, {0}, {0}},
        {"same size: a copy", {7, 8, 9}, {255, 10, 0}, 3, {7, 8, 9}, {255, 10, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Image out = PictureScaler::scaleDown(row(c.grey, c.alpha), c.width, 1);
        ASSERT_EQ(out.width, c.width);
        ASSERT_EQ(out.height, 1);
        for (int x = 0; x < c.width; ++x) {
            SCOPED_TRACE(x);
            EXPECT_EQ(out.at(x, 0).a, c.wantAlpha[static_cast<std::size_t>(x)]);
            if (c.wantAlpha[static_cast<std::size_t>(x)] > 0) {
                EXPECT_EQ(out.at(x, 0).r, c.wantGrey[static_cast<std::size_t>(x)]);
                EXPECT_EQ(out.at(x, 0).g, out.at(x, 0).r);
                EXPECT_EQ(out.at(x, 0).b, out.at(x, 0).r);
            }
        }
    }
}

TEST(PictureScaler, BothAxesAndEveryChannelAreWeighedApart) {
    // 4 x 4 of four flat 2 x 2 quarters, halved: each quarter gives one pixel exactly.
    Image src(4, 4);
    const Color quarter[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {10, 20, 30, 255}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) src.set(x, y, quarter[(y / 2) * 2 + x / 2]);
    const Image out = PictureScaler::scaleDown(src, 2, 2);
    for (int i = 0; i < 4; ++i) {
        const Color c = out.at(i % 2, i / 2);
        EXPECT_EQ(c.r, quarter[i].r) << i;
        EXPECT_EQ(c.g, quarter[i].g) << i;
        EXPECT_EQ(c.b, quarter[i].b) << i;
        EXPECT_EQ(c.a, 255) << i;
    }
    // A flat colour stays exactly that colour at any ratio.
    const Image flat(160, 120, Color{201, 37, 99, 255});
    for (int w : {97, 24, 12, 7, 1}) {
        const Image small = PictureScaler::scaleDown(flat, w, w * 3 / 4 > 0 ? w * 3 / 4 : 1);
        for (int y = 0; y < small.height; ++y)
            for (int x = 0; x < small.width; ++x) {
                const Color c = small.at(x, y);
                ASSERT_TRUE(c.r == 201 && c.g == 37 && c.b == 99 && c.a == 255) << w << " at " << x << "," << y;
            }
    }
}

TEST(PictureScaler, EmptyOrNoSizeGivesNothingAndLargerIsNotMade) {
    EXPECT_TRUE(PictureScaler::scaleDown(Image{}, 4, 4).empty());
    EXPECT_TRUE(PictureScaler::scaleDown(row({1, 2}), 0, 1).empty());
    const Image same = PictureScaler::scaleDown(row({1, 2}), 5, 3);  // never made larger
    EXPECT_EQ(same.width, 2);
    EXPECT_EQ(same.height, 1);
}

}  // namespace
