/*
 * Moves a saved wheel between memory and a named file: the codec turns it into bytes or back, and
 * Files does the disk work. The Files overloads hold the logic; the Engine overloads call them and
 * log a failure. A read passes existence, bounded read and decode in that order, and the first to
 * fail sets the error and returns with ok still false.
 */
#include "state/SavedWheelFile.h"

#include "platform/core/Engine.h"
#include "platform/services/Files.h"
#include "state/SavedWheelCodec.h"

namespace rz {

std::string SavedWheelFile::fileNameOfSlot(int slot) { return "arr" + std::to_string(slot) + ".bin"; }

FileResult SavedWheelFile::BinarySerialize(Files& files, const SavedWheel& list, const std::string& fileName) {
    FileResult r = files.writeAtomic(fileName, SavedWheelCodec::encode(list));
    // Fills in a cause only when Files gave none, so a failed write still has text for the log.
    if (!r.ok && r.error.empty()) r.error = "cannot write " + files.path(fileName);
    return r;
}

SavedWheelFile::ReadResult SavedWheelFile::BinaryDeserialize(const Files& files, const std::string& fileName) {
    ReadResult out;
    if (!files.exists(fileName)) {
        // Set only here, so a caller can tell an absent file from an unreadable or malformed one.
        out.missing = true;
        out.error = "saved wheel " + files.path(fileName) + " does not exist";
        return out;
    }
    FileResult raw = files.read(fileName, MaxFileBytes);
    if (!raw.ok) {
        out.error = "saved wheel " + fileName + ": " + raw.error;
        return out;
    }
    SavedWheelCodec::Decoded d = SavedWheelCodec::decode(raw.bytes);
    if (!d.ok) {
        out.error = "saved wheel " + files.path(fileName) + " is malformed: " + d.error;
        return out;
    }
    out.ok = true;
    out.wheel = std::move(d.wheel);
    return out;
}

FileResult SavedWheelFile::BinarySerialize(Engine& engine, const SavedWheel& list, const std::string& fileName) {
    FileResult r = BinarySerialize(engine.files(), list, fileName);
    if (!r.ok) engine.log().write("saved wheel not written: " + r.error);
    return r;
}

SavedWheelFile::ReadResult SavedWheelFile::BinaryDeserialize(Engine& engine, const std::string& fileName) {
    ReadResult r = BinaryDeserialize(engine.files(), fileName);
    if (!r.ok) engine.log().write(r.error);
    return r;
}

}  // namespace rz
