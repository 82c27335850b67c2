// Points the user of an empty custom wheel to the editor. A tap on Spin while the shown saved
// wheel holds no team spins nothing: the empty-wheel notice shows its hint, and its "Add teams"
// button and the pencil glow for GlowSeconds (pulsing; held steady with reduced motion), so the
// next tap to make is in view. Sits on the empty-wheel notice.
#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Routine.h"

namespace rz {

class SceneObject;
class UIImage;

class EmptyWheelNudge : public Behaviour {
public:
    static constexpr double GlowSeconds = 2.4;
    static constexpr double PulseSeconds = 0.3;  // one half of a pulse

    SceneObject* alertPopup = nullptr;  // the empty-wheel notice, which this sits on
    SceneObject* hint = nullptr;        // its hint, shown from a nudge until the notice goes
    std::vector<UIImage*> glowing;      // the pencil and "Add teams"

    // Whether the custom wheel's shown slot holds no team.
    bool ShownWheelEmpty();
    // A tap on Spin: on an empty wheel the nudge starts and the answer is true (the tap must not
    // spin); on a wheel with teams nothing happens and the answer is false.
    bool Nudge();
    bool glowingNow() const { return glowing_; }

    // The notice hidden (a wheel with teams, default mode): the glow ends, the hint goes.
    void onDisabled() override;

private:
    Routine Glow();
    void StopGlow();
    void paint(bool lit);
    bool glowing_ = false;
    std::vector<Color> rest_;  // each glowing image's own colour
};

}  // namespace rz
