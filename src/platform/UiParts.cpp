/*
 * Builds the rectangles and pictures that canvas code puts together.
 */
#include "platform/UiParts.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/ShapePainter.h"
#include "platform/UIImage.h"

namespace rz::UiParts {

SceneObject& rectObject(Engine& e, const std::string& name, SceneObject* parent, const UIRectDef& def) {
    SceneObject& o = e.createObject(name, parent);
    o.add<UIRect>(def);
    return o;
}

// Anchors on opposite corners with no size added make the rectangle follow its parent's size.
UIRectDef fill() {
    UIRectDef d;
    d.anchorMin = {0, 0};
    d.anchorMax = {1, 1};
    d.sizeDelta = {0, 0};
    return d;
}

// Anchors and pivot stay at UIRectDef's defaults, on which the centring rests.
UIRectDef centred(Vec2 pos, Vec2 size) {
    UIRectDef d;
    d.anchoredPosition = pos;
    d.sizeDelta = size;
    return d;
}

// The border is measured in the sprite, the slice size on the canvas, so one picture serves
// different corners.
UIImage& rounded(SceneObject& o, Color c, float corner, bool blocksTaps) {
    UIImageDef d;
    d.sprite = Sprite(ShapePainter::RoundedKey);
    d.tint = c;
    d.sliceBorder = ShapePainter::RoundedRadius;
    d.sliceSize = corner;
    d.blocksTaps = blocksTaps;
    return o.add<UIImage>(d);
}

}  // namespace rz::UiParts
