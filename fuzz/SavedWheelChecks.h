// What must hold for any bytes handed to the saved-wheel reader. Shared by the libFuzzer
// target (fuzz/saved_wheel_fuzz.cpp) and the corpus replay test (tests/robustness), so a
// crash input kept under tests/robustness/corpus/ fails the ordinary test run until fixed.
// Returns an empty text when every property holds, else what broke.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "state/SavedWheel.h"
#include "state/SavedWheelCodec.h"

namespace rzfuzz {

inline std::string checkSavedWheelBytes(const std::uint8_t* data, std::size_t size) {
    using rz::SavedWheelCodec;
    const SavedWheelCodec::Bytes input(data, data + size);
    const SavedWheelCodec::Decoded d = SavedWheelCodec::decode(input);
    if (!d.ok) {
        if (d.error.empty()) return "rejected without a message";
        if (!d.wheel.empty()) return "rejected but handed back elements";
        return {};
    }
    const rz::SavedWheel& w = d.wheel;
    if (!d.error.empty()) return "accepted with an error message: " + d.error;
    if (w.capacity() < 0 || w.capacity() > SavedWheelCodec::MaxCapacity) return "capacity out of range";
    if (w.size() > static_cast<std::size_t>(w.capacity())) return "more elements than the capacity";
    // Every element costs at least a 5-byte record in the file (a reference) and a string
    // record at least 6 bytes, so the element count is bounded by the input's length.
    if (w.size() * 5 > size) return "more elements than the bytes can hold";

    // Whatever was accepted must survive a save and a load unchanged, and the writer's
    // form must be a fixed point: writing what it reads gives the same bytes again.
    const SavedWheelCodec::Bytes once = SavedWheelCodec::encode(w);
    const SavedWheelCodec::Decoded back = SavedWheelCodec::decode(once);
    if (!back.ok) return "the writer's form of an accepted wheel is rejected: " + back.error;
    if (!(back.wheel == w)) return "an accepted wheel changes when written and read back";
    if (SavedWheelCodec::encode(back.wheel) != once) return "writing a read-back wheel gives other bytes";
    return {};
}

}  // namespace rzfuzz
