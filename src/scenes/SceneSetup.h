// Registers the app's scenes with the engine by build index (0 wheel scene, 1 editor scene)
// and claims the names of the files the app writes in the data directory.
#pragma once

namespace rz {
class Engine;
}

void registerScenes(rz::Engine& engine);
