// A picture in memory: straight (non-premultiplied) RGBA, 8 bits per channel, rows top first.
// Pictures drawn by code (crests, flags the flag package lacks, ready-drawn wheels) are made
// as Images and turned into textures by the drawing layer.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Color.h"

namespace rz {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4

    Image() = default;
    // Made and freed out of line (Image.cpp), where the browser build compiles them for speed:
    // a picture of a screen's size is a few million bytes to fill.
    Image(int w, int h, Color fill = Color::clear());
    ~Image();
    Image(const Image&) = default;
    Image(Image&&) noexcept = default;
    Image& operator=(const Image&) = default;
    Image& operator=(Image&&) noexcept = default;
    bool empty() const { return width <= 0 || height <= 0; }
    Color at(int x, int y) const {
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    void set(int x, int y, Color c) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
        p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = c.a;
    }
};

}  // namespace rz
