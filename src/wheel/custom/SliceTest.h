// Which slice of the custom wheel stands under the pointer (at 90 degrees) when the wheel is
// turned by g degrees. Slice i of a wheel of `count` runs from 360*i/count to
// 360*(i+1)/count of the wheel's own frame, both borders cut to whole degrees by integer
// division (so with 7 slices: 0, 51, 102, 154, ...). A border lying exactly on 90 degrees
// belongs to neither slice. Used by WheelController's result check.
#pragma once
#include <cstdint>

namespace rz {

class SliceTest {
public:
    // Whole-degree border k of a wheel of `count` slices: 360*k/count, remainder dropped.
    static std::int32_t border(std::int32_t k, std::int32_t count);
    // The three tests in their order: the slice spans 90; it runs across 0 and its end is
    // past 90; the wheel has one slice. The sums are formed in double precision, where
    // g (a float) plus whole degrees is exact, so a slice that ends exactly half a turn after
    // it begins across 0 (two slices) is never lost to rounding.
    static bool underPointer(float g, std::int32_t i, std::int32_t count);
};

}  // namespace rz
