// The app's data directory and the file operations on it. Reads are bounded (a reader says
// how many bytes it is prepared to take); writes replace a file atomically: a temporary
// file in the same directory, written, flushed and synced, then renamed over the old one, so
// any failure leaves the previous file whole. Paths are data directory + "/" + file name.
//
// Every write makes a temporary file of its own, "." + name + "." + 16 hex digits + ".tmp",
// created new (never opened through a link, never reusing what lies there) and locked
// until it is renamed, so a FIFO, link or directory in the way cannot block or redirect a
// save, and two processes on one directory never share one. A writer holds its lock on the
// file its temporary name points at (checked after locking), so a cleaner that locks and
// removes a temporary file can never take one a write goes on with. Before the first scene
// the engine removes temporary files that a killed process left: regular files of that
// pattern, or of the earlier "." + name + ".tmp", of the names the app claimed as its own
// (claim), that no writer holds locked. Nothing else in the directory is touched: it may be
// a folder the user shares with other files.
//
// In the browser the directory lives in memory and the page stores each replaced or
// removed file in IndexedDB on its own; isStored tells when that store has confirmed the
// file's last change (on the desktop a write is on disk when writeAtomic returns).
#pragma once
#include <set>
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
    // Whether a regular file is there (not a folder, FIFO or link).
    bool isRegularFile(const std::string& fileName) const;
    // Removes a file; one that is not there counts as removed.
    FileResult remove(const std::string& fileName);
    // Declares a file name this app writes in the directory: its temporary files are the
    // app's own, which removeStrayTemporaries may remove.
    void claim(const std::string& fileName) { claimed_.insert(fileName); }
    bool isClaimed(const std::string& fileName) const { return claimed_.count(fileName) != 0; }
    // Removes the stray temporary files of claimed names described above; returns how many
    // were removed.
    int removeStrayTemporaries();
    // Whether the last change of fileName (a write or a removal) is in lasting storage. Always
    // true on the desktop; in the browser false while the page's IndexedDB write of it is under
    // way or waits to be tried again.
    bool isStored(const std::string& fileName) const;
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
    std::set<std::string> claimed_;
};

}  // namespace rz
