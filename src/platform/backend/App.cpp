#include "platform/backend/App.h"

#include <SDL.h>

#include <chrono>
#include <iostream>
#include <thread>
#include <algorithm>

#include "platform/backend/internal/AppOptions.h"
#include "platform/core/DisplayBackend.h"
#include "platform/core/Engine.h"
#include "platform/backend/HeadlessDisplay.h"
#include "platform/input/Input.h"
#include "platform/script/ScriptDriver.h"
#include "platform/draw/ShapePainter.h"
#include "platform/backend/internal/WindowDisplay.h"
#ifdef __EMSCRIPTEN__
#include "platform/backend/internal/WebHost.h"
#endif

namespace rz {

bool App::attachDisplay(Engine& engine) {
    ShapePainter::registerDefaults(engine.sprites());
    const EngineOptions& o = engine.options();
    if (engine.headless()) {
        engine.setDisplay(std::make_unique<HeadlessDisplay>(engine.sprites(), o.width, o.height));
        return true;
    }
    std::string error;
    std::unique_ptr<WindowDisplay> window = WindowDisplay::open(engine.sprites(), o.width, o.height, error);
    if (!window) {
        std::cerr << "razuvad: " << error << "\n";
        engine.requestQuit();
        return false;
    }
    engine.setDisplay(std::move(window));
    // SDL's text input: composed text arrives as text events (the browser replaces it)
    engine.input().setTextEntry([](bool open, const std::string&) {
        if (open)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    });
    return true;
}

int App::main(int argc, char** argv, const SceneRegistrar& registerScenes) {
    AppOptions opts;
    opts.engine.headless = false;
    std::string error;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!AppOptions::parse(args, opts, error)) {
        std::cerr << "razuvad: " << error << "\n" << AppOptions::usage();
        return 2;
    }
    if (opts.help) {
        std::cout << AppOptions::usage();
        return 0;
    }
    if (opts.engine.headless) {
        // Headless runs never touch a display or an audio device, whatever the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
#ifdef __EMSCRIPTEN__
    if (opts.script.empty() && !opts.engine.headless) return WebHost::run(opts, registerScenes);
#endif
    if (!opts.engine.headless) {
        if (const std::string missing = WindowDisplay::missingDisplay(); !missing.empty()) {
            std::cerr << "razuvad: " << missing << "\n";
            return 2;
        }
    }
    Engine engine(opts.engine);
    if (!attachDisplay(engine)) return 1;
    registerScenes(engine);
    engine.loadSceneNow(0);

    if (!opts.script.empty()) {
        ScriptDriver driver(engine, std::cout, std::cerr);
        return driver.runFile(opts.script);
    }
    if (opts.engine.headless) {
        std::cerr << "razuvad: --headless needs --script FILE\n";
        return 2;
    }
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    while (!engine.quitRequested()) {
        auto now = clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        // a stalled frame (window dragged, debugger) must not make the wheel jump
        engine.setFrameDuration(std::clamp(dt, 1.0 / 1000.0, 0.1));
        engine.runFrame();
        if (!engine.display()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        } else if (!engine.lastFrameDrawn()) {
            // Nothing was presented, so no vsync paced this frame: wait for the next frame's
            // time, or less when an event comes. After a second at rest the logic slows to 20
            // frames a second; any input wakes it at once.
            auto frame = std::chrono::microseconds(engine.framesSinceDrawn() > 60 ? 50000 : 16667);
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(now + frame - clock::now()).count();
            if (left > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(left));
        }
    }
    return 0;
}

}  // namespace rz
