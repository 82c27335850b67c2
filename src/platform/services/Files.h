// The app's data directory and the file operations on it. Reads are bounded (a reader says
// how many bytes it is prepared to take); writes replace a file atomically: a temporary
// file in the same directory, written, flushed and synced, then renamed over the old one, so
// any failure leaves the previous file whole. Paths are data directory + "/" + file name.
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
