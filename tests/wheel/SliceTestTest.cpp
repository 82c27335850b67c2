// Which slice stands under the pointer: exact borders in double precision, a rest on a border
// announcing the slice that starts there, and exactly one winner at every rest of every count.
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

TEST(SliceTest, BordersAreExactFractionsOfTheTurn) {
    for (int k = 0; k <= 7; ++k) EXPECT_EQ(SliceTest::border(k, 7), 360.0 * k / 7);
    EXPECT_GT(SliceTest::border(1, 436), 0.82);  // no slice of a large wheel is empty
    EXPECT_EQ(SliceTest::border(436, 436), 360.0);
    EXPECT_EQ(SliceTest::middle(0, 436), 180.0 / 436);
    EXPECT_EQ(SliceTest::middle(3, 4), 315.0);
}

TEST(SliceTest, RestAnglesPickTheSliceThatSpansNinetyDegrees) {
    struct Row { float g; int count; std::vector<int> win; };
    const Row rows[] = {
        {10, 3, {0}},          // slice 0 spans 10 .. 130
        {300, 3, {1}},         // slice 0 spans 300 .. 60, slice 1 60 .. 180
        {120, 2, {1}},         // slice 1 runs 300 across 0 to 120
        {0, 4, {1}},           // the border between slices 0 and 1 lies on 90: slice 1 starts there
        {0, 2, {0}},           // slice 0 spans 0 .. 180
        {90, 2, {0}},          // borders on 90 and 270: slice 0 starts on the pointer
        {270, 2, {1}},         // slice 1 starts on the pointer
        {40, 7, {0}},          // slice 0: 40 .. 91.43
        {39, 7, {0}},          // the pointer at 51 of the wheel, short of the border at 51.43
        {38.5f, 7, {1}},       // at 51.5, past it
        {0, 1, {0}},           // one team wins at any angle
        {90, 1, {0}},
        {359.5f, 1, {0}},
        {0, 6, {1}},           // second entry (60 .. 120) under the pointer on an unturned wheel
        {350, 6, {1}},         // 50 .. 110
        {280, 5, {2}},         // slice 1 runs 352 across 0 to 64, short of 90; slice 2 spans 64 .. 136
        {89.5f, 436, {0}},     // the pointer at 0.5: inside slice 0 (0 .. 0.83)
        {89.0f, 436, {1}},     // at 1.0: slice 1 (0.83 .. 1.65)
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("g = " + std::to_string(r.g) + ", count = " + std::to_string(r.count));
        EXPECT_EQ(winners(r.g, r.count), r.win);
    }
}

TEST(SliceTest, TwoTeamsAlwaysAnnounceOneAtRestAnglesBetweenWholeDegrees) {
    std::mt19937 rng(20240611);
    std::uniform_real_distribution<float> angle(0.0f, 360.0f);
    for (int t = 0; t < 20000; ++t) {
        float g = angle(rng);
        if (g >= 360.0f) continue;
        const auto w = winners(g, 2);
        ASSERT_EQ(w.size(), 1u) << "g = " << g;
        EXPECT_EQ(w[0], g <= 90.0f || g > 270.0f ? 0 : 1) << "g = " << g;
    }
    for (float g : {120.3f, 91.0001f, 269.99998f, 180.5f, 0.1f, 359.99997f, 200.1f, 135.7f}) {
        EXPECT_EQ(winners(g, 2).size(), 1u) << "g = " << g;
    }
}

TEST(SliceTest, EveryRestOfEveryCountHasExactlyTheOneWinnerWhoseRangeHoldsThePointer) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> angle(0.0f, 360.0f);
    for (int count = 1; count <= 436; ++count) {
        for (int t = 0; t < 60; ++t) {
            float g = angle(rng);
            if (g >= 360.0f) continue;
            const auto w = winners(g, count);
            ASSERT_EQ(w.size(), 1u) << "g = " << g << ", count = " << count;
            double p = 90.0 - g;
            if (p < 0) p += 360;
            EXPECT_LE(SliceTest::border(w[0], count), p) << "g = " << g << ", count = " << count;
            EXPECT_LT(p, SliceTest::border(w[0] + 1, count)) << "g = " << g << ", count = " << count;
        }
        // a rest exactly on each border that a float rotation can hit announces the slice starting there
        for (int k = 0; k < count; ++k) {
            const double b = SliceTest::border(k, count);
            double gd = 90.0 - b;
            if (gd < 0) gd += 360;
            const float g = static_cast<float>(gd);
            if (static_cast<double>(g) != gd) continue;
            EXPECT_EQ(SliceTest::sliceAt(g, count), k) << "border " << k << " of " << count;
        }
    }
}

}  // namespace
