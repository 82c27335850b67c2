// Every preference key of the app. Each holds an integer in the preferences store; a
// missing key reads 0. The three settings are loaded by Variable at start-up; the others
// are read by their own owners (background, rating prompt). Every reader goes through
// read(), which holds each key to its range: a value outside it (a hand-edited or damaged
// file) reads as 0, as a missing key does, and is logged, so no reader meets a value it
// has no meaning for (a switch that cannot flip, a counter at the integer limit). "rated"
// has no such range: any value but 0 means the user has rated.
#pragma once
#include <cstdint>
#include <string>

namespace rz {

class DebugLog;
class PreferencesStore;

struct PreferenceKeys {
    static constexpr const char* SoundState = "SoundState";
    static constexpr const char* FightModeState = "FightModeState";
    static constexpr const char* AutoRotateState = "AutoRotateState";
    static constexpr const char* Background = "Background";
    static constexpr const char* rated = "rated";
    static constexpr const char* playAppTime = "playAppTime";
    // The wheel on the screen when the app was left: 0 default mode, 1 .. 4 custom mode on that
    // saved wheel; the next start opens there.
    static constexpr const char* ShownWheel = "ShownWheel";

    struct Range {
        std::int32_t lo;
        std::int32_t hi;
    };
    // The values `key` may hold: 0 or 1 for the switches, 0 to 3 for the background, 0 and
    // up for the start counter; the whole 32-bit range for "rated" and any other key.
    static Range rangeOf(const std::string& key);
    // The stored value of `key`, or 0 when it is missing or outside its range (logged).
    static std::int32_t read(const PreferencesStore& prefs, const char* key, DebugLog& log);
};

}  // namespace rz
