// Makes a picture smaller by exact area averaging in integer arithmetic: each target pixel is
// the mean of the source area it covers, texels cut by its edges counted by the part inside,
// colours weighted by alpha (transparent texels do not darken edges). Used by the texture
// cache for file pictures shown smaller than they are; pure, so any thread may call it.
#pragma once
#include "platform/core/Image.h"

namespace rz {

class PictureScaler {
public:
    // `src` at w x h (each at least 1 and at most the source's size); a copy when the size
    // is the same, empty for an empty source.
    static Image scaleDown(const Image& src, int w, int h);
};

}  // namespace rz
