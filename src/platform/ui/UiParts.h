// The small canvas builders that the platform's own overlays (share sheet, house adverts)
// and the scenes' SceneKit share: a named object with a rectangle, the common rectangles,
// the rounded-rectangle picture and a shrink-to-fit label.
#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/text/FontFace.h"
#include "platform/text/TextAlign.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UiStyle.h"

namespace rz {

class Engine;
class SceneObject;
class UIImage;
class UITextLabel;

namespace UiParts {

// A new object named `name` under `parent` carrying a UIRect of `def`.
SceneObject& rectObject(Engine& e, const std::string& name, SceneObject* parent, const UIRectDef& def);
// The whole parent.
UIRectDef fill();
// A rectangle of `size` at `pos` from the parent's centre.
UIRectDef centred(Vec2 pos, Vec2 size);
// A rectangle of `size` pinned by its point `anchor` to the same point of its parent, moved by `pos`.
UIRectDef pinned(Vec2 anchor, Vec2 pos, Vec2 size);
// A band across the top of its parent, `left` and `right` in from its sides, `y` down from the top.
UIRectDef topBand(float left, float right, float y, float h);
// The rounded-rectangle picture, tinted `c`, its corners `corner` canvas units.
UIImage& rounded(SceneObject& o, Color c, float corner = UiStyle::CornerRadius, bool blocksTaps = true);
// A label that shrinks to fit its rectangle, down to `minFontSize`.
UITextLabel& label(SceneObject& o, const std::string& text, float size, Color color = UiStyle::Text,
                   FontFace face = FontFace::Regular, HAlign align = HAlign::Center, float minFontSize = 20);

}  // namespace UiParts

}  // namespace rz
