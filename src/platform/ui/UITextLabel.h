// A UI text label: UTF-8 text in its object's UI rectangle, with font face and size (canvas
// units), colour, horizontal and vertical alignment, and either overflow, word wrapping or
// shrinking to fit (down to a minimum size). The layout is worked out again only when the
// text, size or rectangle changes; the picture comes from the renderer's text cache.
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/draw/Drawable.h"
#include "platform/text/FontFace.h"
#include "platform/text/TextAlign.h"
#include "platform/ui/UiStyle.h"

namespace rz {

struct UITextLabelDef {
    std::string text;
    float fontSize = UiStyle::BodySize;
    FontFace face = FontFace::Regular;
    Color color = UiStyle::Text;
    HAlign align = HAlign::Center;
    VAlign valign = VAlign::Middle;
    bool wrap = false;
    bool shrinkToFit = false;
    float minFontSize = 20;
    Color backing{0, 0, 0, 0};  // a plate just behind the text (text over pictures); clear: none
};

class UITextLabel : public Component, public Drawable {
public:
    UITextLabel() = default;
    explicit UITextLabel(UITextLabelDef def) : def_(std::move(def)) {}

    const std::string& text() const { return def_.text; }
    void setText(std::string t) { if (t != def_.text) { def_.text = std::move(t); touch(); } }
    float fontSize() const { return def_.fontSize; }
    void setFontSize(float s) { def_.fontSize = s; touch(); }
    FontFace face() const { return def_.face; }
    void setFace(FontFace f) { def_.face = f; touch(); }
    Color color() const { return def_.color; }
    void setBacking(Color c) { def_.backing = c; touch(); }
    void setColor(Color c) { def_.color = c; touch(); }
    HAlign align() const { return def_.align; }
    void setAlign(HAlign a, VAlign v = VAlign::Middle) { def_.align = a; def_.valign = v; touch(); }
    void setWrap(bool on) { def_.wrap = on; touch(); }
    // The pixel size chosen at the last draw (after shrinking), 0 before any.
    int drawnPixels() const { return laid_.chosen; }

    const std::string* shownText() const override { return &def_.text; }
    void describe(nlohmann::json& out) const override;
    void draw(DrawContext& ctx, const DrawItem& item) const override;

private:
    struct Laid {
        std::string source;
        int pixels = 0, wPx = 0, hPx = 0, chosen = 0;
        FontFace face = FontFace::Regular;
        bool wrap = false, shrink = false;
        std::string text;
    };
    UITextLabelDef def_;
    mutable Laid laid_;
};

}  // namespace rz
