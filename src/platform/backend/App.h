// The razuvad process: parses the command line, makes the engine and its display, registers
// the scenes, loads scene 0 and runs either the window's frame loop or a headless script.
#pragma once
#include <functional>

namespace rz {

class Engine;

class App {
public:
    using SceneRegistrar = std::function<void(Engine&)>;
    static int main(int argc, char** argv, const SceneRegistrar& registerScenes);
    // Makes the window or the off-screen display for the engine's options; false (the reason
    // written to stderr) when the window cannot be opened.
    static bool attachDisplay(Engine& engine);
};

}  // namespace rz
