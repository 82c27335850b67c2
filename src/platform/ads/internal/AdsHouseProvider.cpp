/*
 * Paints the house adverts' pictures pixel by pixel and makes the handles that show them. The
 * constructor registers three painters with the engine's sprite library under fixed names, and the
 * interstitial finds its picture by that name, so the provider must exist before its sprites are
 * used. The painters share mix() for blending and edge() for soft outlines, and both the banner
 * art and the interstitial get their wheel from paintWheel().
 */
#include "platform/ads/internal/AdsHouseProvider.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ads/internal/AdsHouseBanner.h"
#include "platform/ads/internal/AdsHouseInterstitial.h"
#include "platform/core/Engine.h"
#include "platform/draw/SpriteLibrary.h"

namespace rz {

namespace {
constexpr float Pi = std::numbers::pi_v<float>;

// Blends all four channels, alpha too, from a at t = 0 to b at t = 1; the added 0.5 rounds to
// nearest, since the cast alone would cut down. From 24 to 39 at t = 0.5 gives 31.5 + 0.5 = 32.
Color mix(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto m = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t + 0.5f);
    };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

// Coverage of a disc edge at signed distance d (pixels, negative inside).
float edge(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

// A quiz wheel drawn over `img`: eight coloured sectors, a light rim and a hub.
void paintWheel(Image& img, float cx, float cy, float r) {
    static constexpr Color sectors[] = {{233, 87, 87}, {242, 183, 61}, {88, 178, 120}, {74, 144, 226},
                                        {233, 87, 87}, {242, 183, 61}, {88, 178, 120}, {74, 144, 226}};
    const Color rim{236, 240, 244};
    const Color hub{28, 38, 49};
    // The box is the wheel plus 2 pixels for its soft edge, clipped to the image so that an
    // overhanging wheel writes nothing outside it.
    int x0 = std::max(0, static_cast<int>(cx - r - 2)), x1 = std::min(img.width, static_cast<int>(cx + r + 2));
    int y0 = std::max(0, static_cast<int>(cy - r - 2)), y1 = std::min(img.height, static_cast<int>(cy + r + 2));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Distances are taken from the pixel's centre, hence the 0.5.
            float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
            float d = std::sqrt(dx * dx + dy * dy);
            float cover = edge(d - r);
            if (cover <= 0) continue;
            float a = std::atan2(dy, dx);
            if (a < 0) a += 2 * Pi;
            // An angle of 100 degrees gives 2.2, so sector 2. The remainder matters when a tiny
            // negative angle plus 2 Pi rounds to a full turn, which would index sector 8.
            int s = static_cast<int>(a / (2 * Pi) * 8.0f) % 8;
            Color c = sectors[s];
            // thin borders between sectors
            float local = std::fmod(a, 2 * Pi / 8.0f) * d;
            // local is the arc length in pixels from the sector's start, so the border keeps its
            // width at any radius; at d = 100 a sector is about 78.5 pixels long and its first and
            // last 1.5 are lightened.
            if (local < 1.5f || (2 * Pi / 8.0f) * d - local < 1.5f) c = mix(c, rim, 0.7f);
            if (d > r * 0.9f) c = rim;
            // With r = 100 the hub is plain up to d = 14.5, then a lighter ring runs to 18. It
            // comes last because it must cover the sector borders that crowd together at the
            // centre.
            if (d < r * 0.18f) c = mix(hub, rim, edge(d - r * 0.14f) > 0 ? 0.0f : 0.6f);
            Color under = img.at(x, y);
            img.set(x, y, mix(under, c, cover));
        }
    }
}
}  // namespace

Image AdsHouseProvider::paintBanner(int width, int height) {
    Image img(width, height);
    const Color left{24, 78, 92}, right{39, 52, 66};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            img.set(x, y, mix(left, right, static_cast<float>(x) / static_cast<float>(width)));
    return img;
}

Image AdsHouseProvider::paintBannerArt(int size) {
    Image img(size, size);
    const float s = static_cast<float>(size);
    // For the 162 pixel picture the radius is about 61.6, leaving some 19 pixels free on each
    // side.
    paintWheel(img, s * 0.5f, s * 0.5f, s * 0.38f);
    return img;
}

Image AdsHouseProvider::paintInterstitial(int width, int height) {
    Image img(width, height);
    const Color top{24, 78, 92}, bottom{17, 23, 30};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            img.set(x, y, mix(top, bottom, static_cast<float>(y) / static_cast<float>(height)));
    // soft confetti
    static constexpr Color dots[] = {{242, 183, 61}, {233, 87, 87}, {88, 178, 120}, {74, 144, 226}};
    // A fixed seed makes the confetti the same on each painting; another call to next() inside the
    // loop would move all the dots after it.
    std::uint32_t seed = 0x2545F491u;
    auto next = [&seed] {
        // Unsigned overflow wraps by definition. The top 24 bits fit a float exactly, so the
        // result is at least 0 and below 1.
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < 36; ++i) {
        float px = next() * static_cast<float>(width);
        float py = next() * static_cast<float>(height) * 0.6f;
        // At width 900 the radii cycle through 5.4, 9 and 12.6 pixels; with four colours the
        // pairing repeats after 12 dots.
        float pr = static_cast<float>(width) * (0.006f + 0.004f * static_cast<float>(i % 3));
        Color c = dots[i % 4];
        for (int y = std::max(0, static_cast<int>(py - pr - 1)); y < std::min(height, static_cast<int>(py + pr + 1)); ++y)
            for (int x = std::max(0, static_cast<int>(px - pr - 1)); x < std::min(width, static_cast<int>(px + pr + 1)); ++x) {
                float dx = static_cast<float>(x) + 0.5f - px, dy = static_cast<float>(y) + 0.5f - py;
                float cover = edge(std::sqrt(dx * dx + dy * dy) - pr) * 0.8f;
                if (cover > 0) img.set(x, y, mix(img.at(x, y), c, cover));
            }
    }
    // Drawn after the confetti so that it covers the dots behind it; at 900 by 1300 the centre is
    // (450, 468) and the radius 270.
    paintWheel(img, static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.36f,
               static_cast<float>(width) * 0.3f);
    return img;
}

AdsHouseProvider::AdsHouseProvider(Engine& engine) : engine_(engine) {
    SpriteLibrary& sprites = engine_.sprites();
    // A name already present is kept, so a second provider on the same engine does not register
    // again. The painters capture nothing and do not depend on this object's lifetime.
    if (!sprites.has(BannerSprite)) sprites.addPainted(BannerSprite, [] { return paintBanner(1080, 162); });
    if (!sprites.has(BannerArtSprite)) sprites.addPainted(BannerArtSprite, [] { return paintBannerArt(162); });
    if (!sprites.has(InterstitialSprite))
        sprites.addPainted(InterstitialSprite, [] { return paintInterstitial(900, 1300); });
}

void AdsHouseProvider::initialise(const std::string&) { initialised_ = true; }

std::unique_ptr<AdsBanner> AdsHouseProvider::createBanner(const std::string& unitId) {
    return std::make_unique<AdsHouseBanner>(engine_, unitId, sharedLinks());
}

std::unique_ptr<AdsInterstitial> AdsHouseProvider::createInterstitial(const std::string& unitId) {
    return std::make_unique<AdsHouseInterstitial>(engine_, unitId, sharedLinks());
}

}  // namespace rz
