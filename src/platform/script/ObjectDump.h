// JSON picture of a subtree for the script driver's dump: name, tag, active, text, the
// components' own fields (sprite, colour, ...), placement, a UI object's box on the screen
// in pixels (screenRect), angular velocity, children.
#pragma once
#include <nlohmann/json.hpp>

namespace rz {

class SceneObject;

struct ObjectDump {
    static nlohmann::json of(const SceneObject& o);
    static const std::string* textOf(const SceneObject& o);  // first shown text, self first
};

}  // namespace rz
