#include "wheel/CheckSound.h"

#include "platform/Engine.h"
#include "platform/SoundManager.h"
#include "platform/TriggerCollider.h"
#include "state/Variable.h"

namespace rz {

void CheckSound::onTriggerContact(TriggerCollider& other) {
    if (other.tag() == "Check" && CanPlaySound && Variable::soundState == 1) engine().sound().play(SoundSpin);
}

}  // namespace rz
