// The app's data directory and the file operations on it. Reads are bounded (a reader says
// how many bytes it is prepared to take); writes replace a file atomically: a temporary
// file in the same directory, written, flushed and synced, then renamed over the old one, so
// any failure leaves the previous file whole. Paths are data directory + "/" + file name.
//
// Every write makes a temporary file of its own, "." + name + "." + 16 hex digits + ".tmp",
// created new (never opened through a link, never reusing what lies there) and locked
// until it is renamed, so a FIFO, link or directory in the way cannot block or redirect a
// save, and two processes on one directory never share one. At start the engine removes
// temporary files that a killed process left (regular files of that pattern, or of the
// earlier "." + name + ".tmp", that no writer holds locked).
#pragma once
#include <string>
#include <vector>

#include "platform/services/FileFaults.h"
#include "platform/services/FileResult.h"

namespace rz {

class Files {
public:
    explicit Files(std::string dataDirectory);

    const std::string& dataDirectory() const { return dir_; }
    std::string path(const std::string& fileName) const { return dir_ + "/" + fileName; }

    // Reads a whole regular file of at most maxBytes bytes.
    FileResult read(const std::string& fileName, std::size_t maxBytes) const;
    FileResult writeAtomic(const std::string& fileName, const std::vector<unsigned char>& bytes);
    bool exists(const std::string& fileName) const;
    // Removes a file; one that is not there counts as removed.
    FileResult remove(const std::string& fileName);
    // Removes the stray temporary files described above; returns how many were removed.
    int removeStrayTemporaries();
    // The file a temporary name of this layer stands for ("arr1.bin" for both
    // ".arr1.bin.0123456789abcdef.tmp" and ".arr1.bin.tmp"), or "" for any other name.
    static std::string targetOfTemporaryName(const std::string& fileName);
    // Moves a file (or directory) aside as fileName + suffix, choosing a free name
    // (".unreadable", ".unreadable.1", ...). Returns the new name or an empty text on failure.
    std::string keepAside(const std::string& fileName, const std::string& suffix = ".unreadable");

    FileFaults& faults() { return faults_; }

private:
    bool ensureDirectory();
    std::string dir_;
    FileFaults faults_;
};

}  // namespace rz
