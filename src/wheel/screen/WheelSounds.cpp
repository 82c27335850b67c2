/*
 * Computes both sounds as sample lists: the tick from two decaying sines and a burst of noise, the
 * jingle by adding four overlapping notes into one buffer. The two entry points return a handle to
 * a clip the library already has; otherwise the tick is built at once and added, while the jingle
 * is passed on as a function for the library to call.
 */
#include "wheel/screen/WheelSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/audio/SoundLibrary.h"

namespace rz {

namespace {
constexpr double TwoPi = 2.0 * std::numbers::pi;
constexpr double Rate = SoundClip::SampleRate;

// Clamping comes before the cast, because a value beyond the 16-bit range would not convert
// properly: 1.5 becomes 32000, not 48000.
std::int16_t sample(double v) { return static_cast<std::int16_t>(std::clamp(v, -1.0, 1.0) * 32000.0); }

SoundClip makeTick() {
    SoundClip c;
    c.name = WheelSounds::TickName;
    const int n = static_cast<int>(Rate * 0.045);
    // The fixed seed makes the noise identical on every run. The product wraps at 32 bits, and the
    // upper 24 bits are mapped to -1 up to just under 1.
    std::uint32_t noise = 0x9E3779B9u;
    for (int i = 0; i < n; ++i) {
        double t = i / Rate;
        noise = noise * 1664525u + 1013904223u;
        double white = static_cast<double>(noise >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
        double body = 0.55 * std::sin(TwoPi * 1850.0 * t) + 0.25 * std::sin(TwoPi * 3100.0 * t);
        double click = white * std::exp(-t / 0.0012) * 0.5;
        double env = std::exp(-t / 0.006);
        c.samples.push_back(sample(0.7 * (body * env + click)));
    }
    return c;
}

SoundClip makeWin() {
    SoundClip c;
    c.name = WheelSounds::WinName;
    // C5 E5 G5 C6, the last one held; each note a soft bell (fundamental and two partials)
    struct Note { double freq, start, length; };
    const Note notes[] = {{523.25, 0.00, 0.30}, {659.25, 0.11, 0.30}, {783.99, 0.22, 0.32}, {1046.50, 0.33, 0.60}};
    const double total = 0.95;
    std::vector<double> mix(static_cast<std::size_t>(Rate * total), 0.0);
    for (const Note& nt : notes) {
        auto first = static_cast<std::size_t>(nt.start * Rate);
        auto count = static_cast<std::size_t>(nt.length * Rate);
        for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
            double t = static_cast<double>(i) / Rate;
            double attack = std::min(1.0, t / 0.006);
            double env = attack * std::exp(-t / (nt.length * 0.38));
            double v = std::sin(TwoPi * nt.freq * t) + 0.35 * std::sin(TwoPi * 2.0 * nt.freq * t) +
                       0.12 * std::sin(TwoPi * 3.0 * nt.freq * t);
            mix[first + i] += 0.24 * env * v;
        }
    }
    // fade the tail so the clip ends in silence
    const std::size_t fade = static_cast<std::size_t>(Rate * 0.05);
    // Runs backwards from the last sample, which gets the factor 0, to 2204 / 2205 where the fade
    // begins.
    for (std::size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
    for (double v : mix) c.samples.push_back(sample(v));
    return c;
}
}  // namespace

Sound WheelSounds::tick(SoundLibrary& library) {
    return library.has(TickName) ? Sound{TickName} : library.add(makeTick());
}

Sound WheelSounds::win(SoundLibrary& library) {
    // needed only when a spin ends, so made while the app starts, off its first frame
    return library.has(WinName) ? Sound{WinName} : library.addAhead(WinName, makeWin);
}

}  // namespace rz
