#include "state/GameState.h"

#include <memory>
#include <utility>

#include "catalogue/TeamNumber.h"
#include "platform/core/DebugLog.h"
#include "platform/core/Engine.h"
#include "platform/services/Files.h"
#include "platform/services/PreferencesStore.h"
#include "state/PreferenceKeys.h"
#include "state/SavedWheelFile.h"
#include "state/StartWheel.h"

namespace rz {

GameState& GameState::of(Engine& engine) {
    if (!engine.gameContext()) engine.setGameContext(std::make_unique<GameState>(engine.files(), engine.log()));
    return static_cast<GameState&>(*engine.gameContext());
}

SavedWheel* GameState::slot(int k) { return const_cast<SavedWheel*>(std::as_const(*this).slot(k)); }

const SavedWheel* GameState::slot(int k) const {
    switch (k) {
        case 1: return &arr1;
        case 2: return &arr2;
        case 3: return &arr3;
        case 4: return &arr4;
        default: return nullptr;
    }
}

int GameState::editorOpensOn() const {
    if (WheelModeScenes == 1 && buttonStateInManual >= 1 && buttonStateInManual <= 4) return buttonStateInManual;
    return lastEdited >= 1 && lastEdited <= 4 ? lastEdited : 1;
}

const SavedWheel* GameState::shownWheel() {
    if (party.active()) return &party.wheel();
    return slot(buttonStateInManual);
}

bool GameState::IsSaved(int k) const { return k < 1 || k > 4 || !notSaved[static_cast<std::size_t>(k - 1)]; }

bool GameState::IsStored(int k) const {
    return IsSaved(k) && (k < 1 || k > 4 || files_.isStored(SavedWheelFile::fileNameOfSlot(k)));
}

bool GameState::SaveSlot(int k) {
    const SavedWheel* list = slot(k);
    if (!list) return true;
    bool& mark = notSaved[static_cast<std::size_t>(k - 1)];
    const FileResult written = SavedWheelFile::BinarySerialize(files_, *list, SavedWheelFile::fileNameOfSlot(k));
    if (!written.ok && !mark) log_.write("saving slot " + std::to_string(k) + " failed: " + written.error);
    mark = !written.ok;
    return written.ok;
}

SavedWheelFile::ReadResult GameState::readWheelFile(const std::string& name, const std::string& outcome) {
    SavedWheelFile::ReadResult r = SavedWheelFile::BinaryDeserialize(files_, name);
    if (r.ok && r.wheel.size() > SavedWheel::MaxEntries) {
        // Opening it would cost seconds per thousand entries, and the editor could not save
        // it back whole: the file is kept aside untouched (razuvad-wheel dump still reads it).
        r.ok = false;
        r.error = "saved wheel " + files_.path(name) + " holds " + std::to_string(r.wheel.size()) +
                  " entries, more than the " + std::to_string(SavedWheel::MaxEntries) + " a wheel holds";
        r.wheel = SavedWheel{};
    }
    if (r.ok || r.missing) return r;  // a missing file is never-saved: nothing to report
    const std::string aside = files_.keepAside(name);
    if (aside.empty())
        log_.write(r.error + "; " + outcome + "; the file could not be moved aside");
    else
        log_.write(r.error + "; " + outcome + "; the file was kept as " + aside);
    return r;
}

void GameState::StartUpLoad(PreferencesStore& prefs) {
    for (int k = 1; k <= 4; ++k) {
        SavedWheelFile::ReadResult r =
            readWheelFile(SavedWheelFile::fileNameOfSlot(k), "slot " + std::to_string(k) + " starts empty");
        *slot(k) = r.ok ? std::move(r.wheel) : SavedWheel{};
    }
    auto setting = [&](const char* key) { return PreferenceKeys::read(prefs, key, log_); };
    soundState = setting(PreferenceKeys::SoundState);
    fightModeState = setting(PreferenceKeys::FightModeState);
    autoRotateState = setting(PreferenceKeys::AutoRotateState);
    history.load();
    partyPlayers.load();
    // the wheel the app was left on
    if (const int shown = setting(PreferenceKeys::ShownWheel); shown >= 1 && shown <= 4) {
        WheelModeScenes = 1;
        startSlot = shown;
    }
}

GameState::Removal GameState::removeWinner(int k, std::int32_t number) {
    Removal out;
    lastRemoval_ = LastRemoval{};
    SavedWheel* list = slot(k);
    if (!list) return out;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto n = TeamNumber::parse((*list)[i]);
        if (!n) {
            out.stopped = true;
            return out;
        }
        if (*n != number) continue;
        // The first winner of a fight: the wheel as it stands is kept for "Play again".
        const bool startKept = StartWheel::IsKept(files_, k);
        const FileResult kept = StartWheel::KeepFirst(files_, k, *list);
        if (!kept.ok)
            log_.write("the start of the fight on slot " + std::to_string(k) + " was not kept: " + kept.error);
        lastRemoval_.slot = k;
        lastRemoval_.before = *list;
        lastRemoval_.keptStart = !startKept && kept.ok;
        out.wasLast = list->size() <= 1;
        list->RemoveAt(i);
        lastRemoval_.after = *list;
        out.removed = true;
        break;
    }
    out.saved = SaveSlot(k);  // marked not saved on a failure: tried again until it lands
    return out;
}

bool GameState::canUndoRemoval(int k) const {
    const SavedWheel* list = slot(k);
    return list && lastRemoval_.slot == k && *list == lastRemoval_.after;
}

bool GameState::undoRemoval(int k) {
    if (!canUndoRemoval(k)) return false;
    *slot(k) = lastRemoval_.before;
    // the fight this removal began has not begun after all
    if (lastRemoval_.keptStart)
        if (const FileResult ended = StartWheel::End(files_, k); !ended.ok) log_.write(ended.error);
    lastRemoval_ = LastRemoval{};
    SaveSlot(k);  // marked not saved on a failure: tried again until it lands
    return true;
}

bool GameState::restoreStart(int k) {
    SavedWheel* list = slot(k);
    if (!list) return false;
    // The kept start is read under the slot file's rules: one the slot could not hold is kept
    // aside (so Play again is offered no more) and the slot stays as it is.
    if (!StartWheel::IsKept(files_, k)) {
        log_.write("nothing to play again on slot " + std::to_string(k) + ": no start is kept");
        return false;
    }
    SavedWheelFile::ReadResult start =
        readWheelFile(StartWheel::fileNameOfSlot(k), "slot " + std::to_string(k) + " stays as it is");
    if (!start.ok) {
        if (start.missing) log_.write("nothing to play again on slot " + std::to_string(k) + ": " + start.error);
        return false;
    }
    *list = std::move(start.wheel);
    SaveSlot(k);
    return true;
}

}  // namespace rz
