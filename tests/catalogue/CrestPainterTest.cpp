// Painted crests: initials taken from the name, smooth (anti-aliased) edges, a transparent
// outside, and pictures that differ between clubs that share colours and initials.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "catalogue/CrestPainter.h"
#include "catalogue/FlagPainter.h"
#include "catalogue/BaseLetters.h"

namespace {

using rz::CrestPainter;

TEST(CrestPainter, InitialsFromNames) {
    struct Case { const char* name; const char* initials; };
    const Case cases[] = {
        {"Arsenal", "ARS"},
        {"Manchester United", "MU"},
        {"Brighton & Hove Albion", "BHA"},
        {"FC Barcelona", "BAR"},
        {"Paris Saint-Germain", "PSG"},
        {"1. FC Heidenheim 1846", "HEI"},
        {"Be\xc5\x9f" "ikta\xc5\x9f", "BES"},              // Beşiktaş
        {"\xc4\xb0stanbul Ba\xc5\x9f" "ak\xc5\x9f" "ehir", "IB"},  // İstanbul Başakşehir
        {"\xc5\x9al\xc4\x85sk Wroc\xc5\x82" "aw", "SW"},      // Śląsk Wrocław
        {"FC", "FC"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(CrestPainter::initialsOf(c.name), c.initials) << c.name;
    EXPECT_EQ(rz::BaseLetters::of("M\xc3\xb6nchengladbach \xc3\x9f"), "MONCHENGLADBACHSS");
}

TEST(CrestPainter, CrestIsAShieldWithSmoothEdgesOnATransparentGround) {
    const rz::Image img = CrestPainter::paintCrest({{239, 1, 7}, {255, 255, 255}}, "ARS", "Arsenal");
    ASSERT_EQ(img.width, CrestPainter::DefaultSize);
    ASSERT_EQ(img.height, CrestPainter::DefaultSize);
    EXPECT_EQ(img.at(0, 0).a, 0);                 // corner outside the shield
    EXPECT_EQ(img.at(64, 127).a, 0);              // below the point
    EXPECT_EQ(img.at(30, 40).a, 255);             // inside
    int partial = 0;
    for (std::size_t i = 3; i < img.rgba.size(); i += 4) partial += img.rgba[i] > 0 && img.rgba[i] < 255;
    EXPECT_GT(partial, 100);                      // edges blend instead of stair-stepping
}

// The initials are real glyphs at the picture's own size: painted small, as on the wheel, the
// plate still carries letters in the ink colour, and other letters give another picture.
TEST(CrestPainter, InitialsAreDrawnWithTheFontAtEverySize) {
    const std::vector<rz::Color> colours{{255, 255, 255}, {0, 0, 0}};  // plain white: a white plate, dark ink
    for (int size : {24, 32, 64, 128}) {
        SCOPED_TRACE(size);
        const rz::Image crest = CrestPainter::paintCrest(colours, "JUV", "Juventus", size);
        ASSERT_EQ(crest.width, size);
        int dark = 0, plate = 0;
        for (int y = size * 30 / 100; y < size * 66 / 100; ++y)
            for (int x = size / 5; x < size * 4 / 5; ++x) {
                const rz::Color c = crest.at(x, y);
                dark += c.a == 255 && c.r < 90;
                plate += c.a == 255 && c.r > 200;
            }
        const int area = (size * 36 / 100) * (size * 3 / 5);
        EXPECT_GT(dark, area / 10) << "letters";
        EXPECT_GT(plate, area / 4) << "the plate around them";
        EXPECT_NE(crest.rgba, CrestPainter::paintCrest(colours, "JUN", "Juventus", size).rgba);
    }
}

TEST(CrestPainter, SameColoursAndInitialsStillGiveDifferentCrests) {
    const std::vector<rz::Color> colours{{0, 91, 172}, {255, 255, 255}};
    const rz::Image a = CrestPainter::paintCrest(colours, "DYN", "Dynamo Moscow");
    const rz::Image b = CrestPainter::paintCrest(colours, "DYN", "Dynamo Kyiv");
    EXPECT_NE(a.rgba, b.rgba);
}

// Painted in the flag package's style: the face inset on a transparent ground with rounded
// corners, shaded darker towards its lower edge, the design undistorted inside.
TEST(FlagPainter, PaintsTheFlagsThePackageLacksInItsStyle) {
    auto near = [](rz::Color c, rz::Color want, int tolerance) {
        return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
               std::abs(c.b - want.b) <= tolerance;
    };
    for (const char* code : {"gb-eng", "gb-nir"}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(rz::FlagPainter::canPaint(code));
        const rz::Image f = rz::FlagPainter::paint(code);
        ASSERT_EQ(f.width, 320);
        ASSERT_EQ(f.height, 240);
        for (auto [x, y] : {std::pair{0, 0}, {20, 120}, {160, 18}, {300, 120}, {160, 222}, {27, 27}})
            EXPECT_EQ(f.at(x, y).a, 0) << x << "," << y;  // the margin and the rounded corners
        EXPECT_EQ(f.at(160, 120).a, 255);
        EXPECT_TRUE(near(f.at(60, 120), {206, 17, 36}, 12)) << "the red cross runs through the middle";
        EXPECT_TRUE(near(f.at(70, 70), {255, 255, 255}, 16)) << "white field";
        EXPECT_LT(f.at(70, 211).r, f.at(70, 170).r) << "shaded towards the bottom edge";
    }
    const rz::Image england = rz::FlagPainter::paint("gb-eng");
    EXPECT_TRUE(near(england.at(160, 40), {206, 17, 36}, 16));
    EXPECT_FALSE(rz::FlagPainter::canPaint("xx"));
    EXPECT_TRUE(rz::FlagPainter::paint("xx").empty());
}

}  // namespace
