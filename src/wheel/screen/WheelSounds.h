// The wheels' two sounds: a short wooden tick for the pointer passing a peg, and a bright
// four-note win jingle (mono 16-bit at 44.1 kHz), synthesised into the engine's sound library
// the first time a scene asks for them and owned by it from then on.
#pragma once
#include "platform/audio/Sound.h"

namespace rz {

class SoundLibrary;

class WheelSounds {
public:
    static constexpr const char* TickName = "tick";
    static constexpr const char* WinName = "win";
    static Sound tick(SoundLibrary& library);
    static Sound win(SoundLibrary& library);
};

}  // namespace rz
