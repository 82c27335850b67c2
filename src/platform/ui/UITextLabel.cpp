/*
 * Draws a label by laying its text out in whole pixels, taking the picture from the texture cache
 * and placing it in the rectangle in canvas units. The layout in laid_ survives between draws and
 * is redone only when the text, face, pixel size, pixel rectangle or a wrap or shrink setting
 * differs. Colour and alignment are applied after it, so changing them needs no new layout.
 */
#include "platform/ui/UITextLabel.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/draw/DrawContext.h"
#include "platform/text/internal/TextLayout.h"
#include "platform/draw/TextureCache.h"

namespace rz {

void UITextLabel::describe(nlohmann::json& out) const {
    out["color"] = {def_.color.r, def_.color.g, def_.color.b, def_.color.a};
    out["fontSize"] = def_.fontSize;
}

void UITextLabel::draw(DrawContext& ctx, const DrawItem& item) const {
    if (def_.text.empty()) return;
    Color tint = DrawContext::multiply(def_.color, item.tint);
    Color plate = DrawContext::multiply(def_.backing, item.tint);
    if (tint.a == 0 && plate.a == 0) return;
    const Affine2& m = item.toPixels;
    // The root of the determinant is one scale for both axes, whatever the rotation or mirroring:
    // at 1.5, text of 44 units is laid out at 66 pixels.
    float scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    if (scale <= 0) return;
    const Rect& r = item.rect;
    int px = static_cast<int>(std::lround(def_.fontSize * scale));
    int wPx = static_cast<int>(std::lround(r.width() * scale)), hPx = static_cast<int>(std::lround(r.height() * scale));
    if (laid_.source != def_.text || laid_.pixels != px || laid_.wPx != wPx || laid_.hPx != hPx ||
        laid_.face != def_.face || laid_.wrap != def_.wrap || laid_.shrink != def_.shrinkToFit) {
        laid_.source = def_.text;
        laid_.pixels = px;
        laid_.wPx = wPx;
        laid_.hPx = hPx;
        laid_.face = def_.face;
        laid_.wrap = def_.wrap;
        laid_.shrink = def_.shrinkToFit;
        if (def_.shrinkToFit) {
            // The minimum is scaled like the font size, so the limit stays in canvas units on any
            // screen.
            int minPx = static_cast<int>(std::lround(def_.minFontSize * scale));
            laid_.chosen = TextLayout::fit(ctx.fonts(), def_.face, px, minPx, def_.text, def_.wrap,
                                           static_cast<float>(wPx), static_cast<float>(hPx), laid_.text);
        } else {
            laid_.chosen = px;
            laid_.text = def_.wrap ? TextLayout::wrap(ctx.fonts(), def_.face, px, def_.text, static_cast<float>(wPx))
                                   : def_.text;
        }
    }
    const TextureInfo* tex = ctx.textures().text(laid_.text, def_.face, laid_.chosen, def_.align);
    if (!tex) return;
    // Back from pixels to canvas units, since m scales the quad up again.
    float tw = tex->width / scale, th = tex->height / scale;
    float x = def_.align == HAlign::Left ? r.x0 : def_.align == HAlign::Right ? r.x1 - tw : r.center().x - tw * 0.5f;
    float y = def_.valign == VAlign::Top ? r.y1 - th : def_.valign == VAlign::Bottom ? r.y0 : r.center().y - th * 0.5f;
    if (std::fabs(m.b) < 1e-4f && std::fabs(m.c) < 1e-4f) {
        // Upright text lands on whole pixels so glyphs stay crisp.
        Vec2 p = m.apply({x, y + th});
        // The rounding error is in pixels, so it is divided by the axis scale before it moves x or
        // y.
        x += (std::round(p.x) - p.x) / m.a;
        y += (std::round(p.y) - p.y) / m.d;
    }
    if (plate.a > 0) {
        // The plate goes first, under the text. Text 40 units high gets 20 units at each side and
        // 5 above and below.
        const float pad = th * 0.25f;
        ctx.solidQuad(m, Rect{x - pad * 2, y - pad * 0.5f, x + tw + pad * 2, y + th + pad * 0.5f}, plate);
    }
    if (tint.a > 0) ctx.texturedQuad(*tex, m, Rect{x, y, x + tw, y + th}, tint);
}

}  // namespace rz
