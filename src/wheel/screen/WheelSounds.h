// The wheels' two sounds, synthesised once per process: a short wooden tick for the pointer
// passing a peg, and a bright four-note win jingle. Mono 16-bit at 44.1 kHz.
#pragma once
#include "platform/audio/SoundClip.h"

namespace rz {

class WheelSounds {
public:
    static constexpr const char* TickName = "tick";
    static constexpr const char* WinName = "win";
    static const SoundClip& tick();
    static const SoundClip& win();
};

}  // namespace rz
