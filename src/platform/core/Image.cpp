/*
 * Fills a new picture with one colour, as four bytes per pixel in r, g, b, a order.
 */
#include "platform/core/Image.h"

#include <algorithm>

namespace rz {

Image::Image(int w, int h, Color fill) : width(w), height(h) {
    // A negative side counts as 0, giving no pixels. Widening each side before multiplying keeps
    // the product out of int range limits.
    const std::size_t pixels = static_cast<std::size_t>(std::max(0, w)) * static_cast<std::size_t>(std::max(0, h));
    if (fill.r == fill.g && fill.g == fill.b && fill.b == fill.a) {
        rgba.assign(pixels * 4, fill.r);  // one byte value throughout (transparent, black, white)
        return;
    }
    rgba.resize(pixels * 4);
    std::uint8_t* p = rgba.data();
    for (std::size_t i = 0; i < pixels; ++i, p += 4) {
        p[0] = fill.r;
        p[1] = fill.g;
        p[2] = fill.b;
        p[3] = fill.a;
    }
}

Image::~Image() = default;

}  // namespace rz
