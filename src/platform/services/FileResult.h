// Outcome of a file-layer operation: ok, or an error text naming the path and the cause.
#pragma once
#include <string>
#include <vector>

namespace rz {

struct FileResult {
    bool ok = false;
    std::string error;               // empty when ok
    std::vector<unsigned char> bytes;  // filled by reads
    explicit operator bool() const { return ok; }
};

}  // namespace rz
