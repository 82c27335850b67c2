// An object template is a recipe: a function that builds one object (with its children and
// components) under a given parent. Copying a template runs the recipe; the engine then
// finishes creation (onCreate, onEnabled) as for any new object.
#pragma once
#include <functional>
#include <string>

namespace rz {

class SceneObject;

struct ObjectTemplate {
    std::string name;
    std::function<void(SceneObject& built)> build;  // fills a fresh object named `name`
    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace rz
