// A sound clip as a behaviour holds it: the name of a clip in the engine's SoundLibrary (the
// way a Sprite names a picture). Copies are cheap and never own samples, so a behaviour or a
// scene going away frees nothing a playing sound reads.
#pragma once
#include <string>

namespace rz {

struct Sound {
    std::string name;
    bool valid() const { return !name.empty(); }
    bool operator==(const Sound&) const = default;
};

}  // namespace rz
