#include "platform/draw/SpriteDisplay.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/draw/DrawContext.h"
#include "platform/draw/TextureCache.h"

namespace rz {

Rect SpriteDisplay::quad(DrawContext& ctx) const {
    if (!def_.sprite) return {};
    Vec2 s = def_.size;
    if (s.x <= 0 || s.y <= 0 || def_.fitInside) {
        // The picture's proportions or size are needed: known without painting it for
        // scalable and file sprites.
        int w = 0, h = 0;
        if (!ctx.textures().naturalSize(def_.sprite.key, w, h) || w <= 0 || h <= 0) return {};
        if (s.x <= 0 || s.y <= 0) {
            s = {w / def_.pixelsPerUnit, h / def_.pixelsPerUnit};
        } else {
            float aspect = static_cast<float>(w) / static_cast<float>(h);
            if (aspect > s.x / s.y)
                s.y = s.x / aspect;
            else
                s.x = s.y * aspect;
        }
    }
    return {-s.x * 0.5f, -s.y * 0.5f, s.x * 0.5f, s.y * 0.5f};
}

namespace {
// The size in pixels of a copy of quad `q` placed by `m` (its longer side).
float pixelsOf(const Rect& q, const Affine2& m) {
    return std::max(q.width() * std::hypot(m.a, m.b), q.height() * std::hypot(m.c, m.d));
}
}  // namespace

void SpriteDisplay::wantPictures(DrawContext& ctx, const DrawItem& item) const {
    Rect q = quad(ctx);
    if (!q.empty()) ctx.textures().want(def_.sprite.key, pixelsOf(q, item.toPixels));
}

void SpriteDisplay::draw(DrawContext& ctx, const DrawItem& item) const {
    Rect q = quad(ctx);
    if (q.empty()) return;
    // Painted or scaled for the size of this copy in pixels.
    float pixels = pixelsOf(q, item.toPixels);
    if (const TextureInfo* tex = ctx.textures().sprite(def_.sprite.key, pixels))
        ctx.texturedQuad(*tex, item.toPixels, q, DrawContext::multiply(def_.tint, item.tint), def_.flipX, def_.flipY);
}

Rect SpriteDisplay::localBounds(DrawContext& ctx, const DrawItem& /*item*/) const { return quad(ctx); }

void SpriteDisplay::describe(nlohmann::json& out) const {
    out["sprite"] = def_.sprite.key;
    out["color"] = {def_.tint.r, def_.tint.g, def_.tint.b, def_.tint.a};
}

}  // namespace rz
