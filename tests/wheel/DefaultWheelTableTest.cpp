/*
 * Checks the lookup from a wheel rotation in degrees to a table row, and that the painted wheel
 * agrees with it. Listed rotations pin the name and logo on either side of sector borders, and a
 * sweep shows that no rotation is left without a row. The picture tests then turn a rotation into
 * a pixel and compare its colour with that of the row the lookup gives. That comparison relies on
 * the sector colours being distinct, which the last test establishes. No scene or engine is
 * started.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "wheel/default/DefaultWheelPicture.h"
#include "wheel/default/DefaultWheelTable.h"
#include "support/CaseName.h"

using rz::DefaultWheelPicture;
using rz::DefaultWheelTable;

namespace {

struct Case {
    float x;
    bool club;
    const char* name;
    int logo;
};
// The name is built from the column and the rotation alone, so two cases sharing both would clash:
// gtest wants unique names within a suite.
std::string nameOf(const Case& c) { return rztest::caseName((c.club ? "club at " : "nation at ") + rztest::numberText(c.x)); }
// gtest finds this overload when it prints a parameter; without it a failure would show the
// struct's raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << nameOf(c); }

class DefaultWheelTableAt : public ::testing::TestWithParam<Case> {};

TEST_P(DefaultWheelTableAt, ShowsTheRowThatHoldsLast) {
    const Case c = GetParam();
    int row = DefaultWheelTable::rowAt(c.x);
    // A negative row means that none was found; stopping here keeps it from being cast to a huge
    // index below.
    ASSERT_GE(row, 0);
    const auto& r = DefaultWheelTable::rows()[static_cast<std::size_t>(row)];
    EXPECT_STREQ(r.name(c.club), c.name) << "x = " << c.x;
    EXPECT_EQ(r.logo(c.club), c.logo) << "x = " << c.x;
}

// Many cases come in pairs 0.01 apart around a border: 4.29 still gives Arsenal while 4.3 gives AS
// Monaco. Arsenal's range also runs through zero, so 347.16, 359.9 and 0 all give it.
INSTANTIATE_TEST_SUITE_P(
    EdgeAngles, DefaultWheelTableAt,
    ::testing::Values(Case{0.0f, true, "Arsenal", 28}, Case{359.9f, true, "Arsenal", 28},
                      Case{347.16f, true, "Arsenal", 28}, Case{4.3f, true, "AS Monaco", 27},
                      Case{4.29f, true, "Arsenal", 28}, Case{90.0f, false, "Uruguay", 20},
                      Case{89.99f, false, "Wales", 21}, Case{72.7f, true, "Manchester City", 24},
                      Case{72.86f, true, "Everton", 23}, Case{72.68f, false, "Sweden", 18},
                      Case{230.0f, false, "Italy", 10}, Case{107.2f, true, "Tottenham Hotspur", 41},
                      Case{158.61f, false, "Chile", 4}, Case{158.6f, false, "England", 7},
                      // the two upper bounds compared in double: at their float values both rows hold
                      Case{295.74f, true, "Barcelona", 32}, Case{295.75f, true, "Atletico Madrid", 31},
                      Case{261.46f, false, "Japan", 11}, Case{261.47f, false, "Netherlands", 14},
                      Case{244.32f, true, "AS Roma", 34}, Case{244.31f, true, "Napoli", 22},
                      Case{192.9f, true, "Manchester United", 36}, Case{312.88f, false, "Argentina", 1}),
    [](const ::testing::TestParamInfo<Case>& i) { return nameOf(i.param); });

TEST(DefaultWheelTable, EveryRotationShowsARowAndEveryLogoOnce) {
    // Steps of 0.01 degrees from 0 to 359.99, each divided out from an integer so that rounding
    // errors don't add up.
    for (int i = 0; i < 36000; ++i) EXPECT_GE(DefaultWheelTable::rowAt(static_cast<float>(i) / 100.0f), 0) << i;
    // Logos are numbered from 1, hence the extra slot. Both columns count into the same vector, so
    // a logo used by a club and a nation would fail as well.
    std::vector<int> seen(DefaultWheelTable::LogoCount + 1, 0);
    for (const auto& r : DefaultWheelTable::rows()) {
        ++seen[static_cast<std::size_t>(r.clubLogo)];
        ++seen[static_cast<std::size_t>(r.nationLogo)];
    }
    for (int l = 1; l <= DefaultWheelTable::LogoCount; ++l) {
        EXPECT_EQ(seen[static_cast<std::size_t>(l)], 1) << "logo " << l;
        EXPECT_FALSE(DefaultWheelTable::catalogueNameOfLogo(l).empty()) << l;
    }
    EXPECT_TRUE(DefaultWheelTable::catalogueNameOfLogo(0).empty());
    EXPECT_TRUE(DefaultWheelTable::catalogueNameOfLogo(43).empty());
    EXPECT_EQ(DefaultWheelTable::tableNameOfLogo(26), "Juventus");
    EXPECT_EQ(DefaultWheelTable::catalogueNameOfLogo(26), "Juventus");
}

// The painted picture: under the pointer (picture angle 90 - x) lies the colour of the row the
// result step reads, near both ends of every row's range and in its middle.
TEST(DefaultWheelPicture, EveryRowsSectorStandsUnderThePointerOverItsRange) {
    const int size = 512;
    const rz::Image img = DefaultWheelPicture::paint(size);
    ASSERT_EQ(DefaultWheelPicture::borders().size(), static_cast<std::size_t>(DefaultWheelTable::RowCount));
    // The samples lie on a circle of radius 153 around (256, 256). There 1.5 degrees is about 4
    // texels, so cutting the coordinates to integers can't carry a sample over a border.
    const float c = size * 0.5f, radius = (c - 1) * 0.6f;
    for (int row = 0; row < DefaultWheelTable::RowCount; ++row) {
        const auto span = DefaultWheelPicture::spanOf(row);
        ASSERT_GT(span.to - span.from, 15.0f) << "row " << row + 1;
        for (float x : {span.from + 1.5f, span.middle(), span.to - 1.5f}) {
            // A span may run past 360, while the lookup is asked with a rotation within one turn:
            // 361.5 becomes 1.5.
            float xr = std::fmod(x, 360.0f);
            ASSERT_EQ(DefaultWheelTable::rowAt(xr), row) << "row " << row + 1 << " x " << xr;
            float a = DefaultWheelPicture::pictureAngleAt(xr) * 3.14159265f / 180.0f;
            // Image rows count downwards, so the sine is subtracted: rotation 0 has picture angle
            // 90 and samples near (256, 103), above the centre.
            int px = static_cast<int>(c + radius * std::cos(a)), py = static_cast<int>(c - radius * std::sin(a));
            EXPECT_EQ(img.at(px, py), DefaultWheelPicture::sectorColour(row))
                << "row " << row + 1 << " at rotation " << xr;
        }
    }
}

// The painter looks a stretch up once per run of texels far from every border: the picture
// must be the one every texel worked out on its own gives, at the sizes the app paints and at
// odd ones.
TEST(DefaultWheelPicture, RowsPaintedByRunsMatchTexelByTexel) {
    for (int size : {256, 448, 513, 1000}) {
        const rz::Image quick = DefaultWheelPicture::paint(size);
        const rz::Image each = DefaultWheelPicture::paintTexelByTexel(size);
        ASSERT_EQ(quick.rgba.size(), each.rgba.size());
        std::size_t differ = 0, first = 0;
        // Counts differing bytes, not texels, and keeps the texel of the first one. With four
        // bytes each, byte 1030 at size 256 is texel 257, reported as x 1, y 1.
        for (std::size_t i = 0; i < quick.rgba.size(); ++i)
            if (quick.rgba[i] != each.rgba[i] && differ++ == 0) first = i / 4;
        EXPECT_EQ(differ, 0u) << "size " << size << ": first at x " << first % static_cast<std::size_t>(size)
                              << " y " << first / static_cast<std::size_t>(size);
    }
}

TEST(DefaultWheelPicture, SectorColoursAreDistinct) {
    for (int a = 0; a < DefaultWheelTable::RowCount; ++a)
        for (int b = a + 1; b < DefaultWheelTable::RowCount; ++b)
            EXPECT_NE(DefaultWheelPicture::sectorColour(a), DefaultWheelPicture::sectorColour(b)) << a << " " << b;
}

}  // namespace
