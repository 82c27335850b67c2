// A UI rectangle: where an object sits inside its parent's rectangle, in canvas units.
// The anchors (min, max; fractions of the parent's rectangle) make the anchor box; the size
// is the anchor box's size plus `sizeDelta`; the pivot (fractions of the own rectangle) is
// placed at the anchor box's pivot point plus `anchoredPosition`. The object's local position
// is added on top, and its rotation and scale turn and scale the rectangle about the pivot.
// The lower offset is the distance of the lower edge above the lower anchor (offsetMin.y).
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Rect.h"
#include "platform/core/Vec2.h"

namespace rz {

struct UIRectDef {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
};

class UIRect : public Component {
public:
    UIRect() = default;
    explicit UIRect(const UIRectDef& def)
        : anchorMin_(def.anchorMin), anchorMax_(def.anchorMax), pivot_(def.pivot),
          anchoredPosition_(def.anchoredPosition), sizeDelta_(def.sizeDelta) {}

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setAnchors(Vec2 min, Vec2 max) { anchorMin_ = min; anchorMax_ = max; }
    void setPivot(Vec2 v) { pivot_ = v; }
    void setAnchoredPosition(Vec2 v) { anchoredPosition_ = v; }
    void setSizeDelta(Vec2 v) { sizeDelta_ = v; }

    // Edges relative to the anchors: lower left (left, lower offset) and upper right.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsetMin(Vec2 v);  // keeps offsetMax
    void setOffsetMax(Vec2 v);  // keeps offsetMin
    float lowerOffset() const { return offsetMin().y; }
    // Moves only the lower edge; the left, right and upper offsets stay.
    void setLowerOffset(float v) { setOffsetMin({offsetMin().x, v}); }

    // The rectangle in the object's own space (pivot at the origin), from the parent's
    // current rectangle; width and height are its size.
    Rect rect() const;
    float width() const { return rect().width(); }
    float height() const { return rect().height(); }
    Vec2 size() const { Rect r = rect(); return {r.width(), r.height()}; }
    // Sets the size keeping the anchors and the pivot's place (sizeDelta absorbs the change).
    void setWidth(float w);
    void setHeight(float h);
    void setSize(Vec2 s) { setWidth(s.x); setHeight(s.y); }

    // Children are drawn and hit only inside this rectangle (scroll views).
    bool clipsChildren() const { return clips_; }
    void setClipsChildren(bool on) { clips_ = on; }

    void describe(nlohmann::json& out) const override;

private:
    Vec2 anchorSpan() const;  // the anchor box's size in the parent's rectangle
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{0, 0};
    Vec2 sizeDelta_{100, 100};
    bool clips_ = false;
};

}  // namespace rz
