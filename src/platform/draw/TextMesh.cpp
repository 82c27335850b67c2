/*
 * Draws text as a textured quad whose texture is rasterised for the size on screen. One helper
 * picks the texture and works out the quad in local units; drawing and bounds both go through it,
 * so they agree on the box.
 */
#include "platform/draw/TextMesh.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/draw/DrawContext.h"
#include "platform/draw/TextureCache.h"

namespace rz {

const TextureInfo* TextMesh::texture(DrawContext& ctx, const DrawItem& item, Rect& q) const {
    if (def_.text.empty() || def_.size <= 0) return nullptr;
    const Affine2& m = item.toPixels;
    // The root of the determinant's size is the mean scale, unaffected by turning or mirroring.
    float scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));  // pixels per local unit
    if (scale <= 0) return nullptr;
    int px = static_cast<int>(std::lround(def_.size * scale));
    const TextureInfo* tex = ctx.textures().text(def_.text, def_.face, px, def_.align);
    if (!tex) return nullptr;
    // Size 0.3 at 100 pixels per unit is rasterised at 30 pixels, so a texel is 0.01 units.
    float unit = def_.size / static_cast<float>(px < 1 ? 1 : px);  // local units per texel
    float w = tex->width * unit, h = tex->height * unit;
    if (def_.maxWidth > 0 && w > def_.maxWidth) {
        // rasterise again at the smaller size, so a shrunk text stays crisp
        float fit = def_.maxWidth / w;
        // Rounded down, to at least 1: a text 3 wide with a limit of 2 goes from 30 pixels to 20.
        int smaller = std::max(1, static_cast<int>(std::floor(static_cast<float>(px) * fit)));
        if (const TextureInfo* t2 = ctx.textures().text(def_.text, def_.face, smaller, def_.align)) {
            tex = t2;
            unit = def_.size * fit / static_cast<float>(smaller);
            // Glyph widths do not shrink exactly in proportion, so the width is capped again and
            // the unit taken from it.
            w = std::min(def_.maxWidth, tex->width * unit);
            unit = w / static_cast<float>(tex->width);
            h = tex->height * unit;
        }
    }
    float x = def_.anchor.h == HAlign::Left ? 0 : def_.anchor.h == HAlign::Right ? -w : -w * 0.5f;
    // Local y grows upwards: a Top anchor puts the box between -h and 0.
    float y = def_.anchor.v == VAlign::Top ? -h : def_.anchor.v == VAlign::Bottom ? 0 : -h * 0.5f;
    q = {x, y, x + w, y + h};
    return tex;
}

void TextMesh::draw(DrawContext& ctx, const DrawItem& item) const {
    Rect q;
    const TextureInfo* tex = texture(ctx, item, q);
    if (!tex || tex->inkX1 <= tex->inkX0 || tex->width <= 0) return;  // nothing to see
    // Only the inked columns: blanks (a name's indent) cost nothing when the copy is turned.
    const float unit = q.width() / static_cast<float>(tex->width);
    const Rect src{static_cast<float>(tex->inkX0), 0, static_cast<float>(tex->inkX1), static_cast<float>(tex->height)};
    // The quad is cut to the same columns as src, so the glyphs stay where the full box would put
    // them.
    const Rect inked{q.x0 + tex->inkX0 * unit, q.y0, q.x0 + tex->inkX1 * unit, q.y1};
    ctx.texturedQuad(*tex, src, item.toPixels, inked, DrawContext::multiply(def_.color, item.tint));
}

Rect TextMesh::localBounds(DrawContext& ctx, const DrawItem& item) const {
    Rect q;
    return texture(ctx, item, q) ? q : Rect{};
}

void TextMesh::describe(nlohmann::json& out) const {
    out["color"] = {def_.color.r, def_.color.g, def_.color.b, def_.color.a};
}

}  // namespace rz
