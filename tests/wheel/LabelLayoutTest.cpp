// Where the names and logos of a wheel of n teams go, and how large the logos are.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wheel/custom/PieChartMeshContrller.h"
#include "state/SavedWheel.h"
#include "wheel/custom/SectorPalette.h"

namespace {

using rz::PieChartMeshContrller;

// The angle is (i + 0.5) * 360 / n: entry 1 of 4 sits at 1.5 * 90 = 135, and a lone team at 180.
// Each row must list n angles, since the loop indexes them by entry.
TEST(LabelLayout, NamesAndLogosSitInTheMiddleOfTheirSlices) {
    struct Row { int n; std::vector<float> angles; };
    const Row rows[] = {
        {1, {180}},
        {4, {45, 135, 225, 315}},
        {5, {36, 108, 180, 252, 324}},
        {6, {30, 90, 150, 210, 270, 330}},
    };
    for (const Row& r : rows)
        for (int i = 0; i < r.n; ++i)
            EXPECT_FLOAT_EQ(PieChartMeshContrller::LabelAngle(i, r.n), r.angles[static_cast<std::size_t>(i)])
                << "entry " << i << " of " << r.n;
    // In double precision, the middle of each slice's exact range.
    EXPECT_EQ(PieChartMeshContrller::LabelAngle(1, 7), 1.5 * 360.0 / 7);
    // About 359.59, half a slice short of the full turn.
    EXPECT_EQ(PieChartMeshContrller::LabelAngle(435, 436), 435.5 * 360.0 / 436);
}

TEST(LabelLayout, LogoScaleFollowsTheTeamCount) {
    struct Row { std::size_t n; float scale; };
    const Row rows[] = {{0, 0.025f},  {1, 0.025f},  {15, 0.025f}, {16, 0.019f}, {23, 0.019f}, {24, 0.017f},
                        {25, 0.012f}, {29, 0.012f}, {30, 0.01f},  {39, 0.01f},  {40, 0.012f}, {436, 0.012f}};
    for (const Row& r : rows) EXPECT_EQ(PieChartMeshContrller::LogoScaleFor(r.n), r.scale) << "n = " << r.n;
}

// The values are equal despite the method's name: 20 out of 140 is a seventh.
TEST(LabelLayout, EverySliceGetsTheSameShare) {
    const auto v = PieChartMeshContrller::GenerateRandomValues(7);
    EXPECT_EQ(v, std::vector<float>(7, 20.0f));
    EXPECT_TRUE(PieChartMeshContrller::GenerateRandomValues(0).empty());
}

// The modulo compares the last slice with the first. Counting starts at 2 because a single slice
// would be compared with itself; odd counts matter because two alternating colours would meet at
// the seam.
TEST(SectorPalette, NeighboursNeverShareAColourIncludingLastAndFirst) {
    for (int n = 2; n <= static_cast<int>(rz::SavedWheel::MaxEntries); ++n) {
        const auto c = rz::SectorPalette::colours(n);
        ASSERT_EQ(c.size(), static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            ASSERT_NE(c[static_cast<std::size_t>(i)], c[static_cast<std::size_t>((i + 1) % n)])
                << "slices " << i << " and " << (i + 1) % n << " of " << n;
    }
}

}  // namespace
