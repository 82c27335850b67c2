// One of a pointer's two tick colliders (both wheels have a pair). It plays its tick when a
// collider tagged "Check" that turns with the wheel touches it, while contact ticks are
// allowed and sound is on. The wheels' tick routines switch CanPlaySound.
#pragma once
#include "platform/core/Behaviour.h"
#include "platform/audio/Sound.h"

namespace rz {

class CheckSound : public Behaviour {
public:
    bool CanPlaySound = true;
    Sound SoundSpin;

    void onTriggerContact(TriggerCollider& other) override;
};

}  // namespace rz
