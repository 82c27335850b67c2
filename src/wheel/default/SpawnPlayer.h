// Puts the club or the nation picture on the default wheel. Sits on the wheel's turning
// object, so a switch turns the wheel back to 0; the picture is a child made from a template
// at the wheels' screen-fit scale.
#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ObjectTemplate.h"

namespace rz {

class SpawnPlayer : public Behaviour {
public:
    ObjectTemplate playerClub;
    ObjectTemplate playerNation;

    void onFirstFrame() override;
    void CreatePlayerClub();
    void CreatePlayerNation();
    // The shown picture takes the wheels' current screen-fit scale (after a window resize).
    void Rescale();

private:
    void spawn(const ObjectTemplate& tmpl, bool club);
};

}  // namespace rz
