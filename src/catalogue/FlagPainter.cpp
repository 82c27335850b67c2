#include "catalogue/FlagPainter.h"

#include <cmath>

#include "catalogue/Supersampler.h"

namespace rz {

namespace {

constexpr Color White{255, 255, 255};
constexpr Color CrossRed{206, 17, 36};
constexpr Color Gold{252, 209, 22};

using Sample = Supersampler::Sample;

// St George's cross: red on white, the arms a fifth of the height wide.
Sample england(float u, float v) {
    const float halfV = 0.1f;                        // of the height
    const float halfU = halfV * float(FlagPainter::Height) / float(FlagPainter::Width);
    if (std::fabs(v - 0.5f) <= halfV || std::fabs(u - 0.5f) <= halfU) return Sample::of(CrossRed);
    return Sample::of(White);
}

// Inside a regular six-pointed star of outer radius r centred at (cx, cy) (in pixels).
bool inHexagram(float x, float y, float cx, float cy, float r) {
    // Two triangles, each the intersection of three half-planes.
    const float dx = x - cx, dy = y - cy;
    const float inner = r * 0.5f;  // distance from centre to each triangle side
    auto inTriangle = [&](float rotation) {
        for (int k = 0; k < 3; ++k) {
            const float a = rotation + float(k) * 2.0943951f;  // 120 degrees
            if (dx * std::cos(a) + dy * std::sin(a) > inner) return false;
        }
        return true;
    };
    return inTriangle(1.5707963f) || inTriangle(-1.5707963f);
}

// The Ulster banner the football association plays under: red cross on white, a white
// six-pointed star with a red hand at the centre and a gold crown above it.
Sample northernIreland(float u, float v) {
    const float x = u * FlagPainter::Width, y = v * FlagPainter::Height;
    const float cx = FlagPainter::Width / 2.0f, cy = FlagPainter::Height / 2.0f;
    const float starR = 46.0f;
    // Crown: a gold band with three points, above the star.
    const float crownTop = cy - starR - 34.0f, crownBottom = cy - starR - 6.0f;
    if (y >= crownTop && y <= crownBottom && std::fabs(x - cx) <= 24.0f) {
        const float t = (y - crownTop) / (crownBottom - crownTop);
        const float phase = std::fabs(std::fmod((x - cx + 24.0f) / 16.0f, 1.0f) - 0.5f) * 2.0f;  // 0 at a point
        if (t > 0.55f || phase < t * 1.6f + 0.1f) return Sample::of(Gold);
    }
    if (inHexagram(x, y, cx, cy, starR)) {
        // Red hand: a palm (rounded rectangle) with fingers above.
        const float hx = x - cx, hy = y - cy;
        const bool palm = std::fabs(hx) <= 11.0f && hy >= -4.0f && hy <= 18.0f;
        const bool fingers = hy >= -20.0f && hy < -4.0f && std::fabs(hx) <= 11.0f &&
                             std::fmod(hx + 11.0f, 5.5f) < 4.2f;
        const bool thumb = hx > 11.0f && hx < 17.0f && hy > -2.0f && hy < 8.0f;
        if (palm || fingers || thumb) return Sample::of(CrossRed);
        return Sample::of(White);
    }
    const float half = 0.1f * FlagPainter::Height;
    if (std::fabs(y - cy) <= half || std::fabs(x - cx) <= half) return Sample::of(CrossRed);
    return Sample::of(White);
}

}  // namespace

bool FlagPainter::canPaint(const std::string& code) { return code == "gb-eng" || code == "gb-nir"; }

Image FlagPainter::paint(const std::string& code) {
    if (code == "gb-eng") return Supersampler::paint(Width, Height, 2, england);
    if (code == "gb-nir") return Supersampler::paint(Width, Height, 3, northernIreland);
    return {};
}

}  // namespace rz
