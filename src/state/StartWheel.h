// The wheel a fight started from: when fight mode takes the first winner off a slot's wheel,
// the list as it stood is kept beside the slot file as "arrN.bin.start" (the saved-wheel
// format, replaced atomically like the slot file). "Play again" writes it back to the slot,
// read under the slot file's own rules (GameState); an edit of the slot in the editor ends
// it before the edited list is saved, so the edited list is the next start and a kill in
// between leaves no start rather than a stale one. Called by
// the fight-mode removal and its restore (GameState), the popup that offers the
// restore (UIController) and the editor's save (PanelRight).
#pragma once
#include <string>

#include "platform/services/FileResult.h"
#include "state/SavedWheelFile.h"

namespace rz {

class Files;
class SavedWheel;

class StartWheel {
public:
    // "arr1.bin.start" .. "arr4.bin.start" for slots 1 .. 4.
    static std::string fileNameOfSlot(int slot);
    // Whether a start is kept: a regular file at its name (a folder or FIFO there is none).
    static bool IsKept(const Files& files, int slot);
    // Keeps `list` as slot `slot`'s start unless one is kept already (later removals of the
    // same fight keep the first). Slots outside 1..4 keep nothing.
    static FileResult KeepFirst(Files& files, int slot, const SavedWheel& list);
    static SavedWheelFile::ReadResult Read(const Files& files, int slot);
    // The kept start is no longer wanted (the slot was edited).
    static FileResult End(Files& files, int slot);
};

}  // namespace rz
