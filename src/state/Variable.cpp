#include "state/Variable.h"

#include "platform/core/DebugLog.h"
#include "platform/core/Engine.h"
#include "platform/services/Files.h"
#include "platform/services/PreferencesStore.h"
#include "platform/core/SceneObject.h"
#include "state/PreferenceKeys.h"
#include "state/SavedWheelFile.h"

namespace rz {

SavedWheel* Variable::slot(int k) {
    switch (k) {
        case 1: return &arr1;
        case 2: return &arr2;
        case 3: return &arr3;
        case 4: return &arr4;
        default: return nullptr;
    }
}

bool Variable::IsSaved(int k) { return k < 1 || k > 4 || !notSaved[static_cast<std::size_t>(k - 1)]; }

bool Variable::SaveSlot(Engine& engine, int k) {
    const SavedWheel* list = slot(k);
    if (!list) return true;
    bool& mark = notSaved[static_cast<std::size_t>(k - 1)];
    const FileResult written = SavedWheelFile::BinarySerialize(engine.files(), *list, SavedWheelFile::fileNameOfSlot(k));
    if (!written.ok && !mark) engine.log().write("saving slot " + std::to_string(k) + " failed: " + written.error);
    mark = !written.ok;
    return written.ok;
}

void Variable::onFrame() {
    if (Instance != this) return;
    for (int k = 1; k <= 4; ++k)
        if (!IsSaved(k)) SaveSlot(engine(), k);
}

void Variable::onDestroy() { onFrame(); }

void Variable::onCreate() {
    // A second Variable (the launch scene loaded again) removes its own object and never
    // loads; the registered one keeps the lists and settings for the life of the process.
    object().keepAcrossLoads();
    registerAs(Instance);
}

void Variable::onFirstFrame() {
    if (Instance != this) return;
    StartUpLoad(engine().files(), engine().prefs(), engine().log());
}

void Variable::StartUpLoad(Files& files, PreferencesStore& prefs, DebugLog& log) {
    for (int k = 1; k <= 4; ++k) {
        const std::string name = SavedWheelFile::fileNameOfSlot(k);
        SavedWheelFile::ReadResult r = SavedWheelFile::BinaryDeserialize(files, name);
        SavedWheel& list = *slot(k);
        if (r.ok && r.wheel.size() > SavedWheel::MaxEntries) {
            // Opening it would cost seconds per thousand entries, and the editor could not save
            // it back whole: the file is kept aside untouched (razuvad-wheel dump still reads it).
            r.ok = false;
            r.error = "saved wheel " + files.path(name) + " holds " + std::to_string(r.wheel.size()) +
                      " entries, more than the " + std::to_string(SavedWheel::MaxEntries) + " a wheel holds";
        }
        if (r.ok) {
            list = std::move(r.wheel);
            continue;
        }
        list = SavedWheel{};
        if (r.missing) continue;  // never saved: an empty wheel, nothing to report
        const std::string aside = files.keepAside(name);
        if (aside.empty())
            log.write(r.error + "; slot " + std::to_string(k) + " starts empty; the file could not be moved aside");
        else
            log.write(r.error + "; slot " + std::to_string(k) + " starts empty; the file was kept as " + aside);
    }
    auto setting = [&](const char* key) { return PreferenceKeys::read(prefs, key, log); };
    soundState = setting(PreferenceKeys::SoundState);
    fightModeState = setting(PreferenceKeys::FightModeState);
    autoRotateState = setting(PreferenceKeys::AutoRotateState);
}

}  // namespace rz
