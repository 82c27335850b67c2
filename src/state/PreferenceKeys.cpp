/*
 * Reads integer preferences against a range chosen by key, so a missing or out-of-range value
 * reaches the caller as 0.
 */
#include "state/PreferenceKeys.h"

#include <limits>

#include "platform/core/DebugLog.h"
#include "platform/services/PreferencesStore.h"

namespace rz {

PreferenceKeys::Range PreferenceKeys::rangeOf(const std::string& key) {
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    if (key == SoundState || key == FightModeState || key == AutoRotateState) return {0, 1};
    if (key == Background) return {0, 3};
    if (key == ShownWheel) return {0, 4};
    if (key == playAppTime) return {0, Max};
    return {std::numeric_limits<std::int32_t>::min(), Max};
}

std::int32_t PreferenceKeys::read(const PreferencesStore& prefs, const char* key, DebugLog& log) {
    if (!prefs.has(key)) return 0;
    const std::int32_t v = prefs.get(key);
    const Range r = rangeOf(key);
    // Both ends belong to the range: for Background 3 is returned, while 4 is logged and read as
    // 0. Zero lies in every range above, and the stored value stays as it is.
    if (v >= r.lo && v <= r.hi) return v;
    log.write("preferences: " + std::string(key) + " = " + std::to_string(v) + " is outside " + std::to_string(r.lo) +
              " to " + std::to_string(r.hi) + "; read as 0");
    return 0;
}

}  // namespace rz
