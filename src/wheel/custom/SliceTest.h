// Which slice of the custom wheel stands under the pointer (at 90 degrees) when the wheel is
// turned by g degrees. Slice i of a wheel of `count` covers the angles from 360*i/count up to
// (not including) 360*(i+1)/count of the wheel's own frame, in double precision: the same
// borders the pie mesh, the pegs and the labels use, so the team announced is always the
// sector drawn under the pointer's tip. A rest exactly on a border announces the slice that
// starts there. Used by WheelController's result check and by the wheel's drawing.
#pragma once
#include <cstdint>

namespace rz {

class SliceTest {
public:
    // Border k of a wheel of `count` slices, degrees of the wheel's frame: 360*k/count.
    static double border(std::int32_t k, std::int32_t count);
    // The middle of slice i: where its name and logo stand.
    static double middle(std::int32_t i, std::int32_t count);
    // A wheel's rotation (its turning object's world rotation about z, any number of turns)
    // as the result tests read it: 0 to under 360.
    static float wheelAngle(float rotationZ);
    // The slice under the pointer at rotation g (0 for one slice; -1 for no slices).
    static std::int32_t sliceAt(float g, std::int32_t count);
    static bool underPointer(float g, std::int32_t i, std::int32_t count);
};

}  // namespace rz
