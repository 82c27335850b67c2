#include "platform/draw/SpriteDisplay.h"

#include <nlohmann/json.hpp>

#include "platform/draw/DrawContext.h"
#include "platform/draw/TextureCache.h"

namespace rz {

Rect SpriteDisplay::quad(DrawContext& ctx, const TextureInfo** tex) const {
    *tex = def_.sprite ? ctx.textures().sprite(def_.sprite.key) : nullptr;
    if (!*tex) return {};
    Vec2 s = def_.size;
    if (s.x <= 0 || s.y <= 0) {
        s = {(*tex)->width / def_.pixelsPerUnit, (*tex)->height / def_.pixelsPerUnit};
    } else if (def_.fitInside && (*tex)->width > 0 && (*tex)->height > 0) {
        float aspect = static_cast<float>((*tex)->width) / static_cast<float>((*tex)->height);
        if (aspect > s.x / s.y)
            s.y = s.x / aspect;
        else
            s.x = s.y * aspect;
    }
    return {-s.x * 0.5f, -s.y * 0.5f, s.x * 0.5f, s.y * 0.5f};
}

void SpriteDisplay::draw(DrawContext& ctx, const DrawItem& item) const {
    const TextureInfo* tex = nullptr;
    Rect q = quad(ctx, &tex);
    if (tex) ctx.texturedQuad(*tex, item.toPixels, q, DrawContext::multiply(def_.tint, item.tint), def_.flipX, def_.flipY);
}

Rect SpriteDisplay::localBounds(DrawContext& ctx, const DrawItem& /*item*/) const {
    const TextureInfo* tex = nullptr;
    return quad(ctx, &tex);
}

void SpriteDisplay::describe(nlohmann::json& out) const {
    out["sprite"] = def_.sprite.key;
    out["color"] = {def_.tint.r, def_.tint.g, def_.tint.b, def_.tint.a};
}

}  // namespace rz
