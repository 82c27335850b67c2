/*
 * Draws two screen pictures in code and registers their painters under fixed keys. The pointer is
 * built from distances to a disc and a triangle, which also give its soft outline.
 */
#include "wheel/screen/ScreenPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/draw/ShapePainter.h"
#include "platform/draw/SpriteLibrary.h"
#include "platform/ui/UiStyle.h"

namespace rz {

void ScreenPictures::registerAll(SpriteLibrary& sprites) {
    // A key already present keeps its picture, so a repeated call changes nothing.
    if (!sprites.has(PointerKey))
        sprites.addPainted(PointerKey, [] { return paintPointer(PointerWidth, PointerHeight); });
    if (!sprites.has(PlaceholderKey))
        sprites.addPainted(PlaceholderKey, [] { return paintPlaceholder(PlaceholderSize); });
}

Image ScreenPictures::paintPointer(int w, int h) {
    Image img(w, h);
    const float cx = static_cast<float>(w) * 0.5f, r = static_cast<float>(w) * 0.42f, cy = r + 2.0f;
    const float tipY = static_cast<float>(h) - 2.0f;
    const Color fill = UiStyle::Accent, edge{120, 78, 12}, shine{255, 236, 190};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            float dx = px - cx, dy = py - cy;
            float dDisc = std::sqrt(dx * dx + dy * dy) - r;
            // the two straight sides from the disc's tangent points to the tip
            float along = std::clamp((py - cy) / (tipY - cy), 0.0f, 1.0f);
            // The half width shrinks evenly from r at the disc's centre to 0 at the tip; for w =
            // 100, r is 42 and cy is 44.
            float half = r * (1.0f - along);
            float dTri = py < cy ? 1e9f : std::max(std::fabs(dx) - half, py - tipY);
            // The smaller distance joins both shapes; above the disc's centre the triangle is put
            // out of reach. Negative values lie inside, and the outer four pixels take the edge
            // colour.
            float d = std::min(dDisc, dTri);
            float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (cover <= 0) continue;
            Color c = d > -4.0f ? edge : fill;
            float sx = px - (cx - r * 0.35f), sy = py - (cy - r * 0.35f);
            if (std::sqrt(sx * sx + sy * sy) < r * 0.28f) c = shine;
            c.a = static_cast<std::uint8_t>(255.0f * cover + 0.5f);
            img.set(x, y, c);
        }
    }
    return img;
}

Image ScreenPictures::paintPlaceholder(int size) {
    // A corner radius of half the size rounds the square into a disc.
    return ShapePainter::roundedRect(size, size, static_cast<float>(size) * 0.5f, static_cast<float>(size) * 0.06f,
                                     Color{255, 255, 255, 70});
}

}  // namespace rz
