/*
 * Builds small UI pieces by filling a definition struct and adding a component made from it. The
 * rectangle helpers only return values, ready for rectObject, while rounded and label add to an
 * existing object and return the new component.
 */
#include "platform/ui/UiParts.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/ShapePainter.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITextLabel.h"

namespace rz::UiParts {

SceneObject& rectObject(Engine& e, const std::string& name, SceneObject* parent, const UIRectDef& def) {
    SceneObject& o = e.createObject(name, parent);
    o.add<UIRect>(def);
    return o;
}

UIRectDef fill() {
    UIRectDef d;
    d.anchorMin = {0, 0};
    d.anchorMax = {1, 1};
    // The default sizeDelta of 100 by 100 would make the rectangle that much larger than its
    // parent.
    d.sizeDelta = {0, 0};
    return d;
}

UIRectDef centred(Vec2 pos, Vec2 size) {
    UIRectDef d;
    d.anchoredPosition = pos;
    d.sizeDelta = size;
    return d;
}

UIRectDef pinned(Vec2 anchor, Vec2 pos, Vec2 size) {
    UIRectDef d;
    d.anchorMin = anchor;
    d.anchorMax = anchor;
    d.pivot = anchor;
    d.anchoredPosition = pos;
    d.sizeDelta = size;
    return d;
}

UIRectDef topBand(float left, float right, float y, float h) {
    UIRectDef d;
    d.anchorMin = {0, 1};
    d.anchorMax = {1, 1};
    d.pivot = {0.5f, 1};
    // Unequal insets move the centre: left 100 and right 40 in a parent 1080 wide give a shift of
    // 30 and a width of 940, so the band runs from 100 to 1040.
    d.anchoredPosition = {(left - right) * 0.5f, -y};
    d.sizeDelta = {-(left + right), h};
    return d;
}

UIImage& rounded(SceneObject& o, Color c, float corner, bool blocksTaps) {
    UIImageDef d;
    d.sprite = Sprite(ShapePainter::RoundedKey);
    d.tint = c;
    d.sliceBorder = ShapePainter::RoundedRadius;
    d.sliceSize = corner;
    d.blocksTaps = blocksTaps;
    return o.add<UIImage>(d);
}

UITextLabel& label(SceneObject& o, const std::string& text, float size, Color color, FontFace face, HAlign align,
                   float minFontSize) {
    UITextLabelDef d;
    d.text = text;
    d.fontSize = size;
    d.color = color;
    d.face = face;
    d.align = align;
    d.shrinkToFit = true;
    d.minFontSize = minFontSize;
    return o.add<UITextLabel>(d);
}

}  // namespace rz::UiParts
