// Start-up options of the engine, filled from the command line (see AppOptions) or by tests.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace rz {

struct EngineOptions {
    bool headless = true;
    std::string dataDir;               // empty: the per-user app data folder
    std::optional<std::uint32_t> seed; // empty: seeded from the system clock
    int width = 540;
    int height = 960;
    double dt = 1.0 / 60.0;            // fixed frame duration of headless runs
    std::string ads = "house";         // house | none | fail
    bool authoring = false;            // "runs inside the authoring tool"
    std::string locale;                // empty: from LC_ALL / LC_MESSAGES / LANG
    bool quietLog = false;             // do not echo the debug log to stderr
    bool sound = true;                 // open an audio device (not in headless runs, unless:)
    bool soundWhenHeadless = false;    // tests: a device in a headless run too (SDL's disk driver)
    bool reducedMotion = false;        // the user asked for less motion (no bursts, no pulsing)
    bool canQuit = true;               // false: the host has nothing to quit to (a browser tab
                                       // opened on the app), so no Quit is offered
    std::string openedLink;            // the link the app is opened with (--link), see Services
};

}  // namespace rz
