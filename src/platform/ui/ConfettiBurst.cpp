/*
 * Simulates and draws short-lived paper strips. burst() replaces the whole set of pieces and
 * restarts their shared age, onFrame() moves them and drops them together once that age reaches
 * Lifetime, and draw() turns them into one batch of triangles. The list itself is the state: while
 * it is empty, onFrame() and draw() return at once.
 */
#include "platform/ui/ConfettiBurst.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/DrawContext.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UiStyle.h"

namespace rz {

namespace {
constexpr float Gravity = 2600;  // canvas units per second squared
constexpr float Drag = 1.1f;     // of the speed, per second
constexpr Color Colours[] = {UiStyle::Accent, UiStyle::Text, {230, 70, 80, 255}, {70, 160, 240, 255},
                             {90, 205, 120, 255}, {200, 110, 230, 255}};
}  // namespace

// Steps a linear congruential generator whose unsigned arithmetic wraps at 32 bits. The top 24
// bits fit a float exactly, so the largest result is (2^24 - 1) / 2^24, just under 1.
float ConfettiBurst::next() {
    seed_ = seed_ * 1664525u + 1013904223u;
    return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void ConfettiBurst::burst(Vec2 from) {
    const UIRect* r = object().get<UIRect>();
    const float w = r ? r->width() : 0, h = r ? r->height() : 0;
    // Fractions become offsets from the rectangle's middle: (0.5, 1) in a 400 x 200 rectangle
    // gives (0, 100).
    const Vec2 origin{(from.x - 0.5f) * w, (from.y - 0.5f) * h};
    pieces_.clear();
    age_ = 0;
    for (int i = 0; i < Pieces; ++i) {
        // up and out, a fan of 150 degrees, the sides faster than the middle
        const float a = (90.0f + (next() - 0.5f) * 150.0f) * std::numbers::pi_v<float> / 180.0f;
        const float speed = 900.0f + 900.0f * next();
        Piece p;
        p.pos = origin;
        p.vel = {std::cos(a) * speed, std::sin(a) * speed};
        p.angle = next() * 360.0f;
        p.spin = (next() - 0.5f) * 1400.0f;
        p.size = 14.0f + 12.0f * next();
        p.colour = Colours[i % std::size(Colours)];
        pieces_.push_back(p);
    }
    touch();
}

void ConfettiBurst::onFrame() {
    if (pieces_.empty()) return;
    const float dt = static_cast<float>(engine().clock().deltaTime());
    age_ += dt;
    if (age_ >= Lifetime) {
        pieces_.clear();
        touch();
        return;
    }
    // Exponential decay keeps the drag independent of the frame rate: two steps of dt/2 slow a
    // piece as much as one of dt.
    const float keep = std::exp(-Drag * dt);
    for (Piece& p : pieces_) {
        p.vel = p.vel * keep;
        p.vel.y -= Gravity * dt;
        p.pos = p.pos + p.vel * dt;
        p.angle += p.spin * dt;
    }
    touch();
}

void ConfettiBurst::draw(DrawContext& ctx, const DrawItem& item) const {
    if (pieces_.empty()) return;
    // the last quarter of the life fades out
    const float fade = std::clamp((Lifetime - age_) / (0.25f * Lifetime), 0.0f, 1.0f);
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    v.reserve(pieces_.size() * 4);
    idx.reserve(pieces_.size() * 6);
    for (const Piece& p : pieces_) {
        const float a = p.angle * std::numbers::pi_v<float> / 180.0f;
        // a strip that seems to tumble: its width follows the turn
        const float hw = 0.5f * p.size, hh = 0.5f * p.size * (0.25f + 0.35f * std::fabs(std::cos(a * 1.7f)));
        // Half-edges of the turned strip, at right angles to each other; each corner is the centre
        // plus or minus both.
        const Vec2 ax{std::cos(a) * hw, std::sin(a) * hw}, ay{-std::sin(a) * hh, std::cos(a) * hh};
        Color c = DrawContext::multiply(p.colour, item.tint);
        c.a = static_cast<std::uint8_t>(static_cast<float>(c.a) * fade);
        // Index of this strip's first vertex, so that its two triangles use its own four corners
        // in the shared buffer.
        const int base = static_cast<int>(v.size());
        for (Vec2 corner : {p.pos - ax - ay, p.pos + ax - ay, p.pos + ax + ay, p.pos - ax + ay}) {
            const Vec2 px = item.toPixels.apply(corner);
            v.push_back({{px.x, px.y}, {c.r, c.g, c.b, c.a}, {0, 0}});
        }
        idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    ctx.triangles(nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

}  // namespace rz
