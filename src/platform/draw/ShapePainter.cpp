/*
 * Paints rounded rectangles texel by texel from a signed distance to the outline, turned into an
 * alpha value. A disc is the same shape with a radius of half its side, and a ring is the shape
 * minus a smaller one inside it.
 */
#include "platform/draw/ShapePainter.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/SpriteLibrary.h"

namespace rz {

namespace {
// Signed distance from a point to a rounded rectangle centred at the origin.
float roundedDistance(float px, float py, float hw, float hh, float r) {
    float qx = std::fabs(px) - (hw - r), qy = std::fabs(py) - (hh - r);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}
// Distance 0, on the edge, gives 128; half a texel inside gives 255 and half a texel outside gives
// 0.
std::uint8_t coverage(float d) { return static_cast<std::uint8_t>(std::clamp(0.5f - d, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

Image ShapePainter::roundedRect(int w, int h, float radius, float ringWidth, Color color) {
    Image img(w, h);
    float hw = w * 0.5f, hh = h * 0.5f;
    // A radius beyond half the shorter side would make the corners overlap.
    radius = std::min({radius, hw, hh});
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Measured at the texel's centre, relative to the middle of the picture.
            float px = x + 0.5f - hw, py = y + 0.5f - hh;
            float d = roundedDistance(px, py, hw, hh, radius);
            float a = coverage(d) / 255.0f;
            // Adding the ring width to the distance moves the edge inwards, so this cuts out the
            // interior.
            if (ringWidth > 0) a *= 1.0f - coverage(d + ringWidth) / 255.0f;
            img.set(x, y, {color.r, color.g, color.b, static_cast<std::uint8_t>(a * color.a + 0.5f)});
        }
    }
    return img;
}

Image ShapePainter::disc(int diameter, Color color) { return roundedRect(diameter, diameter, diameter * 0.5f, 0, color); }

void ShapePainter::registerDefaults(SpriteLibrary& sprites) {
    // A picture already registered under the key is kept.
    if (!sprites.has(RoundedKey))
        sprites.addPainted(RoundedKey, [] { return roundedRect(RoundedSize, RoundedSize, RoundedRadius); });
    if (!sprites.has(OutlineKey))
        sprites.addPainted(OutlineKey, [] { return roundedRect(RoundedSize, RoundedSize, RoundedRadius, 6); });
    if (!sprites.has(DiscKey)) sprites.addPainted(DiscKey, [] { return disc(128); });
}

}  // namespace rz
