// A sprite display: draws a sprite in the world at its object's placement, centred on the
// object, tinted and optionally flipped. Its size in world units is the picture's size divided
// by pixelsPerUnit (100 texels per unit by default) unless a size is set. The picture is
// asked for at the size of the copy on screen (or in a cached group's texture), so a logo
// shown small is painted small; its bounds need no picture when a size is set.
#pragma once
#include "platform/core/Component.h"
#include "platform/draw/Drawable.h"
#include "platform/draw/Sprite.h"
#include "platform/core/Vec2.h"

namespace rz {

struct SpriteDisplayDef {
    Sprite sprite;
    Color tint = Color::white();
    bool flipX = false, flipY = false;
    int drawOrder = 0;
    Vec2 size{0, 0};          // world units; 0: from the picture
    float pixelsPerUnit = 100;
    bool fitInside = false;   // with a size: keep the picture's proportions inside that box
};

class SpriteDisplay : public Component, public Drawable {
public:
    SpriteDisplay() = default;
    explicit SpriteDisplay(const SpriteDisplayDef& def) : def_(def) { setDrawOrder(def.drawOrder); }

    const Sprite& sprite() const { return def_.sprite; }
    void setSprite(Sprite s) { def_.sprite = std::move(s); touch(); }
    Color color() const { return def_.tint; }
    void setColor(Color c) { def_.tint = c; touch(); }
    bool flipX() const { return def_.flipX; }
    bool flipY() const { return def_.flipY; }
    void setSize(Vec2 worldUnits) { def_.size = worldUnits; touch(); }
    Vec2 size() const { return def_.size; }  // 0, 0: from the picture

    void draw(DrawContext& ctx, const DrawItem& item) const override;
    Rect localBounds(DrawContext& ctx, const DrawItem& item) const override;
    void wantPictures(DrawContext& ctx, const DrawItem& item) const override;
    void describe(nlohmann::json& out) const override;

private:
    Rect quad(DrawContext& ctx) const;
    SpriteDisplayDef def_;
};

}  // namespace rz
