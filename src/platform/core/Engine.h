// The engine context: one object that owns the platform's state (hierarchy, scenes, clock,
// random source, files, preferences, physics, sound, input, routines, services and the
// display) and runs the frame loop. Scenes and behaviours reach it through their object.
//
// Frame order (runFrame), the one place it is fixed:
//   1. clock: the frame begins (app clock advances by the previous frame's duration)
//   2. display events (window, keys, pointer) are collected into Input
//   3. first-frame steps of behaviours that have not had one, in creation order
//   4. input: keys (the back key closes the topmost popup, bound keys press their controls,
//      F11 toggles full screen), then queued pointer events reach controls (a tap: press,
//      release, click)
//   5. physics: fixed steps of 0.02 s for the time accumulated; trigger contacts buffered
//      in a step are delivered after it
//   6. each-frame steps of shown, enabled behaviours, in creation order; then a preferences
//      file whose last write failed is written again (and once more at shutdown)
//   7. timed routines whose wait is over (seconds, next frame, until), then behaviours made or
//      shown during this frame (steps 3 to 7) have their first-frame step and one each-frame
//      step, so what appears is drawn set up (from the next frame on, step 6 as for all)
//   8. draw, only when the picture changed (see "Drawing only what changed" below), and not
//      when a scene load is pending (the scene on its way out is not drawn); then sound clips
//      added to be made in the background are started
//   9. end-of-frame routines
//  10. removals requested during the frame (objects and their children)
//  11. a pending scene load
// Whatever goes (removals, the old scene on a load, everything at shutdown) first has the
// onDestroy step of its behaviours run, later-created first, then is freed.
// Hierarchy changes during a step take effect at once, except removal (step 10). Objects
// waiting for removal are still found and still children, but are no longer drawn.
//
// Drawing only what changed: step 8 draws and presents a frame only when it would differ
// from the last one shown, so an app at rest costs almost nothing. A frame is drawn when
//  - its signature changed: any shown drawable's placement on screen, tint, size or version
//    (sprite, text, colours, mesh; setters of drawables bump it), a shown flag, an object
//    added or removed, the screen size, a picture that arrived from the texture cache;
//  - or there is a reason to draw this frame: input arrived, a shown rigid body is moving,
//    a timed routine ran (started or resumed), a drawable is animating (Drawable::animating,
//    e.g. a blinking caret), a cached group still needs its smooth copy, or someone called
//    requestRedraw() during the frame.
// An animation that moves or tints objects is seen by the signature by itself. One whose
// picture changes in some other way (time alone, pixels painted by hand) keeps frames coming
// by running as a routine, by a drawable that answers animating() while it plays, or by a
// behaviour calling engine().requestRedraw() in each frame it plays.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/DebugLog.h"
#include "platform/core/EngineOptions.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/core/Random.h"
#include "platform/core/RoutineScheduler.h"

namespace rz {

// The subsystems are only named here: a file that uses one includes its header. Making them,
// the frame order (runFrame) and the hit test, which drive them, are defined on the engine's
// top floor (platform/backend/EngineFrame.cpp), so nothing in core includes a floor above it.
class SceneObject;
class Behaviour;
class Files;
class PreferencesStore;
class TextCase;
class SpriteLibrary;
class SoundLibrary;
class PhysicsWorld;
class SoundManager;
class Input;
class Services;
class DisplayBackend;
class PointerTarget;
class Camera;
class GameContext;

class Engine {
public:
    using SceneBuilder = std::function<void(Engine&)>;

    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const EngineOptions& options() const { return options_; }
    bool headless() const { return options_.headless; }

    // Hierarchy.
    SceneObject& createObject(const std::string& name, SceneObject* parent = nullptr);
    // Builds a new object from a template under `parent`. With keepWorldPlacement the
    // template's placement is taken as world placement, else as local placement.
    SceneObject& copy(const ObjectTemplate& tmpl, SceneObject* parent = nullptr, bool keepWorldPlacement = false);
    SceneObject* findByName(const std::string& name) const;  // shown objects only
    SceneObject* findByTag(const std::string& tag) const;    // shown objects only
    std::vector<SceneObject*> findAllByTag(const std::string& tag) const;
    SceneObject* findAnyByName(const std::string& name) const;  // shown or hidden
    SceneObject& root() { return *root_; }
    // Defers creation steps (onCreate/onEnabled) of objects made inside `fn` until it returns,
    // so builders can set fields before the behaviours see them.
    void build(const std::function<void()>& fn);

    // Scenes by build index.
    void registerScene(int index, SceneBuilder builder);
    void loadScene(int index);     // at the end of the current frame
    void loadSceneNow(int index);  // between frames (start-up, tests)
    int currentScene() const { return currentScene_; }
    bool sceneLoadPending() const { return pendingScene_ >= 0; }

