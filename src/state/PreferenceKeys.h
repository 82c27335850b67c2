// Every preference key of the app. Each holds an integer in the preferences store; a
// missing key reads 0. The three settings are loaded by Variable at start-up; the others
// are read by their own owners (background, rating prompt).
#pragma once

namespace rz {

struct PreferenceKeys {
    static constexpr const char* SoundState = "SoundState";
    static constexpr const char* FightModeState = "FightModeState";
    static constexpr const char* AutoRotateState = "AutoRotateState";
    static constexpr const char* Background = "Background";
    static constexpr const char* rated = "rated";
    static constexpr const char* playAppTime = "playAppTime";
};

}  // namespace rz
