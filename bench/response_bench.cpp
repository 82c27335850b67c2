// How long a user waits after a tap, in whole frames of the real scenes (headless, 540 x 960,
// software renderer, four saved wheels of `teams` teams each, sounds on, no adverts):
//  - first custom frame: from the frame of the tap on "Custom" (the app has shown the default
//    wheel so far) up to and including the first frame that draws the custom wheel with its
//    teams; once per fresh process, since a process paints each logo only once. The tap comes
//    0, 100 or 1000 ms after start-up's first 30 frames (`tap_ms`): at once, or after the work
//    the app does in the background has had that long;
//  - slot switch: the frame of a tap on buttonSave2 .. buttonSave4 and buttonSave1 in turn,
//    and the frames after it until the new wheel is drawn (up to 1000 entries: past 436 the
//    teams come round again);
//  - editor to custom wheel: the frames from the tap on ButtonCustomWheel in the editor to
//    the first frame of the wheel scene that draws the custom wheel, in a process that has
//    never shown it before (the tap a second after the editor opened).
// Each reports the wait (ms), how many frames it took, the slowest of the 60 frames after it
// (pictures that arrive later must not stall the wheel) and how many frames drew at all
// while the wheel then stood still for 2 s (a frame identical to the last one is not drawn).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BenchData.h"
#include "BenchReport.h"
#include "platform/backend/HeadlessDisplay.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/backend/Renderer.h"
#include "platform/input/Input.h"
#include "platform/input/PointerTarget.h"
#include "platform/script/ScriptDriver.h"
#include "state/GameState.h"
#include "wheel/custom/PieChartMeshContrller.h"
#include "wheel/slots/ButtonController.h"

namespace {

using Clock = std::chrono::steady_clock;


class App {
public:
    App(int teams, int wheelMode) {
        rzbench::writeSavedWheels(dir.path(), teams);
        engine = rzbench::startApp(dir.path(), teams, wheelMode, 11, "en_US");
        display = dynamic_cast<rz::HeadlessDisplay*>(engine->display());
    }
    ~App() {
        engine.reset();
    }
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    void script(const std::string& text) {
        std::ostringstream out, err;
        if (rz::ScriptDriver(*engine, out, err).runText(text) != 0) error = err.str();
    }
    // Frames drawn so far (a frame that draws nothing new is not counted).
    long long framesDrawn() const { return display ? display->renderer().framesDrawn() : 0; }
    // The custom wheel with its teams is on screen and was drawn in the last frame.
    bool customWheelDrawn(long long drawnBefore) const {
        rz::PieChartMeshContrller* pie = rz::GameState::of(*engine).registered.pieChart;
        return pie && pie->object().shownInHierarchy() && pie->object().childCount() > 0 &&
               framesDrawn() > drawnBefore;
    }

