#include "scenes/SceneSetup.h"

#include "platform/core/Engine.h"
#include "scenes/EditorScene.h"
#include "scenes/WheelScene.h"

void registerScenes(rz::Engine& engine) {
    engine.registerScene(0, buildWheelScene);
    engine.registerScene(1, buildEditorScene);
}
