// Paints an Image from a colour function of the unit square, averaging n x n samples per
// pixel (alpha-weighted, so edges do not darken). The anti-aliasing of the painted crests,
// league badges, flags and the custom wheel's slice pictures.
#pragma once
#include <functional>

#include "platform/core/Image.h"

namespace rz {

class Supersampler {
public:
    struct Sample {
        float r = 0, g = 0, b = 0, a = 0;  // 0..1, straight alpha
        static Sample of(Color c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }
    };
    // Pictures of at least this many pixels are painted on several threads at once, so
    // colourAt must be safe to call from them (a pure function of u and v).
    static constexpr long LargePixels = 192L * 192L;
    // colourAt(u, v): u across, v down, both 0..1 over the whole picture.
    static Image paint(int width, int height, int samples, const std::function<Sample(float, float)>& colourAt);
};

}  // namespace rz