    rzbench::TempDir dir{"razuvad-response"};
    std::unique_ptr<rz::Engine> engine;
    rz::HeadlessDisplay* display = nullptr;
    std::string error;
};

struct Wait {
    double ms = 0;
    int frames = 0;
    bool ok = false;
};

// Runs the queued tap's frame and the frames after it until `done`, at most 120 frames.
template <class Done>
Wait timeFrames(App& app, Done done) {
    Wait w;
    const auto t0 = Clock::now();
    for (int i = 0; i < 120; ++i) {
        const long long before = app.framesDrawn();
        app.engine->runFrame();
        ++w.frames;
        if (done(before)) {
            w.ok = true;
            break;
        }
    }
    w.ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    return w;
}

// The slowest of the next `n` frames, and how many of them were drawn.
void after(App& app, int n, double& slowestMs, long long& drawn) {
    const long long before = app.framesDrawn();
    for (int i = 0; i < n; ++i) {
        const auto t0 = Clock::now();
        app.engine->runFrame();
        slowestMs = std::max(slowestMs, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    drawn = app.framesDrawn() - before;
}

// Queues a tap on a control: press and release reach it in the next frame's input step.
void queueTap(App& app, const std::string& name) {
    rz::SceneObject* o = app.engine->findByName(name);
    rz::PointerTarget* t = o ? o->getInChildren<rz::PointerTarget>() : nullptr;
    if (!t) {
        app.error = "no control " + name;
        return;
    }
    const rz::Vec2 c = t->screenCenter();
    app.engine->input().queuePointer({rz::PointerEvent::Kind::Down, c, 0});
    app.engine->input().queuePointer({rz::PointerEvent::Kind::Up, c, 0});
}

// The waits of one benchmark: each iteration's wait after the tap, then the slowest of the
// next 60 frames and how many of the 120 after those were drawn (0 when the wheel is at rest).
struct Waits {
    std::vector<double> ms, frames, slowest, idle;

    // Records one wait; false (the benchmark skipped with the reason) when it did not end.
    bool record(benchmark::State& state, App& app, const Wait& w, const char* notDrawn) {
        if (!w.ok || !app.error.empty()) {
            state.SkipWithError(app.error.empty() ? notDrawn : app.error.c_str());
            return false;
        }
        state.SetIterationTime(w.ms / 1e3);
        double slow = 0, ignored = 0;
        long long drawn = 0;
        after(app, 60, slow, drawn);
        after(app, 120, ignored, drawn);
        ms.push_back(w.ms);
        frames.push_back(w.frames);
        slowest.push_back(slow);
        idle.push_back(static_cast<double>(drawn));
        return true;
    }

    void report(benchmark::State& state) const {
        state.counters["wait_ms"] = rzbench::percentile(ms, 0.5);
        state.counters["wait_max_ms"] = rzbench::percentile(ms, 1.0);
        state.counters["frames"] = rzbench::percentile(frames, 0.5);
        state.counters["next60_max_ms"] = rzbench::percentile(slowest, 1.0);
        state.counters["drawn_at_rest"] = rzbench::percentile(idle, 1.0);
    }
};

// One fresh process per iteration, on the default wheel: `ready` brings it to the screen of the
// tap, the tap on `button` comes a second later, and the wait lasts until `done`.
template <class Ready, class Done>
void freshProcessWaits(benchmark::State& state, Ready ready, const std::string& button, Done done, int tapMs = 1000) {
    const int teams = static_cast<int>(state.range(0));
    Waits waits;
    for (auto _ : state) {
        App app(teams, 0);
        ready(app);
        std::this_thread::sleep_for(std::chrono::milliseconds(tapMs));
        queueTap(app, button);
        Wait w = timeFrames(app, [&](long long before) { return done(app, before); });
        if (!waits.record(state, app, w, "the custom wheel was not drawn")) return;
    }
    waits.report(state);
}

void BM_FirstCustomFrame(benchmark::State& state) {
    freshProcessWaits(
        state, [](App& app) { app.engine->runFrames(30); }, "CustomButtonScenes",
        [](App& app, long long before) { return app.customWheelDrawn(before); }, static_cast<int>(state.range(1)));
}
BENCHMARK(BM_FirstCustomFrame)
    ->ArgNames({"teams", "tap_ms"})->ArgsProduct({{5, 436}, {0, 100, 1000}})
    ->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_SlotSwitch(benchmark::State& state) {
    const int teams = static_cast<int>(state.range(0));
    App app(teams, 1);
    app.engine->runFrames(120);
    Waits waits;
    int slot = 1;
    for (auto _ : state) {
        slot = slot % 4 + 1;
        const std::string button = "buttonSave" + std::to_string(slot);
        queueTap(app, button);
        Wait w = timeFrames(app, [&](long long before) {
            return rz::GameState::of(*app.engine).buttonStateInManual == slot && app.customWheelDrawn(before);
        });
        if (!waits.record(state, app, w, "the slot's wheel was not drawn")) return;
    }
    waits.report(state);
}
BENCHMARK(BM_SlotSwitch)
    ->ArgName("teams")->Arg(5)->Arg(436)->Arg(1000)
    ->UseManualTime()->Iterations(12)->Unit(benchmark::kMillisecond);

void BM_EditorToCustomWheel(benchmark::State& state) {
    freshProcessWaits(
        state,
        [](App& app) {
            app.engine->runFrames(10);
            app.script("scene 1\nframes 30\n");
        },
        "ButtonCustomWheel",
        [](App& app, long long before) {
            return app.engine->currentScene() == 0 && app.customWheelDrawn(before);
        });
}
BENCHMARK(BM_EditorToCustomWheel)
    ->ArgName("teams")->Arg(5)->Arg(436)
    ->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return rzbench::runMain(argc, argv); }
