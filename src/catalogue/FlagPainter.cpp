#include "catalogue/FlagPainter.h"

#include <algorithm>
#include <cmath>

#include "catalogue/Supersampler.h"

namespace rz {

namespace {

constexpr Color White{255, 255, 255};
constexpr Color CrossRed{206, 17, 36};
constexpr Color Gold{252, 209, 22};

// Where the flag package puts the face of its 320 x 240 pictures, in pixels.
constexpr float FaceLeft = 25.5f, FaceTop = 25.5f, FaceWidth = 268.0f, FaceHeight = 188.0f, FaceRadius = 16.0f;

using Sample = Supersampler::Sample;

// St George's cross: red on white, the arms a fifth of the height wide.
Sample england(float u, float v) {
    const float halfV = 0.1f;                        // of the height
    const float halfU = halfV * FaceHeight / FaceWidth;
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
    // Drawn in units of a face 240 high (its width follows the face's proportions).
    const float width = 240.0f * FaceWidth / FaceHeight;
    const float x = u * width, y = v * 240.0f;
    const float cx = width / 2.0f, cy = 120.0f;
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
    const float half = 0.1f * 240.0f;
    if (std::fabs(y - cy) <= half || std::fabs(x - cx) <= half) return Sample::of(CrossRed);
    return Sample::of(White);
}

// Signed distance from (x, y) to the edge of the framed face (a rounded rectangle), in
// pixels: positive inside.
float insideFace(float x, float y) {
    const float hx = FaceWidth / 2.0f - FaceRadius, hy = FaceHeight / 2.0f - FaceRadius;
    const float qx = std::fabs(x - (FaceLeft + FaceWidth / 2.0f)) - hx;
    const float qy = std::fabs(y - (FaceTop + FaceHeight / 2.0f)) - hy;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f);
    return FaceRadius - outside;
}

// The flag package's look: the face on a transparent ground with rounded corners, a thin
// dark rim, shading that deepens towards the edges (more at the bottom) and a faint sheen
// over the upper half. `face` is the flat flag over the unit square.
Sample framed(float u, float v, Sample (*face)(float, float)) {
    const float x = u * float(FlagPainter::Width), y = v * float(FlagPainter::Height);
    const float d = insideFace(x, y);
    if (d <= 0) return {};
    Sample c = face((x - FaceLeft) / FaceWidth, (y - FaceTop) / FaceHeight);
    float shade = 1.0f - 0.27f * std::exp(-d / 9.0f);
    shade *= 1.0f - 0.22f * std::exp(-(FaceTop + FaceHeight - y) / 5.0f);
    if (d < 1.2f) shade *= 0.78f;  // the rim
    const float sheen = y < FaceTop + FaceHeight * 0.5f ? 0.05f * (1.0f - (y - FaceTop) / (FaceHeight * 0.5f)) : 0.0f;
    auto lit = [&](float ch) { return std::min(1.0f, ch * shade + (1.0f - ch * shade) * sheen); };
    return {lit(c.r), lit(c.g), lit(c.b), c.a};
}

Sample blank(float, float) { return Sample::of(Color{122, 132, 156}); }

Sample englandFramed(float u, float v) { return framed(u, v, england); }
Sample blankFramed(float u, float v) { return framed(u, v, blank); }
Sample northernIrelandFramed(float u, float v) { return framed(u, v, northernIreland); }

}  // namespace

bool FlagPainter::canPaint(const std::string& code) { return code == "gb-eng" || code == "gb-nir"; }

Image FlagPainter::paint(const std::string& code, int width, int height) {
    if (code == "gb-eng") return Supersampler::paint(width, height, 2, englandFramed);
    if (code == "gb-nir") return Supersampler::paint(width, height, 3, northernIrelandFramed);
    return {};
}

Image FlagPainter::paintStandIn(int width, int height) { return Supersampler::paint(width, height, 2, blankFramed); }

}  // namespace rz
