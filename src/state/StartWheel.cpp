/*
 * Keeps one extra copy of a slot's wheel in a file of its own, whose presence is the only record
 * that a copy is kept. KeepFirst writes it, Read loads it, and End removes it so that the next
 * KeepFirst can write again.
 */
#include "state/StartWheel.h"

#include "platform/services/Files.h"
#include "state/SavedWheel.h"

namespace rz {

namespace {
bool isSlot(int slot) { return slot >= 1 && slot <= 4; }
}  // namespace

std::string StartWheel::fileNameOfSlot(int slot) { return SavedWheelFile::fileNameOfSlot(slot) + ".start"; }

bool StartWheel::IsKept(const Files& files, int slot) {
    return isSlot(slot) && files.isRegularFile(fileNameOfSlot(slot));
}

FileResult StartWheel::KeepFirst(Files& files, int slot, const SavedWheel& list) {
    // A bad slot and an already kept start both return success with nothing written, so ok doesn't
    // prove that this list was stored.
    if (!isSlot(slot) || IsKept(files, slot)) return FileResult{true, {}, {}};
    return SavedWheelFile::BinarySerialize(files, list, fileNameOfSlot(slot));
}

SavedWheelFile::ReadResult StartWheel::Read(const Files& files, int slot) {
    if (!isSlot(slot)) {
        SavedWheelFile::ReadResult none;
        none.missing = true;
        none.error = "no wheel slot " + std::to_string(slot);
        return none;
    }
    return SavedWheelFile::BinaryDeserialize(files, fileNameOfSlot(slot));
}

FileResult StartWheel::End(Files& files, int slot) {
    if (!isSlot(slot)) return FileResult{true, {}, {}};
    return files.remove(fileNameOfSlot(slot));
}

}  // namespace rz
