// A sound clip: mono 16-bit PCM at 44.1 kHz, loaded from a WAV file or synthesised.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace rz {

struct SoundClip {
    static constexpr int SampleRate = 44100;
    std::string name;
    std::vector<std::int16_t> samples;
    bool valid() const { return !samples.empty(); }
    double seconds() const { return static_cast<double>(samples.size()) / SampleRate; }
};

}  // namespace rz
