// The app's wheel scene in a headless engine, for tests and the fairness study, started on
// scene 0, with a game state of its own as a new process has it.
// Includes only the app's own headers, so code outside the test target can include it by a
// relative path.
#pragma once
#include <memory>

#include "platform/backend/App.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "scenes/WheelScene.h"
#include "shell/ScenesController.h"
#include "state/GameState.h"

namespace rztest {

// An engine of `o` on the real wheel scene (scene 0), opened in `wheelMode` (0 default wheel,
// 1 custom wheel) and run for its first frame. With `editorStandIn`, scene 1 is a stand-in
// for the editor that only offers the two ways back; with `drawn`, frames are drawn into an
// off-screen display whose pixels can be read.
inline std::unique_ptr<rz::Engine> startWheelScene(const rz::EngineOptions& o, int wheelMode,
                                                   bool editorStandIn = true, bool drawn = false) {
    auto engine = std::make_unique<rz::Engine>(o);
    if (drawn) rz::App::attachDisplay(*engine);
    engine->registerScene(0, buildWheelScene);
    if (editorStandIn)
        engine->registerScene(1, [](rz::Engine& e) { e.createObject("ScenesController").add<rz::ScenesController>(); });
    rz::GameState::of(*engine).WheelModeScenes = wheelMode;
    engine->loadSceneNow(0);
    engine->runFrame();
    return engine;
}

}  // namespace rztest
