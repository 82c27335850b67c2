// Small hierarchy steps shared by the editor's lists: emptying a list panel and finding a
// button's part by name. A removed row is hidden at once and goes away at the end of the
// frame, so a list never shows its old and its new rows together for a frame.
#pragma once
#include <string>

namespace rz {

class SceneObject;

class PanelChildren {
public:
    // Removes one row (hidden now, gone at the end of the frame).
    static void Remove(SceneObject& row);
    // Removes every child of `panel`; rows added afterwards are not touched.
    static void RemoveAll(SceneObject& panel);
    // The first direct child of `o` with this name, shown or not; nullptr when there is none.
    static SceneObject* DirectChild(const SceneObject& o, const std::string& name);
};

}  // namespace rz
