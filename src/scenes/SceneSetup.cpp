#include "scenes/SceneSetup.h"

#include "platform/Engine.h"

void registerScenes(rz::Engine& engine) {
    engine.registerScene(0, [](rz::Engine& e) { e.createObject("Showcase"); });
}
