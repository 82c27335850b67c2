// A UI image: a sprite (or, without one, a plain colour) stretched over its object's UI
// rectangle, tinted, optionally nine-sliced (corners keep their size) and filled in part:
// the fill amount (0 to 1) shows a horizontal bar from the left or a radial sweep clockwise
// from the top. By default it blocks taps to what lies under it; on a control's own object it
// leaves the tap to the control.
#pragma once
#include <string>

#include "platform/draw/Drawable.h"
#include "platform/draw/Sprite.h"
#include "platform/draw/TextureCache.h"
#include "platform/ui/UIControl.h"

namespace rz {

enum class FillMethod { None, Horizontal, Radial };

struct UIImageDef {
    Sprite sprite;
    Color tint = Color::white();
    FillMethod fill = FillMethod::None;
    float fillAmount = 1.0f;
    bool blocksTaps = true;
    float sliceBorder = 0;      // texels of the sprite's corners kept unscaled (0: stretch)
    float sliceSize = 0;        // those corners' size in canvas units
};

class UIImage : public UIControl, public Drawable {
public:
    UIImage() = default;
    explicit UIImage(const UIImageDef& def) : def_(def) {}

    const Sprite& sprite() const { return def_.sprite; }
    void setSprite(Sprite s) { def_.sprite = std::move(s); touch(); }
    Color color() const { return def_.tint; }
    void setColor(Color c) { def_.tint = c; touch(); }
    float fillAmount() const { return def_.fillAmount; }
    void setFillAmount(float f) { def_.fillAmount = f; touch(); }
    bool blocksTaps() const { return def_.blocksTaps; }
    void setBlocksTaps(bool on) { def_.blocksTaps = on; }

    // Pointer side: blocks, never acts.
    bool containsScreenPoint(Vec2 px) const override;
    bool interactable() const override { return false; }
    bool takesActions() const override { return false; }

    void draw(DrawContext& ctx, const DrawItem& item) const override;
    void describe(nlohmann::json& out) const override;

private:
    void drawSliced(DrawContext& ctx, const DrawItem& item, const struct TextureInfo& tex, Color tint) const;
    void drawRadial(DrawContext& ctx, const DrawItem& item, const struct TextureInfo* tex, Color tint, float fill) const;
    UIImageDef def_;
    // The nine-slice pixel layout of the last draw: a new picture is composed only for a
    // layout that holds for two draws in a row, so a panel growing or shrinking every frame
    // (an opening animation) is drawn in pieces instead of filling the cache with pictures
    // of passing sizes.
    mutable SliceLayout lastSlices_;
};

}  // namespace rz
