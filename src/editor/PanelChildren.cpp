#include "editor/PanelChildren.h"

#include <vector>

#include "platform/core/SceneObject.h"

namespace rz {

void PanelChildren::Remove(SceneObject& row) {
    row.setActive(false);
    row.remove();
}

void PanelChildren::RemoveAll(SceneObject& panel) {
    // A copy: hiding must not be confused with the list it walks.
    const std::vector<SceneObject*> rows = panel.children();
    for (SceneObject* row : rows) Remove(*row);
}

SceneObject* PanelChildren::DirectChild(const SceneObject& o, const std::string& name) {
    for (SceneObject* c : o.children())
        if (c->name() == name) return c;
    return nullptr;
}

}  // namespace rz
