// Which slice stands under the pointer: the whole-degree borders, the three tests in their
// order, borders on 90 degrees, and the slice across 0 degrees of a two-team wheel at
// rest angles that are not whole degrees.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "wheel/custom/SliceTest.h"

namespace {

using rz::SliceTest;

std::vector<int> winners(float g, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
        if (SliceTest::underPointer(g, i, count)) out.push_back(i);
    return out;
}

TEST(SliceTest, BordersAreWholeDegreesOfIntegerDivision) {
    const int seven[] = {0, 51, 102, 154, 205, 257, 308, 360};
    for (int k = 0; k <= 7; ++k) EXPECT_EQ(SliceTest::border(k, 7), seven[k]);
    EXPECT_EQ(SliceTest::border(1, 436), 0);
    EXPECT_EQ(SliceTest::border(435, 436), 359);
}

TEST(SliceTest, RestAnglesPickTheSliceThatSpansNinetyDegrees) {
    struct Row { float g; int count; std::vector<int> win; };
    const Row rows[] = {
        {10, 3, {0}},          // slice 0 spans 10 .. 130
        {300, 3, {1}},         // slice 0 spans 300 .. 60, slice 1 60 .. 180
        {120, 2, {1}},         // slice 1 runs 300 across 0 to 120: 360 - f + e is exactly 180
        {0, 4, {}},            // the border between slices 0 and 1 lies on 90
        {0, 2, {0}},           // slice 0 spans 0 .. 180
        {90, 2, {}},           // borders on 90 and 270: the slice from 90 does not hold it
        {270, 2, {}},          // borders on 270 and 90 (=450-360)
        {40, 7, {0}},          // slice 0: 40 .. 91
        {39, 7, {}},           // slice 0 ends on 90 and slice 1 begins there: neither holds it
        {0, 1, {0}},           // one team wins at any angle
        {90, 1, {0}},
        {359.5f, 1, {0}},
        {0, 6, {1}},           // second entry (60 .. 120) under the pointer on an unturned wheel
        {350, 6, {1}},         // 50 .. 110
        {280, 5, {2}},         // slice 1 runs 352 across 0 to 64, short of 90; slice 2 spans 64 .. 136
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("g = " + std::to_string(r.g) + ", count = " + std::to_string(r.count));
        EXPECT_EQ(winners(r.g, r.count), r.win);
    }
}

TEST(SliceTest, TwoTeamsAlwaysAnnounceOneAtRestAnglesBetweenWholeDegrees) {
    // In single precision the slice across 0 degrees sums to just above 180 for about one
    // rest angle in thirty-five; in double precision every such sum is exact.
    std::mt19937 rng(20240611);
    std::uniform_real_distribution<float> angle(0.0f, 360.0f);
    for (int t = 0; t < 20000; ++t) {
        float g = angle(rng);
        if (g >= 360.0f || g == 90.0f || g == 270.0f) continue;
        const auto w = winners(g, 2);
        ASSERT_EQ(w.size(), 1u) << "g = " << g;
        EXPECT_EQ(w[0], g < 90.0f || g > 270.0f ? 0 : 1) << "g = " << g;
    }
    for (float g : {120.3f, 91.0001f, 269.99998f, 180.5f, 0.1f, 359.99997f, 200.1f, 135.7f}) {
        EXPECT_EQ(winners(g, 2).size(), 1u) << "g = " << g;
    }
}

TEST(SliceTest, EveryCountHasExactlyOneWinnerAwayFromItsBorders) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> angle(0.0f, 360.0f);
    for (int count = 1; count <= 436; ++count) {
        for (int t = 0; t < 60; ++t) {
            float g = angle(rng);
            if (g >= 360.0f) continue;
            const auto w = winners(g, count);
            // on a border exactly: no winner; that needs g + border == 90 (mod 360) exactly
            bool onBorder = false;
            for (int k = 0; k < count && count > 1; ++k) {
                double a = static_cast<double>(g) + SliceTest::border(k, count);
                if (a == 90.0 || a == 450.0) onBorder = true;
            }
            ASSERT_EQ(w.size(), onBorder ? 0u : 1u) << "g = " << g << ", count = " << count;
        }
    }
}

}  // namespace
