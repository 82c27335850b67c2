// Test-only switch of the file layer: makes the next atomic writes fail at a chosen stage,
// or limits how many bytes a write may put on disk (a full disk). Off unless a test sets it.
#pragma once
#include <cstddef>

namespace rz {

struct FileFaults {
    enum class Stage { None, Create, WritePartway, Flush, Rename };
    Stage failAt = Stage::None;
    int remaining = -1;             // how many writes fail (-1: every write while set)
    long long byteLimit = -1;       // >= 0: a write stops with "no space" after this many bytes
    bool active() const { return failAt != Stage::None || byteLimit >= 0; }
};

}  // namespace rz
