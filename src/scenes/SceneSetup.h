// Registers the app's scenes with the engine by build index (0 wheel scene, 1 editor scene).
#pragma once

namespace rz {
class Engine;
}

void registerScenes(rz::Engine& engine);
