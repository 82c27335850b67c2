#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/DisplayBackend.h"
#include "platform/core/GameContext.h"
#include "platform/core/SceneObject.h"

namespace rz {

void Engine::setGameContext(std::unique_ptr<GameContext> game) { game_ = std::move(game); }

void Engine::setDisplay(std::unique_ptr<DisplayBackend> display) { display_ = std::move(display); }

int Engine::screenWidth() const { return display_ ? display_->width() : options_.width; }
int Engine::screenHeight() const { return display_ ? display_->height() : options_.height; }

// ---- hierarchy ---------------------------------------------------------------------------

SceneObject& Engine::createObject(const std::string& name, SceneObject* parent) {
    SceneObject* p = parent ? parent : root_.get();
    auto obj = std::make_unique<SceneObject>(*this, name);
    SceneObject& ref = *obj;
    p->adoptChild(std::move(obj));
    ref.refreshShown();
    return ref;
}

SceneObject& Engine::copy(const ObjectTemplate& tmpl, SceneObject* parent, bool keepWorldPlacement) {
    SceneObject* made = nullptr;
    build([&] {
        SceneObject& o = createObject(tmpl.name, parent);
        if (tmpl.build) tmpl.build(o);
        if (keepWorldPlacement && parent) {
            Placement world = o.placement();
            o.placement().position = {0, 0, 0};
            o.placement().rotation = {world.rotation.x, world.rotation.y, 0};
            o.setWorldPosition(world.position);
            o.setWorldRotationZ(world.rotation.z);
            Vec2 ps = parent->worldScale();
            o.placement().scale = {ps.x != 0 ? world.scale.x / ps.x : world.scale.x,
                                   ps.y != 0 ? world.scale.y / ps.y : world.scale.y, world.scale.z};
        }
        made = &o;
    });
    return *made;
}

void Engine::build(const std::function<void()>& fn) {
    ++buildDepth_;
    fn();
    if (--buildDepth_ > 0) return;
    // Creation steps in creation order; objects made by these steps join the same pass.
    for (std::size_t i = 0; i < pendingCreate_.size(); ++i) {
        Behaviour* b = pendingCreate_[i];
        if (!b) continue;
        b->refreshShown(b->object().shownInHierarchy());
    }
    pendingCreate_.clear();
}

void Engine::noteCreated(Behaviour* b) {
    if (buildDepth_ > 0)
        pendingCreate_.push_back(b);
    else
        b->refreshShown(b->object().shownInHierarchy());
}

void Engine::registerBehaviour(Behaviour* b) {
    b->creationIndex_ = nextCreation_++;
    behaviours_.push_back(b);
}

void Engine::unregisterBehaviour(Behaviour* b) {
    for (auto& p : behaviours_)
        if (p == b) p = nullptr;
    for (auto& p : pendingCreate_)
        if (p == b) p = nullptr;
}

namespace {
SceneObject* findIn(const SceneObject& o, const std::function<bool(const SceneObject&)>& pred, bool shownOnly) {
    for (SceneObject* c : o.children()) {
        if (shownOnly && !c->shownInHierarchy()) continue;
        if (pred(*c)) return c;
        if (SceneObject* f = findIn(*c, pred, shownOnly)) return f;
    }
    return nullptr;
}
void collectIn(const SceneObject& o, const std::function<bool(const SceneObject&)>& pred, std::vector<SceneObject*>& out) {
    for (SceneObject* c : o.children()) {
        if (!c->shownInHierarchy()) continue;
        if (pred(*c)) out.push_back(c);
        collectIn(*c, pred, out);
    }
}
}  // namespace

SceneObject* Engine::findByName(const std::string& name) const {
    return findIn(*root_, [&](const SceneObject& o) { return o.name() == name; }, true);
}
SceneObject* Engine::findAnyByName(const std::string& name) const {
    return findIn(*root_, [&](const SceneObject& o) { return o.name() == name; }, false);
}
SceneObject* Engine::findByTag(const std::string& tag) const {
    return findIn(*root_, [&](const SceneObject& o) { return o.tag() == tag; }, true);
}
std::vector<SceneObject*> Engine::findAllByTag(const std::string& tag) const {
    std::vector<SceneObject*> out;
    collectIn(*root_, [&](const SceneObject& o) { return o.tag() == tag; }, out);
    return out;
}

// ---- pointer targets (their removal and the hit test: EngineFrame.cpp) -------------------

void Engine::addPointerTarget(PointerTarget* t) { pointerTargets_.push_back(t); }

// ---- scenes ------------------------------------------------------------------------------

void Engine::registerScene(int index, SceneBuilder builder) { scenes_[index] = std::move(builder); }

void Engine::loadScene(int index) { pendingScene_ = index; }

void Engine::clearScene() {
    std::vector<SceneObject*> doomed;
    for (SceneObject* c : root_->children())
        if (!c->keptAcrossLoads()) doomed.push_back(c);
    announceDestroy(doomed);
    destroyObjects(doomed);
}

void Engine::loadSceneNow(int index) {
    auto it = scenes_.find(index);
    if (it == scenes_.end()) {
        log_.write("no scene with build index " + std::to_string(index));
        return;
    }
    // Before the first scene reads or writes the data directory, and after the game has
    // claimed its file names: what killed processes left of them.
    if (!strayRemoved_) {
        strayRemoved_ = true;
        removeStrayTemporaries();
    }
    clearScene();
    currentScene_ = index;
    build([&] { it->second(*this); });
}

// ---- removal -----------------------------------------------------------------------------

void Engine::destroyObjects(const std::vector<SceneObject*>& doomed) {
    // Taken out of their parents first, one pass per parent (removing every child of a wheel
    // of 1000 is linear, not a search and two erases per child), then freed in the order given.
    // Each behaviour's destructor ends its routines and unregisters it; nothing runs while
    // the subtrees are freed, so no earlier pass over them is needed.
    std::vector<SceneObject*> parents;
    for (SceneObject* o : doomed) {
        o->leaving_ = true;
        if (!o->parent_->childrenLeaving_) {
            o->parent_->childrenLeaving_ = true;
            parents.push_back(o->parent_);
        }
    }
    for (SceneObject* p : parents) p->releaseLeaving();
    for (SceneObject* o : doomed) std::unique_ptr<SceneObject>{o}.reset();
}

void Engine::announceDestroy(const std::vector<SceneObject*>& going) {
    std::vector<Behaviour*> last;
    std::function<void(const SceneObject&)> collect = [&](const SceneObject& x) {
        for (Behaviour* b : x.getAll<Behaviour>())
            if (b->created_) last.push_back(b);
        for (const SceneObject* c : x.children()) collect(*c);
    };
    for (const SceneObject* o : going) collect(*o);
    std::sort(last.begin(), last.end(),
              [](const Behaviour* a, const Behaviour* b) { return a->creationIndex_ > b->creationIndex_; });
    for (Behaviour* b : last) b->onDestroy();
}

void Engine::processRemovals() {
    if (!removalsPending_) return;
    removalsPending_ = false;
    std::vector<SceneObject*> doomed;
    std::function<void(SceneObject*)> scan = [&](SceneObject* x) {
        for (SceneObject* c : x->children()) {
            if (c->removalPending_)
                doomed.push_back(c);
            else
                scan(c);
        }
    };
    scan(root_.get());
    announceDestroy(doomed);
    destroyObjects(doomed);
}

// ---- frame loop --------------------------------------------------------------------------

std::vector<std::size_t> Engine::startPending() {
    std::vector<std::size_t> started;  // their places in behaviours_
    if (!mayStart_) return started;
    mayStart_ = false;  // set again by any that becomes live from here on
    std::size_t n = behaviours_.size();  // behaviours made during this step start next frame
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (!b || b->started_ || !b->live_) continue;
        b->started_ = true;
        b->onFirstFrame();
        started.push_back(i);
    }
    return started;
}

void Engine::startShown() {
    // Those made or shown during this frame get their first-frame step and one each-frame
    // step before this frame's draw, so what appears is drawn set up.
    for (std::size_t i : startPending())
        if (Behaviour* b = behaviours_[i]; b && b->live_) b->onFrame();
}

void Engine::updateBehaviours() {
    std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (!b || !b->started_ || !b->live_) continue;
        b->onFrame();
    }
    // drop tombstones now and then
    if (behaviours_.size() > 64) {
        std::size_t gone = static_cast<std::size_t>(std::count(behaviours_.begin(), behaviours_.end(), nullptr));
        if (gone * 2 > behaviours_.size()) std::erase(behaviours_, nullptr);
    }
}

void Engine::runFrames(int n) {
    for (int i = 0; i < n && !quit_; ++i) runFrame();
}

void Engine::runSeconds(double s) {
    double end = clock_.time() + s;
    while (clock_.time() < end - 1e-7 && !quit_) runFrame();
}

bool Engine::runUntil(const std::function<bool()>& done, double maxSeconds) {
    double end = clock_.time() + maxSeconds;
    while (!done()) {
        if (clock_.time() >= end || quit_) return false;
        runFrame();
    }
    return true;
}

}  // namespace rz
