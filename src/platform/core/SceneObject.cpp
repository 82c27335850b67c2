/*
 * Keeps the object tree and derives world values from it. A parent owns its children in children_
 * and mirrors them as raw pointers in childView_, so both lists must change together and keep the
 * same order. Whether an object is shown is cached and pushed down the tree by refreshShown(),
 * while world position, rotation and scale are worked out on each call by walking up the parents.
 * Placement writes go through placement(), which raises the version number.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Engine.h"

namespace rz {

namespace {
constexpr float DegToRad = std::numbers::pi_v<float> / 180.0f;
}

Engine& Component::engine() const { return object_->engine(); }

SceneObject::SceneObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

SceneObject::~SceneObject() {
    // Children go first, while this object's components still exist.
    children_.clear();
    // Components go in reverse order of attachment, so dependants go before what they use.
    while (!components_.empty()) components_.pop_back();
}

SceneObject* SceneObject::parent() const {
    // The engine's root is reported as no parent, so the loops over parent() stop below it and its
    // placement never enters world values.
    if (!parent_ || parent_ == &engine_->root()) return nullptr;
    return parent_;
}

void SceneObject::attach(std::unique_ptr<Component> c) {
    // The owner is set and the component listed before onAttached(), so that hook can already
    // reach the engine and find the component through get().
    c->object_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    raw->onAttached();
    if (auto* b = dynamic_cast<Behaviour*>(raw)) {
        engine_->registerBehaviour(b);
        engine_->noteCreated(b);
    } else if (shown_) {
        raw->onShownChanged(true);
    }
}

void SceneObject::setActive(bool on) {
    if (active_ == on) return;
    active_ = on;
    refreshShown();
}

void SceneObject::refreshShown() {
    // Directly under the root only the own flag counts. A detached object has no parent and is not
    // shown.
    bool now = active_ && parent_ && (parent_ == &engine_->root() ? true : parent_->shown_);
    if (this == &engine_->root()) now = true;
    if (now != shown_) {
        // Stored before the components are told, so they read the new state from this object.
        shown_ = now;
        for (auto& c : components_) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get()))
                b->refreshShown(now);
            else
                c->onShownChanged(now);
        }
    }
    // The call is passed on even when nothing changed here. Each child compares with its own
    // cached flag, so components hear only of real changes.
    for (auto& ch : children_) ch->refreshShown();
}

std::unique_ptr<SceneObject> SceneObject::detachChild(SceneObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& p) { return p.get() == child; });
    if (it == children_.end()) return nullptr;
    // Ownership moves to the caller; dropping the result would destroy the whole subtree.
    std::unique_ptr<SceneObject> out = std::move(*it);
    // the view keeps the children's order: the same place in both
    childView_.erase(childView_.begin() + (it - children_.begin()));
    children_.erase(it);
    out->parent_ = nullptr;
    return out;
}

void SceneObject::releaseLeaving() {
    childrenLeaving_ = false;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i]->leaving_) {
            children_[i]->parent_ = nullptr;
            // Gives up ownership without destroying, so the caller must already hold the pointer.
            static_cast<void>(children_[i].release());
            continue;
        }
        // Closes the gaps in place. With A, B, C and B leaving, C moves from slot 2 to slot 1, and
        // the resize to 2 cuts off the emptied tail.
        if (kept != i) children_[kept] = std::move(children_[i]);
        childView_[kept] = childView_[i];
        ++kept;
    }
    children_.resize(kept);
    childView_.resize(kept);
}

void SceneObject::adoptChild(std::unique_ptr<SceneObject> child, int index) {
    child->parent_ = this;
    SceneObject* raw = child.get();
    // A negative or too large index appends.
    if (index < 0 || index > static_cast<int>(children_.size())) {
        children_.push_back(std::move(child));
        childView_.push_back(raw);
    } else {
        children_.insert(children_.begin() + index, std::move(child));
        childView_.insert(childView_.begin() + index, raw);
    }
}

void SceneObject::setParent(SceneObject* parent, bool keepWorldPlacement) {
    SceneObject* target = parent ? parent : &engine_->root();
    if (target == parent_) return;
    for (SceneObject* p = target; p; p = p->parent_)
        if (p == this) return;  // never under its own subtree
    // Read before the move, because these values depend on the old parent chain.
    Vec3 wp = worldPosition();
    float wr = worldRotationZ();
    Vec2 ws = worldScale();
    std::unique_ptr<SceneObject> self = parent_->detachChild(this);
    target->adoptChild(std::move(self));
    if (keepWorldPlacement) {
        setWorldPosition(wp);
        setWorldRotationZ(wr);
        // Divides out the new parent's scale: a world scale of 2 under a parent of 4 becomes 0.5
        // locally. A parent scale of 0 cannot be divided out, so the world number is used as it
        // is.
        Vec2 ps = parent_ == &engine_->root() ? Vec2{1, 1} : parent_->worldScale();
        placement().scale.x = ps.x != 0 ? ws.x / ps.x : ws.x;
        placement().scale.y = ps.y != 0 ? ws.y / ps.y : ws.y;
    }
    // The new parent may be shown when the old one was not, or the reverse.
    refreshShown();
}

int SceneObject::siblingIndex() const {
    if (!parent_) return 0;
    const auto& v = parent_->childView_;
    return static_cast<int>(std::find(v.begin(), v.end(), this) - v.begin());
}

void SceneObject::setSiblingIndex(int index) {
    if (!parent_) return;
    SceneObject* p = parent_;
    std::unique_ptr<SceneObject> self = p->detachChild(this);
    // Clamped after detaching, when the list no longer counts this object: of 4 siblings 3 remain,
    // so index 9 becomes 3, the last place.
    index = std::clamp(index, 0, static_cast<int>(p->children_.size()));
    p->adoptChild(std::move(self), index);
}

void SceneObject::moveToLast() {
    if (parent_) setSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

SceneObject* SceneObject::findDescendant(const std::string& name) const {
    for (auto& c : children_) {
        if (c->name_ == name) return c.get();
        if (auto* f = c->findDescendant(name)) return f;
    }
    return nullptr;
}

Affine2 SceneObject::localMatrix() const {
    float rz = local_.rotation.z * DegToRad;
    float cx = std::cos(local_.rotation.y * DegToRad);  // rotation about y foreshortens x
    float cy = std::cos(local_.rotation.x * DegToRad);  // rotation about x foreshortens y
    float sx = local_.scale.x * cx, sy = local_.scale.y * cy;
    float c = std::cos(rz), s = std::sin(rz);
    // Scale applies first, then the turn, then the shift. A turn of 60 degrees about y halves the
    // width, as its cosine is 0.5.
    return {c * sx, s * sx, -s * sy, c * sy, local_.position.x, local_.position.y};
}

Affine2 SceneObject::worldMatrix() const {
    Affine2 m = localMatrix();
    // Parents multiply from the left, so the innermost placement acts on a point first.
    for (const SceneObject* p = parent(); p; p = p->parent()) m = p->localMatrix() * m;
    return m;
}

Vec3 SceneObject::worldPosition() const {
    Affine2 m = worldMatrix();
    // Depth is a plain sum along the chain, untouched by scale or rotation.
    float z = local_.position.z;
    for (const SceneObject* p = parent(); p; p = p->parent()) z += p->local_.position.z;
    return {m.tx, m.ty, z};
}

void SceneObject::setWorldPosition(Vec3 p) {
    SceneObject* par = parent();
    if (!par) {
        placement().position = p;
        return;
    }
    // The parent's inverse matrix turns the world point into local x and y. Depth is a difference:
    // 5 wanted under a parent at 3 gives 2.
    Vec2 l = par->worldMatrix().inverse().apply({p.x, p.y});
    Vec3 pz = par->worldPosition();
    placement().position = {l.x, l.y, p.z - pz.z};
}

float SceneObject::worldRotationZ() const {
    float r = local_.rotation.z;
    for (const SceneObject* p = parent(); p; p = p->parent()) r += p->local_.rotation.z;
    return r;
}

void SceneObject::setWorldRotationZ(float degrees) {
    float parentRot = 0;
    for (const SceneObject* p = parent(); p; p = p->parent()) parentRot += p->local_.rotation.z;
    // With parents turned by 30 in total, a wanted 90 is stored as 60.
    placement().rotation.z = degrees - parentRot;
}

Vec2 SceneObject::worldScale() const {
    Affine2 m = worldMatrix();
    // Lengths of the matrix's two axis vectors, so foreshortening is included and the result is
    // never negative.
    return {std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d)};
}

void SceneObject::remove() {
    if (removalPending_) return;
    // Only this object is marked; descendants learn of it through inRemoval(), which looks up the
    // chain.
    removalPending_ = true;
    engine_->removalsPending_ = true;
}

bool SceneObject::inRemoval() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o->removalPending_) return true;
    return false;
}

void SceneObject::keepAcrossLoads() {
    // Only top-level objects survive a load; a kept child is lifted to the top first.
    if (parent()) setParent(nullptr, true);
    keep_ = true;
}

}  // namespace rz
