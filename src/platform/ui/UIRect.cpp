/*
 * Converts a UI rectangle between its stored fields (pivot, anchored position, size delta) and the
 * edges or sizes that callers use. The offsets need the stored fields alone, while rect() and the
 * width and height setters resolve the whole chain of parents through ScreenSpace on each call.
 */
#include "platform/ui/UIRect.h"

#include <nlohmann/json.hpp>

#include "platform/core/SceneObject.h"
#include "platform/ui/internal/ScreenSpace.h"

namespace rz {

Vec2 UIRect::offsetMin() const {
    return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vec2 UIRect::offsetMax() const {
    return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x), anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}

void UIRect::setOffsetMin(Vec2 v) {
    // Read before sizeDelta_ changes, because offsetMax() is computed from it.
    Vec2 mx = offsetMax();
    sizeDelta_ = {mx.x - v.x, mx.y - v.y};
    anchoredPosition_ = {v.x + sizeDelta_.x * pivot_.x, v.y + sizeDelta_.y * pivot_.y};
}

void UIRect::setOffsetMax(Vec2 v) {
    Vec2 mn = offsetMin();
    sizeDelta_ = {v.x - mn.x, v.y - mn.y};
    anchoredPosition_ = {mn.x + sizeDelta_.x * pivot_.x, mn.y + sizeDelta_.y * pivot_.y};
}

Rect UIRect::rect() const {
    UiFrame f;
    if (ScreenSpace::frameOf(object(), f)) return f.rect;
    // Not under a canvas: the parent rectangle is empty, the size is sizeDelta.
    return {-pivot_.x * sizeDelta_.x, -pivot_.y * sizeDelta_.y, (1 - pivot_.x) * sizeDelta_.x,
            (1 - pivot_.y) * sizeDelta_.y};
}

// The size without sizeDelta: a width of 300 with a sizeDelta.x of -20 spans 320, so setWidth(200)
// stores -120.
Vec2 UIRect::anchorSpan() const {
    Rect r = rect();
    return {r.width() - sizeDelta_.x, r.height() - sizeDelta_.y};
}

void UIRect::setWidth(float w) { sizeDelta_.x = w - anchorSpan().x; }
void UIRect::setHeight(float h) { sizeDelta_.y = h - anchorSpan().y; }

void UIRect::describe(nlohmann::json& out) const {
    Rect r = rect();
    out["anchoredPosition"] = {anchoredPosition_.x, anchoredPosition_.y};
    out["rectSize"] = {r.width(), r.height()};
}

}  // namespace rz
