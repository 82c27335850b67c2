/*
 * Turns a scene object and its descendants into nested JSON by recursion, and finds the text an
 * object shows by a depth-first search.
 */
#include "platform/script/ObjectDump.h"

#include "platform/physics/RigidBody2D.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/internal/ScreenSpace.h"
#include "platform/ui/UIRect.h"

namespace rz {

// The object's own components come before its children, and each child's whole subtree before the
// next child. The result points at the component's string and is not a copy; null means no text
// was found.
const std::string* ObjectDump::textOf(const SceneObject& o) {
    for (auto& c : o.components())
        if (const std::string* t = c->shownText()) return t;
    for (SceneObject* ch : o.children())
        if (const std::string* t = textOf(*ch)) return t;
    return nullptr;
}

nlohmann::json ObjectDump::of(const SceneObject& o) {
    nlohmann::json j;
    j["name"] = o.name();
    j["tag"] = o.tag();
    j["active"] = o.shownInHierarchy();
    for (auto& c : o.components()) {
        if (const std::string* t = c->shownText()) {
            j["text"] = *t;
            break;
        }
    }
    // Runs before the placement keys are set, so a component field called position, rotation or
    // scale would be overwritten by them.
    for (auto& c : o.components()) c->describe(j);
    const Placement& p = o.placement();
    j["position"] = {p.position.x, p.position.y, p.position.z};
    j["rotation"] = {p.rotation.x, p.rotation.y, p.rotation.z};
    j["scale"] = {p.scale.x, p.scale.y, p.scale.z};
    Rect box;
    if (o.get<UIRect>() && ScreenSpace::screenBox(o, box))
        j["screenRect"] = {{"x", box.x0}, {"y", box.y0}, {"width", box.width()}, {"height", box.height()}};
    if (auto* b = o.get<RigidBody2D>()) {
        j["angularVelocity"] = b->angularVelocity();
        j["bodyRotation"] = b->rotation();
    }
    nlohmann::json kids = nlohmann::json::array();
    for (SceneObject* c : o.children()) kids.push_back(of(*c));
    j["children"] = kids;
    return j;
}

}  // namespace rz
