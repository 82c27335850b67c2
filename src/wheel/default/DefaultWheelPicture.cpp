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

namespace {
constexpr float TwoOverPi = 2.0f / std::numbers::pi_v<float>;

// What every texel of the disc needs, worked out once per picture: the picture is painted at
// start-up and must not cost a visible pause.
struct DiscPlan {
    float c = 0, R = 0, rim = 0, reach = 0;
    std::vector<float> rays;       // the border rays in picture angles, sorted
    std::vector<float> raySin, rayCos;
    std::vector<Color> colours;    // the sector colours
    std::vector<int> stretchRow;   // the row of each stretch between two rays (stretch k ends at ray k)

    explicit DiscPlan(int size) {
        c = static_cast<float>(size) * 0.5f;
        R = c - 1.0f;
        rim = R * 0.045f;
        const float halfWidth = std::max(1.2f, static_cast<float>(size) / 600.0f);
        reach = halfWidth + 0.5f;  // a texel further from every border ray is not blended
        for (float e : DefaultWheelPicture::borders()) rays.push_back(DefaultWheelPicture::pictureAngleAt(e));
        std::sort(rays.begin(), rays.end());
        for (float ray : rays) {
            raySin.push_back(std::sin(ray * DegToRad));
            rayCos.push_back(std::cos(ray * DegToRad));
        }
        for (int row = 0; row < DefaultWheelTable::RowCount; ++row)
            colours.push_back(DefaultWheelPicture::sectorColour(row));
        // the last stretch wraps round to the first ray
        for (std::size_t k = 0; k <= rays.size() && !rays.empty(); ++k) {
            const float from = k == 0 ? rays.back() - 360.0f : rays[k - 1];
            const float to = k == rays.size() ? rays.front() + 360.0f : rays[k];
            stretchRow.push_back(DefaultWheelPicture::rowAtPictureAngle(wrap360(0.5f * (from + to))));
        }
    }

    float angleOf(float dx, float dy) const { return wrap360(std::atan2(dy, dx) / DegToRad); }
    // The stretch a picture angle lies in: the index of the first ray at or after it.
    std::size_t stretchOf(float a) const {
        return static_cast<std::size_t>(std::lower_bound(rays.begin(), rays.end(), a) - rays.begin());
    }
    Color sectorColour(int row) const {
        return row >= 0 && row < static_cast<int>(colours.size()) ? colours[static_cast<std::size_t>(row)]
                                                                   : DefaultWheelPicture::RimColour;
    }

    // The shade towards the rim, the rim band and the edge's cover, which depend on the
    // distance from the centre alone (a blend by 0 leaves the colour as it is, so it is left out).
    Color finish(Color col, float d, float cover) const {
        const float shade = 0.18f * std::clamp((d / R - 0.7f) / 0.25f, 0.0f, 1.0f);
        if (shade > 0) col = blend(col, Color{0, 0, 0, 255}, shade);
        const float band = std::clamp(d - (R - rim) + 0.5f, 0.0f, 1.0f);
        if (band > 0) col = blend(col, DefaultWheelPicture::RimColour, band);
        col.a = static_cast<std::uint8_t>(255.0f * cover + 0.5f);
        return col;
    }

