// The pointer's tick sounds of one wheel, held by both wheels' controllers (WheelController,
// Controller). A spin with sound on starts a timed loop that plays the tick every timeColMax
// seconds with the pointer's contact colliders (Kim1, Kim2) silenced, until a countdown of
// timeColMax seconds has run out; then the loop stops and the contacts tick as the pegs pass.
// The countdown's end is never re-armed, so only a wheel's first spin has the full loop: on
// later spins the loop plays once and hands over to the contacts at once. The routines are
// started on, and owned by, the controller, so they end with it.
#pragma once
#include "platform/audio/Sound.h"
#include "platform/core/Routine.h"

namespace rz {

class Behaviour;
class CheckSound;

class TickSounds {
public:
    Sound SoundSpin;             // the tick the loop plays
    CheckSound* Kim1 = nullptr;  // the pointer's contact colliders
    CheckSound* Kim2 = nullptr;
    float timeColMax = 0.25f;  // seconds: the loop's period and the countdown's length
    bool inCountDown = false;
    float timeCountDown = 0;
    bool enChangeSoundMode = false;  // the countdown has run out once: contacts tick
    bool _IsPlayLoop = false;

    // A spin began with sound on: the loop and the wait for the countdown start on `owner`.
    void Start(Behaviour& owner);
    // The owner's each-frame step: the countdown runs down by the frame's duration.
    void CountDown(double frameSeconds);
    // The spin's result came: the countdown stops.
    void StopCountDown() { inCountDown = false; }

private:
    Routine DelayToCheckSound(Behaviour& owner);
    Routine PlaySoundLoop(Behaviour& owner);
};

}  // namespace rz
