#include "platform/ui/UIImage.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>
#include <vector>

#include "platform/draw/DrawContext.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/TextureCache.h"

namespace rz {

bool UIImage::containsScreenPoint(Vec2 px) const {
    if (!def_.blocksTaps) return false;
    for (PointerTarget* t : object().getAll<PointerTarget>())
        if (t != this && t->takesActions()) return false;  // the control on this object takes it
    return UIControl::containsScreenPoint(px);
}

void UIImage::draw(DrawContext& ctx, const DrawItem& item) const {
    Color tint = DrawContext::multiply(def_.tint, item.tint);
    if (tint.a == 0) return;
    const Rect& r = item.rect;
    const TextureInfo* tex = nullptr;
    if (def_.sprite && def_.fill == FillMethod::None && !(def_.sliceBorder > 0 && def_.sliceSize > 0)) {
        // A plain picture is made for the size it is shown at (slices and fills read texels).
        const Affine2& m = item.toPixels;
        float pixels = std::max(r.width() * std::hypot(m.a, m.b), r.height() * std::hypot(m.c, m.d));
        tex = ctx.textures().sprite(def_.sprite.key, pixels);
    } else if (def_.sprite) {
        tex = ctx.textures().sprite(def_.sprite.key);
    }
    float fill = std::clamp(def_.fillAmount, 0.0f, 1.0f);
    if (def_.fill == FillMethod::Radial) {
        if (fill > 0) drawRadial(ctx, item, tex, tint, fill);
        return;
    }
    if (def_.fill == FillMethod::Horizontal) {
        if (fill <= 0) return;
        Rect q{r.x0, r.y0, r.x0 + r.width() * fill, r.y1};
        if (tex) {
            Rect src{0, 0, static_cast<float>(tex->width) * fill, static_cast<float>(tex->height)};
            ctx.texturedQuad(*tex, src, item.toPixels, q, tint);
        } else {
            ctx.solidQuad(item.toPixels, q, tint);
        }
        return;
    }
    if (!tex) {
        ctx.solidQuad(item.toPixels, r, tint);
        return;
    }
    if (def_.sliceBorder > 0 && def_.sliceSize > 0)
        drawSliced(ctx, item, *tex, tint);
    else
        ctx.texturedQuad(*tex, item.toPixels, r, tint);
}

void UIImage::drawSliced(DrawContext& ctx, const DrawItem& item, const TextureInfo& tex, Color tint) const {
    const Rect& r = item.rect;
    float b = std::min({def_.sliceBorder, tex.width * 0.5f, tex.height * 0.5f});
    float d = std::min({def_.sliceSize, r.width() * 0.5f, r.height() * 0.5f});
    // Upright and unmirrored (the usual UI case) on the software renderer: the nine pieces are
    // composed once per pixel size into a picture the texture cache keeps, and each frame draws
    // that as one unscaled copy, instead of nine scaled and blended ones. A GPU renderer draws
    // the nine pieces directly.
    const Affine2& m = item.toPixels;
    if (ctx.composesSlices() && std::fabs(m.b) < 1e-4f && std::fabs(m.c) < 1e-4f && m.a > 0 && m.d < 0) {
        Vec2 p0 = m.apply({r.x0, r.y1});  // top left in pixels
        Vec2 p1 = m.apply({r.x1, r.y0});
        SliceLayout l;
        l.width = static_cast<int>(std::lround(p1.x - p0.x));
        l.height = static_cast<int>(std::lround(p1.y - p0.y));
        l.border = static_cast<int>(std::lround(b));
        l.cornerX = std::min(static_cast<int>(std::lround(d * m.a)), l.width / 2);
        l.cornerY = std::min(static_cast<int>(std::lround(d * -m.d)), l.height / 2);
        if (l.width <= 0 || l.height <= 0) return;
        bool steady = l == lastSlices_;
        lastSlices_ = l;
        if (const TextureInfo* composed = ctx.textures().sliced(tex, l, steady)) {
            ctx.pixelCopy(*composed, static_cast<int>(std::lround(p0.x)), static_cast<int>(std::lround(p0.y)), tint);
            return;
        }
        if (!steady) ctx.drawAgain();  // the picture is composed if the next frame keeps this size
    }
    float tx[4] = {0, b, tex.width - b, static_cast<float>(tex.width)};
    float ty[4] = {0, b, tex.height - b, static_cast<float>(tex.height)};  // texel rows, top first
    float qx[4] = {r.x0, r.x0 + d, r.x1 - d, r.x1};
    float qy[4] = {r.y1, r.y1 - d, r.y0 + d, r.y0};  // local y, top first
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            Rect q{qx[i], qy[j + 1], qx[i + 1], qy[j]};
            Rect src{tx[i], ty[j], tx[i + 1], ty[j + 1]};
            if (q.empty() || src.empty()) continue;
            ctx.texturedQuad(tex, src, item.toPixels, q, tint);
        }
    }
}

void UIImage::drawRadial(DrawContext& ctx, const DrawItem& item, const TextureInfo* tex, Color tint, float fill) const {
    // A fan about the centre, clockwise from the top, through the rectangle's corners.
    const Rect& r = item.rect;
    Vec2 c = r.center();
    float hw = r.width() * 0.5f, hh = r.height() * 0.5f;
    if (hw <= 0 || hh <= 0) return;
    auto boundary = [&](float angle) {  // point of the rectangle's edge at this angle (y up)
        float dx = std::cos(angle), dy = std::sin(angle);
        float tX = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f;
        float tY = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f;
        float t = std::min(tX, tY);
        return Vec2{c.x + dx * t, c.y + dy * t};
    };
    const float pi = std::numbers::pi_v<float>;
    float start = pi * 0.5f, end = start - fill * 2.0f * pi;
    std::vector<float> angles{start};
    float cornerA = std::atan2(hh, hw);  // upper right corner
    float corners[4] = {cornerA, -cornerA, -pi + cornerA, -pi - cornerA};  // clockwise from the top
    for (float k : corners)
        if (k > end) angles.push_back(k);
    angles.push_back(end);
    Color col = tint;
    SDL_Color sc{col.r, col.g, col.b, col.a};
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    auto vertex = [&](Vec2 p) {
        Vec2 px = item.toPixels.apply(p);
        float u = (p.x - r.x0) / r.width(), w = (r.y1 - p.y) / r.height();
        v.push_back({{px.x, px.y}, sc, {u, w}});
    };
    vertex(c);
    for (float a : angles) vertex(boundary(a));
    for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) {
        idx.push_back(0);
        idx.push_back(i);
        idx.push_back(i + 1);
    }
    ctx.triangles(tex ? tex->texture : nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                  static_cast<int>(idx.size()));
}

void UIImage::describe(nlohmann::json& out) const {
    out["sprite"] = def_.sprite.key;
    out["color"] = {def_.tint.r, def_.tint.g, def_.tint.b, def_.tint.a};
    if (def_.fill != FillMethod::None) out["fillAmount"] = def_.fillAmount;
}

}  // namespace rz
