#include "wheel/screen/CheckSound.h"

#include "platform/core/Engine.h"
#include "platform/audio/SoundManager.h"
#include "platform/physics/TriggerCollider.h"
#include "state/Variable.h"

namespace rz {

void CheckSound::onTriggerContact(TriggerCollider& other) {
    if (other.tag() == "Check" && CanPlaySound && Variable::soundState == 1) engine().sound().play(SoundSpin);
}

}  // namespace rz
