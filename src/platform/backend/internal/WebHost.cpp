#include "platform/backend/internal/WebHost.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/backend/App.h"
#include "platform/backend/internal/AppOptions.h"
#include "platform/backend/internal/WebKeyboard.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/script/ScriptDriver.h"

namespace rz {

namespace {
// The one running app of the page: the browser calls back into it after main() returned.
struct WebApp {
    std::unique_ptr<Engine> engine;
    double lastMs = 0;
    int backFrames = 0;  // frames left until a back gesture's key goes up
    bool leaveTold = false;
    bool firstFrameTold = false;
};
WebApp* app = nullptr;

void frame() {
    Engine& engine = *app->engine;
    double now = emscripten_get_now();
    // a hidden tab or a stalled frame must not make the wheel jump
    engine.setFrameDuration(std::clamp((now - app->lastMs) / 1000.0, 1.0 / 1000.0, 0.1));
    app->lastMs = now;
    if (app->backFrames > 0 && --app->backFrames == 0) engine.input().queueKey(Key::Back, false);
    try {
        engine.runFrame();
    } catch (const std::exception& e) {
        // On the desktop an escaping exception ends the process with its message; the browser
        // would only show a number, so the message is written before the loop stops.
        std::fprintf(stderr, "razuvad: %s\n", e.what());
        emscripten_cancel_main_loop();
        throw;
    }
    // a page cannot end its process: quitting leaves the page, back to the one before it
    if (engine.quitRequested() && !app->leaveTold) {
        app->leaveTold = true;
        EM_ASM({ if (window.razuvad && window.razuvad.leave) window.razuvad.leave(); });
    }
    if (!app->firstFrameTold) {
        app->firstFrameTold = true;
        EM_ASM({ if (Module.onFirstFrame) Module.onFirstFrame(); });
    }
}
}  // namespace

int WebHost::run(const AppOptions& options, const SceneRegistrar& registerScenes) {
    app = new WebApp();
    app->engine = std::make_unique<Engine>(options.engine);
    Engine& engine = *app->engine;
    if (!App::attachDisplay(engine)) {
        // Nothing to draw with (no WebGL): the page says so, and nothing else starts.
        EM_ASM({ if (window.razuvad && window.razuvad.cannotDraw) window.razuvad.cannotDraw(); });
        return 1;
    }
    WebKeyboard::attach(engine);
    registerScenes(engine);
    engine.loadSceneNow(0);
    app->lastMs = emscripten_get_now();
    emscripten_set_main_loop(frame, 0, false);
    return 0;
}

}  // namespace rz

// The page's entry points (see tools/web/page/razuvad.js).
extern "C" {

// Runs one script-driver line; returns {"ok": bool, "message": text}, where the message is
// what the line printed (a dump's JSON) or why it failed.
EMSCRIPTEN_KEEPALIVE const char* razuvad_run(const char* line) {
    static std::string reply;
    nlohmann::json r;
    if (!rz::app) {
        r = {{"ok", false}, {"message", "the app has not started"}};
    } else {
        std::ostringstream out, err;
        rz::ScriptDriver driver(*rz::app->engine, out, err);
        std::string error;
        bool ok = driver.runLine(line, error);
        r = {{"ok", ok}, {"message", ok ? out.str() : error}};
    }
    reply = r.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return reply.c_str();
}

// The page wrote files that were to come later (the flag pictures, fetched after the first
// frame): pictures drawn as stand-ins for them are made from the files from the next frame
// on. Returns how many stand-ins were replaced.
EMSCRIPTEN_KEEPALIVE int razuvad_files_arrived() {
    if (!rz::app) return 0;
    return static_cast<int>(rz::app->engine->lateFilesArrived());
}

// The browser's back gesture: the back key goes down now and up two frames later, as a
// phone's back button would press it.
EMSCRIPTEN_KEEPALIVE void razuvad_back() {
    if (!rz::app) return;
    rz::app->engine->input().queueKey(rz::Key::Back, true);
    rz::app->backFrames = 2;
}

}  // extern "C"
