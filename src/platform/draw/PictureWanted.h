// A picture the texture cache is to make: a sprite, at its own size or at a size on screen,
// and where the cache files it. Shared by the cache and the queue that paints for it.
#pragma once
#include <string>

namespace rz {

struct PictureWanted {
    std::string key;       // the sprite
    std::string sizedKey;  // its entry among the sized pictures, or empty for its own size
    int width = 0, height = 0;
};

}  // namespace rz
