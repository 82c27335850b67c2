// A node of the scene hierarchy: name, tag, own active flag, parent and ordered children
// (sibling order is draw order and list order), local placement and components.
// Objects are created through Engine (createObject, copy) and removed at the end of the
// frame (remove); until then they stay found and stay their parent's children.
#pragma once
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Affine2.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Placement.h"

namespace rz {

class Engine;

class SceneObject {
public:
    SceneObject(Engine& engine, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    Engine& engine() const { return *engine_; }

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }

    bool activeSelf() const { return active_; }
    void setActive(bool on);
    bool shownInHierarchy() const { return shown_; }

    // Parent; nullptr for a top-level object of the scene.
    SceneObject* parent() const;
    void setParent(SceneObject* parent, bool keepWorldPlacement = true);
    const std::vector<SceneObject*>& children() const { return childView_; }
    std::size_t childCount() const { return children_.size(); }
    SceneObject* child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void moveToFirst() { setSiblingIndex(0); }
    void moveToLast();
    // First descendant (depth first, child order) with this name, shown or not.
    SceneObject* findDescendant(const std::string& name) const;

    // Local placement and the derived world values.
    const Placement& placement() const { return local_; }
    Placement& placement() { ++placementVersion_; return local_; }
    void setLocalPosition(Vec3 p) { placement().position = p; }
    void setLocalRotation(Vec3 r) { placement().rotation = r; }
    void setLocalScale(Vec3 s) { placement().scale = s; }
    Vec3 localPosition() const { return local_.position; }
    Vec3 localRotation() const { return local_.rotation; }
    Vec3 localScale() const { return local_.scale; }
    Affine2 localMatrix() const;
    Affine2 worldMatrix() const;
    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 p);
    float worldRotationZ() const;        // degrees, sum along the chain
    void setWorldRotationZ(float degrees);
    Vec2 worldScale() const;             // lossy for skewed chains; exact for the app's use
    unsigned long long placementVersion() const { return placementVersion_; }

    // Components.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* p = dynamic_cast<T*>(c.get())) return p;
        return nullptr;
    }
    template <class T>
    T* getInChildren() const {  // self first, then descendants depth first
        if (auto* p = get<T>()) return p;
        for (auto& ch : children_)
            if (auto* p = ch->getInChildren<T>()) return p;
        return nullptr;
    }
    template <class T>
    T* getInParents() const {
        for (const SceneObject* o = this; o; o = o->parent())
            if (auto* p = o->get<T>()) return p;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* p = dynamic_cast<T*>(c.get())) out.push_back(p);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Removal at the end of the frame (with all children).
    void remove();
    bool removalPending() const { return removalPending_; }
    bool inRemoval() const;  // this or a parent is pending removal

    void keepAcrossLoads();
    bool keptAcrossLoads() const { return keep_; }

private:
    friend class Engine;
    void attach(std::unique_ptr<Component> c);
    void refreshShown();
    std::unique_ptr<SceneObject> detachChild(SceneObject* child);
    // Lets go of every child marked `leaving_` in one pass (the others keep their order); the
    // caller owns them from then on.
    void releaseLeaving();
    void adoptChild(std::unique_ptr<SceneObject> child, int index = -1);

    Engine* engine_;
    std::string name_;
    std::string tag_;
    bool active_ = true;
    bool shown_ = false;
    bool removalPending_ = false;
    bool keep_ = false;
    bool leaving_ = false;          // being taken out of its parent with others (Engine::destroyObjects)
    bool childrenLeaving_ = false;  // some child is
    SceneObject* parent_ = nullptr;  // the engine's root for top-level objects
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<SceneObject*> childView_;
    Placement local_;
    unsigned long long placementVersion_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace rz
