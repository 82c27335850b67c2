#include "scenes/SceneSetup.h"

#include "platform/Engine.h"
#include "scenes/ShowcaseScene.h"

void registerScenes(rz::Engine& engine) { engine.registerScene(0, [](rz::Engine& e) { ShowcaseScene::build(e); }); }
