/*
 * Computes the disc pictures point by point from a formula and registers them under one key per
 * slice count. The registered entry keeps a paint function, so another size is painted anew from
 * the same geometry.
 */
#include "wheel/custom/SlicePicturePainter.h"

#include <cmath>
#include <numbers>

#include "catalogue/Supersampler.h"
#include "platform/draw/SpriteLibrary.h"
#include "platform/ui/UiStyle.h"
#include "wheel/custom/SectorPalette.h"

namespace rz {

Image SlicePicturePainter::paint(int k, int size) {
    return Supersampler::paint(size, size, 3, [k](float u, float v) {
        const double dx = u - 0.5, dy = 0.5 - v;  // y up, as in the world
        if (dx * dx + dy * dy > 0.25) return Supersampler::Sample{};
        if (k == 0) return Supersampler::Sample::of(UiStyle::Off);
        if (k == 1) return Supersampler::Sample::of(SectorPalette::colourOf(0, 1));  // one slice: no angle needed
        // atan2 gives -180 to 180, so the lower half is moved up by a turn. With k = 4, straight
        // down is -90, becomes 270 and falls in slice 3.
        double deg = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
        if (deg < 0) deg += 360;
        int i = static_cast<int>(deg * k / 360.0);
        // A tiny negative angle plus 360 can round to 360 itself, which would give slice k.
        if (i >= k) i = k - 1;
        return Supersampler::Sample::of(SectorPalette::colourOf(i, k));
    });
}

std::vector<Sprite> SlicePicturePainter::registerAll(SpriteLibrary& sprites) {
    std::vector<Sprite> out;
    for (int k = 1; k <= 4; ++k) {
        // A key already present is reused, so calling this again adds no second picture.
        if (sprites.has(key(k)))
            out.emplace_back(key(k));
        else
            out.push_back(sprites.addScalable(key(k), DefaultSize, DefaultSize, [k](int w, int) { return paint(k, w); }));
    }
    return out;
}

Sprite SlicePicturePainter::registerEmpty(SpriteLibrary& sprites) {
    if (sprites.has(key(0))) return Sprite(key(0));
    return sprites.addScalable(key(0), DefaultSize, DefaultSize, [](int w, int) { return paint(0, w); });
}

}  // namespace rz
