#include "wheel/default/DefaultWheelPicture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/draw/SpriteLibrary.h"
#include "wheel/default/DefaultWheelTable.h"

namespace rz {

namespace {
constexpr float DegToRad = std::numbers::pi_v<float> / 180.0f;

float wrap360(float a) {
    float r = std::fmod(a, 360.0f);
    if (r < 0) r += 360.0f;
    return r;
}

Color hsv(float h, float s, float v) {
    float c = v * s, hp = h / 60.0f, x = c * (1 - std::fabs(std::fmod(hp, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    if (hp < 1) { r = c; g = x; }
    else if (hp < 2) { r = x; g = c; }
    else if (hp < 3) { g = c; b = x; }
    else if (hp < 4) { g = x; b = c; }
    else if (hp < 5) { r = x; b = c; }
    else { r = c; b = x; }
    auto ch = [m](float f) { return static_cast<std::uint8_t>(std::clamp((f + m) * 255.0f + 0.5f, 0.0f, 255.0f)); };
    return {ch(r), ch(g), ch(b), 255};
}

Color blend(Color under, Color over, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto m = [t](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t + 0.5f);
    };
    return {m(under.r, over.r), m(under.g, over.g), m(under.b, over.b), m(under.a, over.a)};
}
}  // namespace

const std::vector<float>& DefaultWheelPicture::borders() {
    static const std::vector<float> out = [] {
        std::vector<float> bounds;
        for (const auto& r : DefaultWheelTable::rows()) {
            bounds.push_back(r.lo);
            bounds.push_back(r.hi);
        }
        std::sort(bounds.begin(), bounds.end());
        bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());
        std::vector<float> edges;
        for (float b : bounds) {
            // a bound is a border where the shown row differs just before and just after it
            int before = DefaultWheelTable::rowAt(wrap360(b - 0.001f));
            int after = DefaultWheelTable::rowAt(wrap360(b + 0.001f));
            if (before != after) edges.push_back(b);
        }
        return edges;
    }();
    return out;
}

DefaultWheelPicture::Span DefaultWheelPicture::spanOf(int row) {
    const auto& e = borders();
    for (std::size_t i = 0; i < e.size(); ++i) {
        float from = e[i];
        float to = i + 1 < e.size() ? e[i + 1] : e[0] + 360.0f;
        float mid = wrap360(0.5f * (from + to));
        if (DefaultWheelTable::rowAt(mid) == row) return {from, to};
    }
    return {0, 0};
}

float DefaultWheelPicture::pictureAngleAt(float rotation) { return wrap360(PointerAngle - rotation); }

int DefaultWheelPicture::rowAtPictureAngle(float a) { return DefaultWheelTable::rowAt(wrap360(PointerAngle - a)); }

Color DefaultWheelPicture::sectorColour(int row) {
    // 21 hues, neighbours far apart on the colour circle so borders read clearly
    int k = (row * 8) % DefaultWheelTable::RowCount;
    return hsv(360.0f * static_cast<float>(k) / DefaultWheelTable::RowCount, 0.62f, 0.70f);
}

Image DefaultWheelPicture::paint(int size) {
    Image img(size, size);
    const float c = static_cast<float>(size) * 0.5f;
    const float R = c - 1.0f;
    const float rim = R * 0.045f;
    const float halfWidth = std::max(1.2f, static_cast<float>(size) / 600.0f);
    const float reach = halfWidth + 0.5f;  // a texel further from every border ray is not blended
    // The border rays in picture angles, sorted, and the sector colours, worked out once: the
    // picture is painted at start-up and must not cost a visible pause.
    std::vector<float> rays;
    for (float e : borders()) rays.push_back(pictureAngleAt(e));
    std::sort(rays.begin(), rays.end());
    std::vector<Color> colours;
    for (int row = 0; row < DefaultWheelTable::RowCount; ++row) colours.push_back(sectorColour(row));
    // The row of each stretch between two rays (stretch k ends at ray k, the last one wraps
    // round to the first ray); a texel this close to a ray looks its row up in the table.
    constexpr float NearRay = 1e-3f;
    std::vector<int> stretchRow;
    for (std::size_t k = 0; k <= rays.size() && !rays.empty(); ++k) {
        const float from = k == 0 ? rays.back() - 360.0f : rays[k - 1];
        const float to = k == rays.size() ? rays.front() + 360.0f : rays[k];
        stretchRow.push_back(rowAtPictureAngle(wrap360(0.5f * (from + to))));
    }
    constexpr float TwoOverPi = 2.0f / std::numbers::pi_v<float>;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float dx = static_cast<float>(x) + 0.5f - c, dy = c - (static_cast<float>(y) + 0.5f);
            float d = std::sqrt(dx * dx + dy * dy);
            float cover = std::clamp(R - d + 0.5f, 0.0f, 1.0f);
            if (cover <= 0) continue;
            float a = wrap360(std::atan2(dy, dx) / DegToRad);
            // the two rays either side of this texel's angle
            auto it = std::lower_bound(rays.begin(), rays.end(), a);
            float above = rays.empty() ? 0 : it == rays.end() ? rays.front() + 360.0f : *it;
            float below = rays.empty() ? 0 : it == rays.begin() ? rays.back() - 360.0f : *(it - 1);
            float diff = std::min(above - a, a - below);
            int row = rays.empty() || diff < NearRay ? rowAtPictureAngle(a)
                                                     : stretchRow[static_cast<std::size_t>(it - rays.begin())];
            Color col = row >= 0 && row < static_cast<int>(colours.size()) ? colours[static_cast<std::size_t>(row)]
                                                                           : RimColour;
            // borders: distance in texels from the nearest border ray, which is one of the
            // two rays either side (d sin x grows with x below 90 degrees)
            if (!rays.empty()) {
                // sin x >= 2x / pi: far rays need no sine at all
                if (diff < 90.0f && d * diff * DegToRad * TwoOverPi < reach) {
                    float nearest = d * std::sin(diff * DegToRad);
                    col = blend(col, BorderColour, std::clamp(reach - nearest, 0.0f, 1.0f));
                }
            }
            // a soft inner shade towards the rim, then the rim band
            // (a blend by 0 leaves the colour as it is, so it is left out)
            const float shade = 0.18f * std::clamp((d / R - 0.7f) / 0.25f, 0.0f, 1.0f);
            if (shade > 0) col = blend(col, Color{0, 0, 0, 255}, shade);
            const float band = std::clamp(d - (R - rim) + 0.5f, 0.0f, 1.0f);
            if (band > 0) col = blend(col, RimColour, band);
            col.a = static_cast<std::uint8_t>(255.0f * cover + 0.5f);
            img.set(x, y, col);
        }
    }
    return img;
}

int DefaultWheelPicture::discTexels(float pixels) {
    return std::clamp(static_cast<int>(std::ceil(pixels / DiscTexelStep)) * DiscTexelStep, 256, 2048);
}

bool DefaultWheelPicture::registerDisc(SpriteLibrary& sprites, float pixels) {
    if (sprites.has(DiscKey)) return false;
    const int texels = discTexels(pixels);
    sprites.addPainted(DiscKey, [texels] { return paint(texels); });
    return true;
}

}  // namespace rz
