// Frame times of the real scenes, headless at 540 x 960 with the software renderer, one
// measured frame per benchmark iteration (the whole frame: input, physics, each-frame steps,
// routines, drawing, removals):
//  - the wheel scene in custom mode spinning for 5, 24, 150 and 436 teams on the wheel, tapped
//    again as soon as it rests (random-force mode, sounds on), and the default wheel likewise;
//    at 436 teams also with the name under the pointer hidden (its label neither updated nor
//    drawn), on its own and interleaved frame by frame with the shown one, so the report can
//    set the two medians side by side;
//  - the editor scene scrolled by dragging: the right panel with all 436 teams of a full
//    saved wheel, and the left list showing the 339 teams a search for "a" finds.
// Each case starts a fresh engine on its own data directory; the frames it takes to open
// the scene are not measured (the first of them is reported as first_frame_ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BenchData.h"
#include "BenchReport.h"
#include "editor/PanelRight.h"
#include "platform/backend/App.h"
#include "platform/core/Engine.h"
#include "platform/services/Files.h"
#include "platform/input/Input.h"
#include "platform/input/PointerTarget.h"
#include "platform/services/PreferencesStore.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/core/SceneObject.h"
#include "platform/script/ScriptDriver.h"
#include "scenes/SceneSetup.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int MeasuredFrames = 1200;  // 20 s of frames at 60 per second

// The app as the binary starts it, in-process: headless display, both scenes, a data
// directory with saved wheel 1 of `teams` teams and sounds switched on.
class App {
public:
    App(int teams, int wheelMode, int scene) {
        engine = rzbench::startApp(dir.path(), teams, wheelMode, 99, "en_US");
        const auto t0 = Clock::now();
        engine->runFrame();
        firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        if (scene != 0) script("scene " + std::to_string(scene) + "\n");
        engine->runFrames(30);
    }
    ~App() {
        engine.reset();
    }

    bool script(const std::string& text) {
        std::ostringstream out, err;
        const bool ok = rz::ScriptDriver(*engine, out, err).runText(text) == 0;
        if (!ok) error = err.str();
        return ok;
    }
    // Centre of a control in screen pixels.
    rz::Vec2 centreOf(const std::string& name) {
        rz::SceneObject* o = engine->findByName(name);
        rz::PointerTarget* t = o ? o->get<rz::PointerTarget>() : nullptr;
        return t ? t->screenCenter() : rz::Vec2{270, 480};
    }

    rzbench::TempDir dir{"razuvad-frames"};
    std::unique_ptr<rz::Engine> engine;
    double firstFrameMs = 0;
    std::string error;
};

// Runs `frame` once per iteration, timing each; reports the percentiles.
template <class Frame>
void measure(benchmark::State& state, App& app, Frame frame) {
    std::vector<double> ms;
    ms.reserve(MeasuredFrames);
    for (auto _ : state) {
        const auto t0 = Clock::now();
        frame();
        const double d = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        state.SetIterationTime(d / 1e3);
        ms.push_back(d);
    }
    state.counters["p50_ms"] = rzbench::percentile(ms, 0.5);
    state.counters["p99_ms"] = rzbench::percentile(ms, 0.99);
    state.counters["max_ms"] = rzbench::percentile(ms, 1.0);
    state.counters["first_frame_ms"] = app.firstFrameMs;
}

// A wheel spun again whenever it is at rest: a tap on its spin button is one frame.
void spinning(benchmark::State& state, int teams, int mode, const char* wheelName, const char* spinButton,
              bool pointerName = true) {
    App app(teams, mode, 0);
    if (!pointerName) {
        rz::SceneObject* label = app.engine->findByName("PointerName");
        if (!label) {
            state.SkipWithError("no name under the pointer to hide");
            return;
        }
        label->setActive(false);
        app.engine->runFrames(2);
    }
    rz::SceneObject* wheel = app.engine->findByName(wheelName);
    rz::RigidBody2D* body = wheel ? wheel->get<rz::RigidBody2D>() : nullptr;
    if (!body) {
        state.SkipWithError("the wheel is not shown");
        return;
    }
    int spins = 0;
    const std::string tap = std::string("tap ") + spinButton + "\n";
    measure(state, app, [&] {
        if (body->angularVelocity() == 0.0f) {
            if (!app.script(tap)) state.SkipWithError(app.error.c_str());
            ++spins;
        } else {
            app.engine->runFrame();
        }
    });
    state.counters["spins"] = spins;
}

void BM_WheelSceneCustomSpinning(benchmark::State& state) {
    spinning(state, static_cast<int>(state.range(0)), 1, "WheelControllerCustom", "SpinButtonCustom");
}
BENCHMARK(BM_WheelSceneCustomSpinning)
    ->ArgName("teams")->Arg(5)->Arg(24)->Arg(150)->Arg(436)
    ->UseManualTime()->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond);

