// The custom wheel's tick pegs: colliders tagged "Check" on the wheel's rim that the
// pointer's Kim1/Kim2 colliders touch as the wheel turns, each drawn as a small stud. A wheel
// of 2 to MaxBorderPegs teams has one peg on every slice border (the exact borders of the
// result test and the drawn sectors), so a tick marks each slice passing the pointer; a larger wheel,
// one team or none gets a fixed ring of RingPegs. Sits on the pegs' parent object under the
// turning wheel and follows the team count of the shown slot's saved wheel.
#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"

namespace rz {

class CheckPegs : public Behaviour {
public:
    static constexpr int MaxBorderPegs = 24;
    static constexpr int RingPegs = 24;

    float rimRadius = 2.3f;      // world units before the screen fit
    float pegRadius = 0.05f;     // collider radius
    float studSize = 0.11f;      // drawn diameter
    Color studColour{236, 240, 244};
    int studDrawOrder = 3;

    void onFrame() override;
    // Peg k of the layout for a wheel of n teams, in degrees of the wheel's own frame.
    static int pegCount(int n);
    static float pegAngle(int k, int n);

private:
    void rebuild(const std::vector<float>& angles);
    int shownCount_ = -1;
    std::vector<float> builtAngles_;
    float builtScale_ = 0;
};

}  // namespace rz
