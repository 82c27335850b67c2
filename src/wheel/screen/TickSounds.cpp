/*
 * Switches a spin's ticking from a timed loop to the pointer's contacts. One routine starts the
 * loop and waits, the per-frame countdown sets the flag it waits for, and that routine then ends
 * the loop and lets the contacts sound.
 */
#include "wheel/screen/TickSounds.h"

#include "platform/audio/SoundManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "wheel/screen/CheckSound.h"

namespace rz {

void TickSounds::Start(Behaviour& owner) { owner.startRoutine(DelayToCheckSound(owner)); }

void TickSounds::CountDown(double frameSeconds) {
    if (!inCountDown) return;
    timeCountDown -= static_cast<float>(frameSeconds);
    if (timeCountDown <= 0) enChangeSoundMode = true;
}

Routine TickSounds::DelayToCheckSound(Behaviour& owner) {
    inCountDown = true;
    timeCountDown = timeColMax;
    owner.startRoutine(PlaySoundLoop(owner));
    co_await WaitUntil([this] { return enChangeSoundMode; });
    _IsPlayLoop = false;
    if (Kim1) Kim1->CanPlaySound = true;
    if (Kim2) Kim2->CanPlaySound = true;
}

// The flag is tested only after each wait, so clearing it takes effect at the loop's next wake.
Routine TickSounds::PlaySoundLoop(Behaviour& owner) {
    _IsPlayLoop = true;
    if (Kim1) Kim1->CanPlaySound = false;
    if (Kim2) Kim2->CanPlaySound = false;
    while (_IsPlayLoop) {
        owner.engine().sound().play(SoundSpin);
        co_await WaitSeconds(timeColMax);
    }
}

}  // namespace rz
