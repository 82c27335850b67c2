/*
 * Computes the background pictures texel by texel from formulas. Each painter takes a position as
 * fractions u (across) and v (down) plus the pixel size, and returns an opaque colour built by
 * blending layers with mix and smooth. paint picks the painter and fills the image, with a faster
 * row-by-row path for slate, and registerAll hands the sprite library a closure for each picture.
 */
#include "shell/BackgroundPictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/draw/SpriteLibrary.h"

namespace rz {

namespace {
Color mix(Color a, Color b, float t) {
    // Clamping lets callers pass sums above 1 without overflowing a channel. Adding 0.5 rounds: 46
    // to 19 at t 0.5 gives 32.5, stored as 33.
    t = std::clamp(t, 0.0f, 1.0f);
    auto m = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t + 0.5f);
    };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), 255};
}
float smooth(float edge0, float edge1, float x) {
    // The edges must differ, but may descend: smooth(0.2, 0, v) is 1 at v 0, 0.5 at v 0.1 and 0
    // from v 0.2 down.
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Slate in two steps, so a picture works out what depends on the row alone once per row.
struct SlateRow {
    Color c;
    float down;
};
SlateRow slateRow(float v) {
    Color top{34, 46, 60}, bottom{14, 19, 25};
    // down is zero at v 0.62, the height where the glow is strongest.
    return {mix(top, bottom, v), (v - 0.62f) * (v - 0.62f) * 5};
}
float slateAcross(float u) { return (u - 0.5f) * (u - 0.5f) * 6; }
Color slateGlow(const SlateRow& row, float glow) { return mix(row.c, Color{60, 80, 101}, 0.35f * glow); }
// paint compares against this function but fills slate by its own loop, so a change to the look
// belongs in the shared helpers. The unused parameters match the other painters' signature.
Color slate(float u, float v, float, float) {
    const SlateRow row = slateRow(v);
    return slateGlow(row, std::exp(-(slateAcross(u) + row.down)));
}

Color pitch(float u, float v, float w, float h) {
    const Color light{46, 122, 62}, dark{38, 104, 53}, line{226, 238, 226};
    // Twelve bands alternate: v 0.3 gives 3.6, cut to 3, which is odd and so dark.
    Color c = (static_cast<int>(v * 12.0f) % 2 == 0) ? light : dark;
    float px = u * w, py = v * h;
    // Full strength within 1.2 pixels of the line, fading to nothing at 2.2.
    auto onLine = [](float d) { return std::clamp(2.2f - std::fabs(d), 0.0f, 1.0f); };
    float cx = 0.5f * w, cy = 0.62f * h, r = 0.28f * w;
    float l = onLine(std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy)) - r);  // centre circle
    // Taking the maximum keeps crossings no brighter than a single line.
    l = std::max(l, onLine(py - cy));                                                 // halfway line
    l = std::max(l, onLine(px - 0.06f * w));                                          // touch lines
    l = std::max(l, onLine(px - 0.94f * w));
    c = mix(c, line, 0.55f * l);
    return mix(c, Color{10, 30, 16}, 0.45f * smooth(0.3f, 1.0f, std::fabs(u - 0.5f) * 2));  // vignette
}

Color night(float u, float v, float, float) {
    Color c = mix(Color{16, 28, 58}, Color{6, 9, 20}, v);
    // two floodlight beams from the top corners
    auto beam = [&](float ox, float dir) {
        // The source sits 0.05 above the top edge, which keeps dy positive; dir mirrors the beam
        // for the right corner.
        float dx = u - ox, dy = v + 0.05f;
        float ang = std::atan2(dx * dir, dy);
        // Brightest 0.45 radians away from straight down, and weaker with depth.
        return std::exp(-(ang - 0.45f) * (ang - 0.45f) * 18.0f) * std::exp(-dy * 1.6f);
    };
    float b = beam(0.0f, 1.0f) + beam(1.0f, -1.0f);
    c = mix(c, Color{120, 150, 210}, 0.35f * b);
    float stands = smooth(0.80f, 0.86f, v);
    return mix(c, Color{22, 26, 36}, 0.8f * stands);
}

Color sunset(float u, float v, float, float) {
    // Both halves meet at the same orange at v 0.5, so no seam shows.
    Color c = v < 0.5f ? mix(Color{58, 34, 86}, Color{214, 96, 74}, v * 2) : mix(Color{214, 96, 74}, Color{248, 178, 92}, (v - 0.5f) * 2);
    float sun = std::exp(-((u - 0.5f) * (u - 0.5f) + (v - 0.9f) * (v - 0.9f)) * 40.0f);
    c = mix(c, Color{255, 226, 160}, 0.6f * sun);
    return mix(c, Color{20, 12, 30}, 0.35f * smooth(0.2f, 0.0f, v));
}
}  // namespace

const char* BackgroundPictures::title(int index) {
    switch (index) {
        case 0: return "Slate";
        case 1: return "Pitch";
        case 2: return "Floodlights";
        case 3: return "Sunset";
        default: return "";
    }
}

Image BackgroundPictures::paint(int index, int width, int height) {
    Image img(width, height);
    // An index outside 1 to 3 paints slate.
    auto fn = index == 1 ? pitch : index == 2 ? night : index == 3 ? sunset : slate;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    if (fn == slate) {  // the first picture a new user sees: painted row by row
        // The glow exp(-(across + down)) is exp(-across) * exp(-down): one exponential per
        // column and one per row instead of one per texel.
        std::vector<float> across(static_cast<std::size_t>(std::max(0, width)));
        for (int x = 0; x < width; ++x)
            across[static_cast<std::size_t>(x)] = std::exp(-slateAcross((static_cast<float>(x) + 0.5f) / w));
        for (int y = 0; y < height; ++y) {
            const SlateRow row = slateRow((static_cast<float>(y) + 0.5f) / h);
            const float down = std::exp(-row.down);
            for (int x = 0; x < width; ++x) img.set(x, y, slateGlow(row, across[static_cast<std::size_t>(x)] * down));
        }
        return img;
    }
    // Adding 0.5 samples texel centres, so u and v stay strictly between 0 and 1.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            img.set(x, y, fn((static_cast<float>(x) + 0.5f) / w, (static_cast<float>(y) + 0.5f) / h, w, h));
    return img;
}

void BackgroundPictures::registerAll(SpriteLibrary& sprites) {
    // A key already registered keeps its sprite. i is captured by value because the closure may
    // outlive the loop.
    for (int i = 0; i < Count; ++i)
        if (!sprites.has(key(i))) sprites.addPainted(key(i), [i] { return paint(i, paintedWidth(i), paintedHeight(i)); });
}

}  // namespace rz
