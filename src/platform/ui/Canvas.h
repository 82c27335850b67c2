// A UI canvas: the root of a tree of UI rectangles drawn over the world, in canvas units.
// Canvas units map to pixels by one factor, from the reference resolution 1080 x 1920:
// Expand takes min(screen width / 1080, screen height / 1920), so the whole reference area
// always fits on the screen and the canvas grows in the other direction (540 x 960 pixels:
// factor 0.5, canvas 1080 x 1920; 540 x 1200: 0.5, canvas 1080 x 2400). ConstantPixels makes
// one canvas unit one pixel. The canvas's own UI rectangle is the whole screen; its local
// origin is the screen centre, y up. Canvases are drawn by sort order, above the world.
#pragma once
#include "platform/core/Affine2.h"
#include "platform/core/Component.h"
#include "platform/core/Vec2.h"

namespace rz {

class Canvas : public Component {
public:
    enum class ScaleRule { Expand, ConstantPixels };
    static constexpr Vec2 ReferenceSize{1080.0f, 1920.0f};

    explicit Canvas(ScaleRule rule = ScaleRule::Expand, int sortOrder = 0) : rule_(rule), sortOrder_(sortOrder) {}
    void onAttached() override;  // makes sure the object has a UI rectangle

    void setScaleRule(ScaleRule r) { rule_ = r; }
    int sortOrder() const { return sortOrder_; }
    void setReferenceSize(Vec2 s) { reference_ = s; }

    float scaleFactor() const;  // pixels per canvas unit
    Vec2 size() const;          // canvas units
    Affine2 toPixels() const;   // canvas space (origin centre, y up) to pixels
    Vec2 canvasToScreen(Vec2 canvasPoint) const;

private:
    ScaleRule rule_;
    int sortOrder_;
    Vec2 reference_ = ReferenceSize;
};

}  // namespace rz