    // One texel, worked out on its own.
    void paintTexel(Image& img, int x, int y) const {
        constexpr float NearRay = 1e-3f;  // a texel this close to a ray looks its row up in the table
        const float dx = static_cast<float>(x) + 0.5f - c, dy = c - (static_cast<float>(y) + 0.5f);
        const float d = std::sqrt(dx * dx + dy * dy);
        const float cover = std::clamp(R - d + 0.5f, 0.0f, 1.0f);
        if (cover <= 0) return;
        const float a = angleOf(dx, dy);
        // the two rays either side of this texel's angle
        const std::size_t k = stretchOf(a);
        const float above = rays.empty() ? 0 : k == rays.size() ? rays.front() + 360.0f : rays[k];
        const float below = rays.empty() ? 0 : k == 0 ? rays.back() - 360.0f : rays[k - 1];
        const float diff = std::min(above - a, a - below);
        const int row = rays.empty() || diff < NearRay ? DefaultWheelPicture::rowAtPictureAngle(a) : stretchRow[k];
        Color col = sectorColour(row);
        // borders: distance in texels from the nearest border ray, which is one of the two
        // rays either side (d sin x grows with x below 90 degrees); sin x >= 2x / pi, so far
        // rays need no sine at all
        if (!rays.empty() && diff < 90.0f && d * diff * DegToRad * TwoOverPi < reach) {
            const float nearest = d * std::sin(diff * DegToRad);
            col = blend(col, DefaultWheelPicture::BorderColour, std::clamp(reach - nearest, 0.0f, 1.0f));
        }
        img.set(x, y, finish(col, d, cover));
    }

    // One row. Texels more than a few texels from every ray's line lie, between two such lines,
    // in one stretch and get no border: there the stretch is looked up once per run of texels
    // instead of an arc tangent and a search per texel. Every other texel is worked out on its
    // own, so the picture is the same texel for texel.
    void paintRow(Image& img, int y, std::vector<unsigned char>& near) const {
        const int size = img.width;
        if (rays.empty()) {
            for (int x = 0; x < size; ++x) paintTexel(img, x, y);
            return;
        }
        const float dy = c - (static_cast<float>(y) + 0.5f);
        const float margin = reach + 2.0f;
        near.assign(static_cast<std::size_t>(size), 0);
        for (std::size_t i = 0; i < rays.size(); ++i) {
            // |dx sin - dy cos| is the distance from the ray's line
            const float s = raySin[i], co = rayCos[i];
            float lo = 0, hi = 0;
            if (std::fabs(s) < 1e-3f) {  // a line along the row: the whole row is near it or none
                if (std::fabs(dy) >= margin + 1.0f) continue;
                lo = -c - 2.0f;
                hi = c + 2.0f;
            } else {
                lo = (dy * co - margin) / s;
                hi = (dy * co + margin) / s;
                if (lo > hi) std::swap(lo, hi);
            }
            // texel x's centre is at dx = x + 0.5 - c; one texel more either side
            const int from = std::max(0, static_cast<int>(std::floor(lo + c - 0.5f)) - 1);
            const int to = std::min(size - 1, static_cast<int>(std::ceil(hi + c - 0.5f)) + 1);
            for (int x = from; x <= to; ++x) near[static_cast<std::size_t>(x)] = 1;
        }
        int x = 0;
        while (x < size) {
            if (near[static_cast<std::size_t>(x)]) {
                paintTexel(img, x, y);
                ++x;
                continue;
            }
            const int runStart = x;
            while (x < size && !near[static_cast<std::size_t>(x)]) ++x;
            const std::size_t k = stretchOf(angleOf(static_cast<float>(runStart) + 0.5f - c, dy));
            const Color col = sectorColour(stretchRow[k]);
            for (int t = runStart; t < x; ++t) {
                const float dx = static_cast<float>(t) + 0.5f - c;
                const float d = std::sqrt(dx * dx + dy * dy);
                const float cover = std::clamp(R - d + 0.5f, 0.0f, 1.0f);
                if (cover > 0) img.set(t, y, finish(col, d, cover));
            }
        }
    }
};
}  // namespace

Image DefaultWheelPicture::paint(int size) {
    Image img(size, size);
    const DiscPlan plan(size);
    std::vector<unsigned char> near;
    for (int y = 0; y < size; ++y) plan.paintRow(img, y, near);
    return img;
}

Image DefaultWheelPicture::paintTexelByTexel(int size) {
    Image img(size, size);
    const DiscPlan plan(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) plan.paintTexel(img, x, y);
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
