// Data the benchmarks run on: a fresh temporary data directory, saved wheels of the first
// n team numbers, and a data directory holding four full saved wheels (all 436 teams in
// each slot) written with the app's own writer; the app binary a program starts.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <cstdint>
#include <memory>

#include "platform/backend/App.h"
#include "platform/core/DebugLog.h"
#include "platform/core/Engine.h"
#include "platform/services/Files.h"
#include "platform/services/PreferencesStore.h"
#include "scenes/SceneSetup.h"
#include "state/GameState.h"
#include "state/SavedWheel.h"
#include "state/SavedWheelFile.h"

namespace rzbench {

constexpr int CatalogueTeams = 436;

class TempDir {
public:
    explicit TempDir(const std::string& prefix = "razuvad-bench") {
        std::string tmpl = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary directory");
        path_ = tmpl;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// The app binary a benchmark starts: $RAZUVAD_BINARY, else "razuvad" beside the program.
inline std::string appBinary() {
    if (const char* b = std::getenv("RAZUVAD_BINARY"); b && *b) return b;
    std::error_code ec;
    return (std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "razuvad").string();
}

// Team numbers 1 .. n in order, as texts.
inline rz::SavedWheel wheelOfFirst(int n) {
    rz::SavedWheel w;
    for (int i = 1; i <= n; ++i) w.Add(std::to_string((i - 1) % CatalogueTeams + 1));  // past 436: again from 1
    return w;
}

// Writes arr1.bin .. arr4.bin, each holding `teams` team numbers.
inline void writeSavedWheels(const std::string& dataDir, int teams = CatalogueTeams) {
    rz::Files files(dataDir);
    const rz::SavedWheel w = wheelOfFirst(teams);
    for (int slot = 1; slot <= 4; ++slot) {
        const auto r = rz::SavedWheelFile::BinarySerialize(files, w, rz::SavedWheelFile::fileNameOfSlot(slot));
        if (!r.ok) throw std::runtime_error("cannot write a saved wheel: " + r.error);
    }
}

// The app as the binary starts it, in-process: a new engine with its own game state, headless
// 540 x 960 display, both scenes, a data directory whose saved wheel 1 holds the first `teams`
// team numbers and whose sound is on, scene 0 loaded in `wheelMode` (0 default, 1 custom). No
// frame has run yet. One app at a time: destroy the engine before the next.
inline std::unique_ptr<rz::Engine> startApp(const std::string& dataDir, int teams, int wheelMode, std::uint32_t seed,
                                            const std::string& locale = {}) {
    rz::Files files(dataDir);
    rz::SavedWheelFile::BinarySerialize(files, wheelOfFirst(teams), rz::SavedWheelFile::fileNameOfSlot(1));
    rz::DebugLog log;
    log.setEcho(false);
    rz::PreferencesStore prefs(files, log);
    prefs.load();
    prefs.set("SoundState", 1);
    rz::EngineOptions o;
    o.headless = true;
    o.dataDir = dataDir;
    o.seed = seed;
    o.quietLog = true;
    o.ads = "none";
    o.locale = locale;
    o.width = 540;
    o.height = 960;
    auto engine = std::make_unique<rz::Engine>(o);
    rz::App::attachDisplay(*engine);
    registerScenes(*engine);
    rz::GameState::of(*engine).WheelModeScenes = wheelMode;
    engine->loadSceneNow(0);
    return engine;
}

}  // namespace rzbench
