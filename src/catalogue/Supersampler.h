// Paints an Image from a colour function of the unit square, averaging n x n samples per
// pixel (alpha-weighted, so edges do not darken). The anti-aliasing of the painted crests,
// league badges and flags.
#pragma once
#include <functional>

#include "platform/draw/Image.h"

namespace rz {

class Supersampler {
public:
    struct Sample {
        float r = 0, g = 0, b = 0, a = 0;  // 0..1, straight alpha
        static Sample of(Color c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }
    };
    // colourAt(u, v): u across, v down, both 0..1 over the whole picture.
    static Image paint(int width, int height, int samples, const std::function<Sample(float, float)>& colourAt);
};

}  // namespace rz
