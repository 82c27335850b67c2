// The parts of the Engine (declared in core/Engine.h) that drive its subsystems: making and
// ending them, the hit test of pointer targets, and the frame order. They stand on the engine's
// top floor, above every subsystem, so that core includes none of the floors built on it.
#include "platform/core/Engine.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>

#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/DisplayBackend.h"
#include "platform/core/GameContext.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/SpriteLibrary.h"
#include "platform/draw/TextureCache.h"
#include "platform/input/Input.h"
#include "platform/input/PointerTarget.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/Files.h"
#include "platform/services/PreferencesStore.h"
#include "platform/services/Services.h"
#include "platform/text/TextCase.h"
#include "platform/ui/Popup.h"

namespace rz {

namespace {
std::string defaultDataDir(const std::string& given) {
    if (!given.empty()) return given;
    char* p = SDL_GetPrefPath("razuvad", "razuvad");
    std::string out = p ? p : "./razuvad-data";
    SDL_free(p);
    return out;
}
std::uint32_t seedOf(const EngineOptions& o) {
    if (o.seed) return *o.seed;
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}
}  // namespace

Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      random_(seedOf(options_)),
      files_(std::make_unique<Files>(defaultDataDir(options_.dataDir))),
      prefs_(std::make_unique<PreferencesStore>(*files_, log_)),
      textCase_(std::make_unique<TextCase>(options_.locale)),
      sprites_(std::make_unique<SpriteLibrary>()),
      sounds_(std::make_unique<SoundLibrary>()),
      physics_(std::make_unique<PhysicsWorld>()),
      sound_(std::make_unique<SoundManager>(clock_, *sounds_,
                                            options_.sound && (!options_.headless || options_.soundWhenHeadless))),
      input_(std::make_unique<Input>()),
      services_(std::make_unique<Services>(options_.headless, log_, options_.openedLink)) {
    log_.setEcho(!options_.quietLog);
    root_ = std::make_unique<SceneObject>(*this, "<root>");
    root_->shown_ = true;
    // Popups are the UI's: a popup that is open makes the keys modal, and the back key closes
    // the topmost one that it closes.
    input_->setModalBlocker({[this] { return Popup::topmost(*this, false) != nullptr; },
                             [this] {
                                 Popup* p = Popup::topmost(*this, true);
                                 if (p) p->close();
                                 return p != nullptr;
                             }});
    prefs_->load();
}

std::size_t Engine::lateFilesArrived() {
    TextureCache* textures = display_ ? display_->textures() : nullptr;
    const std::size_t came = textures ? textures->lateFilesArrived() : 0;
    if (came) requestRedraw();
    return came;
}

void Engine::removeStrayTemporaries() {
    if (int stray = files_->removeStrayTemporaries())
        log_.write("files: removed " + std::to_string(stray) + " stray temporary file" + (stray == 1 ? "" : "s") +
                   " in " + files_->dataDirectory());
}

Engine::~Engine() {
    announceDestroy(root_->children());
    routines_.clear();
    prefs_->flush();  // the app quits: a preference change not yet in its file gets a last try
    // Objects go first (their components unregister from the subsystems), then the display.
    root_.reset();
    game_.reset();  // after the objects: behaviours may hold references into it to the end
    display_.reset();
}

void Engine::removePointerTarget(PointerTarget* t) {
    // Found from the front: a scene's objects go in the order they were made.
    auto it = std::find(pointerTargets_.begin(), pointerTargets_.end(), t);
    if (it != pointerTargets_.end()) pointerTargets_.erase(it);
    input_->forget(t);
}

namespace {
// Child indices from the root down to `o`: depth-first order is the order of these paths
// (an object before its children). Objects at the top have no parent but are the root's children.
std::vector<std::size_t> pathOf(const SceneObject& o, const SceneObject& root) {
    std::vector<std::size_t> path;
    for (const SceneObject* c = &o; c && c != &root; c = c->parent()) {
        const auto& siblings = c->parent() ? c->parent()->children() : root.children();
        path.push_back(static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), c) - siblings.begin()));
    }
    std::reverse(path.begin(), path.end());
    return path;
}

// The target's index among its object's components.
std::size_t componentIndex(const PointerTarget& t) {
    const auto& comps = t.object().components();
    const auto at = std::find_if(comps.begin(), comps.end(), [&t](const auto& c) { return c.get() == &t; });
    return static_cast<std::size_t>(at - comps.begin());
}

// Whether `a` comes after `b` in depth-first order, on one object after it among the components.
bool drawnAfter(const PointerTarget& a, const PointerTarget& b, const SceneObject& root) {
    if (&a.object() == &b.object()) return componentIndex(a) > componentIndex(b);
    return pathOf(a.object(), root) > pathOf(b.object(), root);
}
}  // namespace

PointerTarget* Engine::hitTest(float x, float y) const {
    // A higher layer wins; among equal layers the one later in depth-first order is drawn later,
    // so on top. Only targets under the point whose layers tie are placed in the hierarchy.
    PointerTarget* best = nullptr;
    int bestLayer = 0;
    for (PointerTarget* t : pointerTargets_) {
        const int layer = t->layer();
        if (best && layer < bestLayer) continue;
        if (!t->object().shownInHierarchy() || !t->containsScreenPoint({x, y})) continue;
        if (!best || layer > bestLayer || drawnAfter(*t, *best, *root_)) {
            best = t;
            bestLayer = layer;
        }
    }
    return best;
}

// ---- frame loop --------------------------------------------------------------------------

void Engine::runFrame() {
    clock_.beginFrame(frameDuration_ > 0 ? frameDuration_ : options_.dt);
    if (display_) display_->pollEvents(*this);
    startPending();
    if (input_->hasQueued()) redrawRequested_ = true;
    input_->dispatch(*this);
    if (display_ && input_->keyDown(Key::F11)) display_->setFullscreen(!display_->fullscreen());
    physics_->advance(clock_.deltaTime());
    updateBehaviours();
    prefs_->flush();
    routines_.resumeFrame(clock_.time(), clock_.frame());
    startShown();
    if (display_ && pendingScene_ >= 0) {
        // The scene is replaced at the end of this frame: its last picture is not drawn, the
        // next frame shows the new one.
        lastFrameDrawn_ = false;
        ++framesSinceDrawn_;
    } else if (display_) {
        bool must = redrawRequested_ || routines_.resumes() != routineResumesSeen_ || physics_->anyMoving();
        redrawRequested_ = false;
        routineResumesSeen_ = routines_.resumes();
        lastFrameDrawn_ = display_->draw(*this, must);
        framesSinceDrawn_ = lastFrameDrawn_ ? 0 : framesSinceDrawn_ + 1;
    }
    sounds_->startMaking();  // clips to be made in the background, after the frame is drawn
    routines_.resumeEndOfFrame(clock_.time(), clock_.frame());
    processRemovals();
    if (pendingScene_ >= 0) {
        int s = pendingScene_;
        pendingScene_ = -1;
        loadSceneNow(s);
    }
}

}  // namespace rz
