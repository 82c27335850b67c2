/*
 * Works out the scale from the current screen size on each call, so a resize needs no update step;
 * size and toPixels share that factor and therefore agree.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIRect.h"

namespace rz {

void Canvas::onAttached() {
    if (!object().get<UIRect>()) object().add<UIRect>();
}

float Canvas::scaleFactor() const {
    if (rule_ == ScaleRule::ConstantPixels) return 1.0f;
    float w = static_cast<float>(engine().screenWidth()), h = static_cast<float>(engine().screenHeight());
    float f = std::min(w / reference_.x, h / reference_.y);
    // A screen without width or height would give 0, by which size() would divide.
    return f > 0 ? f : 1.0f;
}

Vec2 Canvas::size() const {
    float f = scaleFactor();
    return {static_cast<float>(engine().screenWidth()) / f, static_cast<float>(engine().screenHeight()) / f};
}

Affine2 Canvas::toPixels() const {
    float f = scaleFactor();
    // Negative y turns y up into y down: at factor 0.5 on 540 x 960, (100, 200) lands at (320,
    // 380).
    return {f, 0, 0, -f, static_cast<float>(engine().screenWidth()) * 0.5f,
            static_cast<float>(engine().screenHeight()) * 0.5f};
}

Vec2 Canvas::canvasToScreen(Vec2 p) const { return toPixels().apply(p); }

}  // namespace rz
