// Process-wide state: the three settings switches and the four saved wheels (arr1 .. arr4,
// slots 1 .. 4). The fields are class-wide and exist from process start; the lists are
// single objects that every reader and writer changes in place. One Variable object lives
// in the launch scene, registers itself, survives scene loads and runs the start-up load in
// its first-frame step; the scene set-up creates it before any object whose first-frame
// step reads the lists or settings.
#pragma once
#include <array>
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "state/SavedWheel.h"

namespace rz {

class Engine;
class Files;
class PreferencesStore;
class DebugLog;

class Variable : public Behaviour {
public:
    static inline Variable* Instance = nullptr;
    static inline std::int32_t soundState = 0;       // 1: sounds on
    static inline std::int32_t fightModeState = 0;   // 1: fight mode
    static inline std::int32_t autoRotateState = 0;  // 1: force-meter mode, 0: random force
    static inline SavedWheel arr1;
    static inline SavedWheel arr2;
    static inline SavedWheel arr3;
    static inline SavedWheel arr4;

    // Slots 1..4 whose list in memory is not in its file (a save failed); the registered
    // instance tries them again each frame, in every scene, until a save lands.
    static inline std::array<bool, 4> notSaved{};

    // Saved wheel of slot 1..4, or nullptr.
    static SavedWheel* slot(int k);

    // Writes slot k's list to its file. A failure marks the slot not saved (logged when it
    // starts) and returns false; a success clears the mark. Slots outside 1..4: true.
    static bool SaveSlot(Engine& engine, int k);
    // Whether slot k's list is in its file (slots outside 1..4: true).
    static bool IsSaved(int k);

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onDestroy() override;  // a last try for what is still not saved

    // The start-up load: each of arr1.bin .. arr4.bin replaces its list; a missing file is
    // an empty list, an undecodable one is an empty list for this run and is moved aside
    // (".unreadable") so the next save cannot destroy what may still be recovered. Then the
    // three settings from the preferences store (missing key: 0). Never stops part-way.
    static void StartUpLoad(Files& files, PreferencesStore& prefs, DebugLog& log);
};

}  // namespace rz