    // Frames.
    void runFrame();
    // Duration of the frames that follow (the window measures real time; headless keeps --dt).
    void setFrameDuration(double dt) { frameDuration_ = dt; }
    void runFrames(int n);
    void runSeconds(double s);
    bool runUntil(const std::function<bool()>& done, double maxSeconds);

    // Subsystems.
    Clock& clock() { return clock_; }
    Random& random() { return random_; }
    DebugLog& log() { return log_; }
    Files& files() { return *files_; }
    PreferencesStore& prefs() { return *prefs_; }
    const TextCase& textCase() const { return *textCase_; }
    SpriteLibrary& sprites() { return *sprites_; }
    SoundLibrary& sounds() { return *sounds_; }
    RoutineScheduler& routines() { return routines_; }
    PhysicsWorld& physics() { return *physics_; }
    SoundManager& sound() { return *sound_; }
    Input& input() { return *input_; }
    Services& services() { return *services_; }
    DisplayBackend* display() { return display_.get(); }
    void setDisplay(std::unique_ptr<DisplayBackend> display);
    // Screen size in pixels: the display's, or the options' size without a display.
    int screenWidth() const;
    int screenHeight() const;
    // The camera that shows the world (the first one attached; set by Camera).
    Camera* mainCamera() const { return mainCamera_; }
    void setMainCamera(Camera* camera) { mainCamera_ = camera; }

    // Pointer targets register themselves so input can hit-test them.
    void addPointerTarget(PointerTarget* t);
    void removePointerTarget(PointerTarget* t);
    const std::vector<PointerTarget*>& pointerTargets() const { return pointerTargets_; }
    // Topmost shown, accepting target under a screen point: later in the hierarchy's
    // depth-first order (later drawn) wins, a higher layer wins first.
    PointerTarget* hitTest(float x, float y) const;

    // Asks for this frame (or the next, when called after step 8) to be drawn even if its
    // signature is unchanged.
    void requestRedraw() { redrawRequested_ = true; }
    // Files registered to come later (SpriteLibrary::addLateFile) may be there now: those that
    // are replace their stand-ins from the next frame on. Returns how many came (0 without a
    // display).
    std::size_t lateFilesArrived();
    // Whether the last frame was drawn, and how many frames in a row were not.
    bool lastFrameDrawn() const { return lastFrameDrawn_; }
    int framesSinceDrawn() const { return framesSinceDrawn_; }

    // The game's own state (see GameContext.h): set once by the game, before any behaviour
    // holds on to it (the objects' references into it would not survive a second one); freed
    // after the scene's objects. nullptr until set.
    GameContext* gameContext() const { return game_.get(); }
    void setGameContext(std::unique_ptr<GameContext> game);

    bool quitRequested() const { return quit_; }
    void requestQuit() { quit_ = true; }

private:
    friend class SceneObject;
    friend class Behaviour;
    void registerBehaviour(Behaviour* b);
    void unregisterBehaviour(Behaviour* b);
    void noteCreated(Behaviour* b);  // onCreate/onEnabled now or at the end of a build
    void processRemovals();
    void destroyObjects(const std::vector<SceneObject*>& doomed);
    // onDestroy of the behaviours of these subtrees that had their creation step.
    void announceDestroy(const std::vector<SceneObject*>& going);
    std::vector<std::size_t> startPending();  // the places of those started
    void startShown();
    void updateBehaviours();
    void clearScene();
    void removeStrayTemporaries();

    EngineOptions options_;
    Clock clock_;
    Random random_;
    DebugLog log_;
    std::unique_ptr<Files> files_;
    std::unique_ptr<PreferencesStore> prefs_;
    std::unique_ptr<TextCase> textCase_;
    std::unique_ptr<SpriteLibrary> sprites_;
    std::unique_ptr<SoundLibrary> sounds_;  // before sound_: the player's chunks go before the samples they read
    RoutineScheduler routines_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<SoundManager> sound_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<DisplayBackend> display_;
    std::unique_ptr<SceneObject> root_;
    std::unique_ptr<GameContext> game_;
    Camera* mainCamera_ = nullptr;

    std::vector<Behaviour*> behaviours_;  // creation order; nullptr where removed
    std::uint64_t nextCreation_ = 1;
    int buildDepth_ = 0;
    bool mayStart_ = false;  // a behaviour became live before its first-frame step since the last look
    std::vector<Behaviour*> pendingCreate_;
    std::vector<PointerTarget*> pointerTargets_;
    std::map<int, SceneBuilder> scenes_;
    int currentScene_ = -1;
    int pendingScene_ = -1;
    bool removalsPending_ = false;
    bool strayRemoved_ = false;  // the data directory's stray temporaries, before the first scene
    bool quit_ = false;
    bool redrawRequested_ = false;
    bool lastFrameDrawn_ = false;
    int framesSinceDrawn_ = 0;
    std::uint64_t routineResumesSeen_ = 0;
    double frameDuration_ = 0;  // 0: options_.dt
};

}  // namespace rz
