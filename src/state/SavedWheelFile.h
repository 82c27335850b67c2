// Saved wheels on disk: "arr1.bin" .. "arr4.bin" in the data directory. Writing replaces
// the file atomically through Files (a failure leaves the old file whole); reading takes
// at most MaxFileBytes and decodes with SavedWheelCodec. Both return errors as values and
// never touch the file on a failed read. Called by the start-up load (Variable), the fight
// mode removal and the editor's save, and by the razuvad-wheel tool.
#pragma once
#include <cstddef>
#include <string>

#include "platform/services/FileResult.h"
#include "state/SavedWheel.h"

namespace rz {

class Engine;
class Files;

class SavedWheelFile {
public:
    // Far above any real wheel (436 teams of at most 13 bytes a record), far below memory trouble.
    static constexpr std::size_t MaxFileBytes = std::size_t{16} << 20;

    struct ReadResult {
        bool ok = false;
        bool missing = false;  // the file does not exist
        SavedWheel wheel;
        std::string error;     // names the file and the cause
        explicit operator bool() const { return ok; }
    };

    // "arr1.bin" .. "arr4.bin" for slots 1 .. 4.
    static std::string fileNameOfSlot(int slot);

    static FileResult BinarySerialize(Files& files, const SavedWheel& list, const std::string& fileName);
    static ReadResult BinaryDeserialize(const Files& files, const std::string& fileName);

    // The same through an engine; a failure is also written to its debug log.
    static FileResult BinarySerialize(Engine& engine, const SavedWheel& list, const std::string& fileName);
    static ReadResult BinaryDeserialize(Engine& engine, const std::string& fileName);
};

}  // namespace rz
