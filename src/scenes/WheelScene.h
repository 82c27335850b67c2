// The wheel scene (build index 0): both wheels, the wheel-screen controls, the settings
// and background popups, the rating prompt, the exit panel, the banner and the navigation.
#pragma once

namespace rz {
class Engine;
}

void buildWheelScene(rz::Engine& engine);
