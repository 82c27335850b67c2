// A text mesh: UTF-8 text drawn in the world at its object's placement, turning and scaling
// with it. `size` is the font's em size in world units; the anchor says which point of the
// text's box sits at the object's position, the alignment how lines align with each other.
// Spaces count, leading ones too. Glyphs are rasterised at the size the text has on screen.
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/draw/Drawable.h"
#include "platform/text/FontFace.h"
#include "platform/text/TextAlign.h"

namespace rz {

struct TextMeshDef {
    std::string text;
    float size = 0.3f;
    FontFace face = FontFace::Regular;
    Color color = Color::white();
    HAlign align = HAlign::Left;
    TextAnchor anchor{HAlign::Center, VAlign::Middle};
    int drawOrder = 0;
    float maxWidth = 0;  // local units; a longer text is drawn smaller to fit (0: no limit)
};

class TextMesh : public Component, public Drawable {
public:
    TextMesh() = default;
    explicit TextMesh(TextMeshDef def) : def_(std::move(def)) { setDrawOrder(def_.drawOrder); }

    const std::string& text() const { return def_.text; }
    void setText(std::string t) { if (t != def_.text) { def_.text = std::move(t); touch(); } }
    float size() const { return def_.size; }
    void setSize(float worldUnits) { def_.size = worldUnits; touch(); }
    FontFace face() const { return def_.face; }
    void setFace(FontFace f) { def_.face = f; touch(); }
    Color color() const { return def_.color; }
    void setColor(Color c) { def_.color = c; touch(); }
    HAlign align() const { return def_.align; }
    void setAlign(HAlign a) { def_.align = a; touch(); }
    TextAnchor anchor() const { return def_.anchor; }
    float maxWidth() const { return def_.maxWidth; }
    void setMaxWidth(float w) { def_.maxWidth = w; touch(); }

    const std::string* shownText() const override { return &def_.text; }
    void describe(nlohmann::json& out) const override;
    void draw(DrawContext& ctx, const DrawItem& item) const override;
    Rect localBounds(DrawContext& ctx, const DrawItem& item) const override;

private:
    const struct TextureInfo* texture(DrawContext& ctx, const DrawItem& item, Rect& quad) const;
    TextMeshDef def_;
};

}  // namespace rz
