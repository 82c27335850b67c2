// Base of everything attached to a scene object: drawables, bodies, colliders, controls and
// the app's behaviours. A component belongs to exactly one object for its whole life.
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace rz {

class SceneObject;
class Engine;

class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& object() const { return *object_; }
    Engine& engine() const;

    // Called by the owning object right after the component is attached, and when the
    // object becomes shown in the hierarchy or hidden. Behaviours use their own steps.
    virtual void onAttached() {}
    virtual void onShownChanged(bool /*shown*/) {}

    // What the component shows, for the script driver: its text (nullptr when it shows no
    // text) and the fields it adds to a dump (sprite, colour, ...).
    virtual const std::string* shownText() const { return nullptr; }
    virtual void describe(nlohmann::json& /*out*/) const {}

protected:
    Component() = default;

private:
    friend class SceneObject;
    SceneObject* object_ = nullptr;
};

}  // namespace rz
