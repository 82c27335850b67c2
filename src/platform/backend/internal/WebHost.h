// The browser backend (built only for WebAssembly): keeps the engine alive after main()
// returns, runs one engine frame per browser animation frame, and answers the page's
// JavaScript (the script driver's commands, the back gesture). The page (tools/web/page)
// owns the canvas, the IndexedDB data folder (stored file by file; Files::isStored asks it
// what is confirmed), which tab owns that folder, and the file transfers.
#pragma once
#include <functional>

namespace rz {

class Engine;
struct AppOptions;

class WebHost {
public:
    using SceneRegistrar = std::function<void(Engine&)>;
    // Starts the app and hands the frame loop to the browser; returns at once.
    static int run(const AppOptions& options, const SceneRegistrar& registerScenes);
};

}  // namespace rz
