// Test-only switch of the file layer: makes the next atomic writes fail at a chosen stage,
// limits how many bytes a write may put on disk (a full disk), or runs something of the
// test's own at the moment a write has made its temporary file and not yet locked it (where
// another instance's start-up clean-up may strike) or after each change of the directory
// (where a kill may strike). Off unless a test sets it.
#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace rz {

struct FileFaults {
    enum class Stage { None, Create, WritePartway, Flush, Rename };
    Stage failAt = Stage::None;
    int remaining = -1;             // how many writes fail (-1: every write while set)
    long long byteLimit = -1;       // >= 0: a write stops with "no space" after this many bytes
    // Called with the temporary file's path between its creation and its lock.
    std::function<void(const std::string& temporaryPath)> beforeLock;
    // Called with the file's name once a write has put it in place or a removal has removed
    // it: each call is a moment at which a killed process leaves the directory as it is.
    std::function<void(const std::string& fileName)> afterChange;
    bool active() const { return failAt != Stage::None || byteLimit >= 0; }
};

}  // namespace rz
