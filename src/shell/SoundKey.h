// The M key turns the sound on or off, as the Sound switch would: through the switch when the
// scene has one (its handle moves with it), else straight in the setting and its preference.
// One per scene; the scene set-up gives it the switch.
#pragma once
#include "platform/core/Behaviour.h"

namespace rz {

class TogleImage;

class SoundKey : public Behaviour {
public:
    TogleImage* soundSwitch = nullptr;

    void onFrame() override;
};

}  // namespace rz
