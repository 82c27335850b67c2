// Painted crests: initials taken from the name, smooth (anti-aliased) edges, a transparent
// outside, and pictures that differ between clubs that share colours and initials.
#include <gtest/gtest.h>

#include "catalogue/CrestPainter.h"
#include "catalogue/FlagPainter.h"
#include "catalogue/PixelFont.h"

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
    EXPECT_EQ(rz::PixelFont::baseLetters("M\xc3\xb6nchengladbach \xc3\x9f"), "MONCHENGLADBACHSS");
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

TEST(CrestPainter, SameColoursAndInitialsStillGiveDifferentCrests) {
    const std::vector<rz::Color> colours{{0, 91, 172}, {255, 255, 255}};
    const rz::Image a = CrestPainter::paintCrest(colours, "DYN", "Dynamo Moscow");
    const rz::Image b = CrestPainter::paintCrest(colours, "DYN", "Dynamo Kyiv");
    EXPECT_NE(a.rgba, b.rgba);
}

TEST(FlagPainter, PaintsTheFlagsThePackageLacks) {
    for (const char* code : {"gb-eng", "gb-nir"}) {
        ASSERT_TRUE(rz::FlagPainter::canPaint(code));
        const rz::Image f = rz::FlagPainter::paint(code);
        ASSERT_EQ(f.width, 320);
        ASSERT_EQ(f.height, 240);
        EXPECT_EQ(f.at(20, 120), rz::Color(206, 17, 36)) << code;  // the red cross runs through the middle
        EXPECT_EQ(f.at(20, 20), rz::Color(255, 255, 255)) << code;  // white field
    }
    const rz::Image england = rz::FlagPainter::paint("gb-eng");
    EXPECT_EQ(england.at(160, 20), rz::Color(206, 17, 36));
    EXPECT_FALSE(rz::FlagPainter::canPaint("xx"));
    EXPECT_TRUE(rz::FlagPainter::paint("xx").empty());
}

}  // namespace
