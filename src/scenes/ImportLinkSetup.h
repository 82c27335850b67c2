// The popup that offers the wheel a shared link carries (ImportLinkPopup), built on the wheel
// scene's canvas: the link's teams, what it skipped, "Add as Wheel 1" .. "4" and Cancel.
#pragma once

namespace rz {
class Engine;
class SceneObject;
}  // namespace rz

void buildImportLinkPopup(rz::Engine& engine, rz::SceneObject& canvas);
