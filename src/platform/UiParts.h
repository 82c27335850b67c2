// The small canvas builders that the platform's own overlays (share sheet, house adverts)
// and the scenes' SceneKit share: a named object with a rectangle, the whole-parent and
// centred rectangles, and the rounded-rectangle picture.
#pragma once

#include <string>

#include "platform/Color.h"
#include "platform/UIRect.h"
#include "platform/UiStyle.h"

namespace rz {

class Engine;
class SceneObject;
class UIImage;

namespace UiParts {

// A new object named `name` under `parent` carrying a UIRect of `def`.
SceneObject& rectObject(Engine& e, const std::string& name, SceneObject* parent, const UIRectDef& def);
// The whole parent.
UIRectDef fill();
// A rectangle of `size` at `pos` from the parent's centre.
UIRectDef centred(Vec2 pos, Vec2 size);
// The rounded-rectangle picture, tinted `c`, its corners `corner` canvas units.
UIImage& rounded(SceneObject& o, Color c, float corner = UiStyle::CornerRadius, bool blocksTaps = true);

}  // namespace UiParts

}  // namespace rz