// The same 436-team spin without the name under the pointer: what the label costs a frame.
void BM_WheelSceneCustomSpinningNoPointerName(benchmark::State& state) {
    spinning(state, static_cast<int>(state.range(0)), 1, "WheelControllerCustom", "SpinButtonCustom", false);
}
BENCHMARK(BM_WheelSceneCustomSpinningNoPointerName)
    ->ArgName("teams")->Arg(436)
    ->UseManualTime()->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond);

// Both at once, a frame of each in turn: two apps spin the same 436-team wheel with the same
// seed, one with the name under the pointer and one with it hidden, so a busy machine slows
// both alike and the ratio of their medians is what the label costs.
void BM_PointerNameCostInterleaved(benchmark::State& state) {
    App with(436, 1, 0), without(436, 1, 0);
    rz::SceneObject* label = without.engine->findByName("PointerName");
    rz::SceneObject* w1 = with.engine->findByName("WheelControllerCustom");
    rz::SceneObject* w2 = without.engine->findByName("WheelControllerCustom");
    if (!label || !w1 || !w2) {
        state.SkipWithError("the custom wheel or its pointer name is not shown");
        return;
    }
    label->setActive(false);
    without.engine->runFrames(2);
    rz::RigidBody2D* bodies[] = {w1->get<rz::RigidBody2D>(), w2->get<rz::RigidBody2D>()};
    App* apps[] = {&with, &without};
    std::vector<double> ms[2];
    for (auto _ : state) {
        double total = 0;
        for (int k = 0; k < 2; ++k) {
            const auto t0 = Clock::now();
            if (bodies[k]->angularVelocity() == 0.0f) {
                if (!apps[k]->script("tap SpinButtonCustom\n")) state.SkipWithError(apps[k]->error.c_str());
            } else {
                apps[k]->engine->runFrame();
            }
            const double d = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            ms[k].push_back(d);
            total += d;
        }
        state.SetIterationTime(total / 1e3);
    }
    const double a = rzbench::percentile(ms[0], 0.5), b = rzbench::percentile(ms[1], 0.5);
    state.counters["with_p50_ms"] = a;
    state.counters["without_p50_ms"] = b;
    state.counters["ratio"] = b > 0 ? a / b : 0;
}
BENCHMARK(BM_PointerNameCostInterleaved)->UseManualTime()->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond);

void BM_WheelSceneDefaultSpinning(benchmark::State& state) {
    spinning(state, 436, 0, "WheelControllerDefault", "SpinButtonDefault");
}
BENCHMARK(BM_WheelSceneDefaultSpinning)->UseManualTime()->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond);

// Drags a scroll view up and down by a finger's strokes: press, 12 frames of moves of
// 40 pixels, release (the list glides on), 18 frames to glide, then the other way.
void scrolling(benchmark::State& state, App& app, const std::string& view) {
    const rz::Vec2 c = app.centreOf(view);
    int frame = 0;
    rz::Vec2 finger = c;
    measure(state, app, [&] {
        const int phase = frame % 60;
        const float dir = (frame / 60) % 4 < 2 ? -1.0f : 1.0f;  // two strokes up, two down
        rz::Input& in = app.engine->input();
        if (phase == 0) {
            finger = {c.x, c.y - dir * 240.0f};
            in.queuePointer({rz::PointerEvent::Kind::Down, finger, 0});
        } else if (phase <= 12) {
            finger.y += dir * 40.0f;
            in.queuePointer({rz::PointerEvent::Kind::Move, finger, 0});
        } else if (phase == 13) {
            in.queuePointer({rz::PointerEvent::Kind::Up, finger, 0});
        }
        app.engine->runFrame();
        ++frame;
    });
}

void BM_EditorScrollPickedTeams(benchmark::State& state) {
    App app(436, 1, 1);
    if (!app.engine->findByName("Picked Arsenal") && !app.engine->findByName(rz::PanelRight::ObjectName)) {
        state.SkipWithError("the editor's right panel is not shown");
        return;
    }
    scrolling(state, app, "ScrollViewRight");
    rz::SceneObject* panel = app.engine->findByName(rz::PanelRight::ObjectName);
    state.counters["rows"] = panel ? static_cast<double>(panel->childCount()) : 0;
}
BENCHMARK(BM_EditorScrollPickedTeams)->UseManualTime()->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond);

void BM_EditorScrollSearchResults(benchmark::State& state) {
    App app(436, 1, 1);
    if (!app.script("type inputTeamName a\nframes 5\n")) {
        state.SkipWithError(app.error.c_str());
        return;
    }
    scrolling(state, app, "ScrollViewLeft");
    rz::SceneObject* panel = app.engine->findByName("panelLeft");
    state.counters["rows"] = panel ? static_cast<double>(panel->childCount()) : 0;
}
BENCHMARK(BM_EditorScrollSearchResults)->UseManualTime()->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return rzbench::runMain(argc, argv); }
