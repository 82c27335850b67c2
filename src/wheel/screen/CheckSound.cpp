/*
 * Answers a trigger contact with one play of SoundSpin once the tag, CanPlaySound and soundState
 * all agree.
 */
#include "wheel/screen/CheckSound.h"

#include "platform/core/Engine.h"
#include "platform/audio/SoundManager.h"
#include "platform/physics/TriggerCollider.h"
#include "state/GameState.h"

namespace rz {

void CheckSound::onTriggerContact(TriggerCollider& other) {
    if (other.tag() == "Check" && CanPlaySound && GameState::of(engine()).soundState == 1) engine().sound().play(SoundSpin);
}

}  // namespace rz
