// The custom wheel's costs in the real wheel scene (headless, 540 x 960, software renderer):
//  - AddTextImageToWheel for saved wheels of 5, 24, 150 and 436 teams: the names and logos
//    copied from their templates, the catalogue lookups and the pie mesh (clearing the old
//    children and removing them at the end of a frame is not timed);
//  - one frame of the wheel scene in custom mode with 436 teams on the wheel, spun again as
//    soon as it rests (random-force mode, sounds on).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BenchData.h"
#include "BenchReport.h"
#include "platform/backend/App.h"
#include "platform/core/DebugLog.h"
#include "platform/core/Engine.h"
#include "platform/services/Files.h"
#include "platform/services/PreferencesStore.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/core/SceneObject.h"
#include "platform/script/ScriptDriver.h"
#include "scenes/SceneSetup.h"
#include "state/GameState.h"
#include "wheel/slots/ButtonSaveManage.h"
#include "wheel/custom/PieChartMeshContrller.h"

namespace {

using Clock = std::chrono::steady_clock;

// The wheel scene in custom mode, saved wheel 1 holding the first `teams` team numbers.
struct CustomWheelApp {
    rzbench::TempDir dir{"razuvad-wheel-bench"};
    std::unique_ptr<rz::Engine> engine;

    explicit CustomWheelApp(int teams) {
        engine = rzbench::startApp(dir.path(), teams, 1, 5);
        engine->runFrames(10);
    }
    ~CustomWheelApp() {
        engine.reset();
    }
};

void BM_AddTextImageToWheel(benchmark::State& state) {
    const int teams = static_cast<int>(state.range(0));
    CustomWheelApp app(teams);
    rz::PieChartMeshContrller* pie = rz::GameState::of(*app.engine).registered.pieChart;
    rz::ButtonSaveManage* manage = rz::GameState::of(*app.engine).registered.buttonSaveManage;
    if (!pie || !manage) {
        state.SkipWithError("the custom wheel is not in the scene");
        return;
    }
    const rz::SavedWheel wheel = rzbench::wheelOfFirst(teams);
    for (auto _ : state) {
        state.PauseTiming();
        manage->DeleteAllChild();
        manage->ResetRotationOfPie();
        app.engine->runFrame();  // the old names and logos go at the end of the frame
        state.ResumeTiming();
        pie->AddTextImageToWheel(wheel);
    }
    state.counters["objects"] = static_cast<double>(pie->object().childCount());
}
BENCHMARK(BM_AddTextImageToWheel)->Arg(5)->Arg(24)->Arg(150)->Arg(436)->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_CustomWheelFrameSpinning436(benchmark::State& state) {
    CustomWheelApp app(436);
    rz::SceneObject* wheel = app.engine->findByName("WheelControllerCustom");
    rz::RigidBody2D* body = wheel ? wheel->get<rz::RigidBody2D>() : nullptr;
    if (!body) {
        state.SkipWithError("the custom wheel is not shown");
        return;
    }
    std::vector<double> ms;
    int spins = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        if (body->angularVelocity() == 0.0f) {
            std::ostringstream out, err;
            if (rz::ScriptDriver(*app.engine, out, err).runText("tap SpinButtonCustom\n") != 0)
                state.SkipWithError(err.str().c_str());
            ++spins;
        } else {
            app.engine->runFrame();
        }
        const double d = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        state.SetIterationTime(d / 1e3);
        ms.push_back(d);
    }
    state.counters["p50_ms"] = rzbench::percentile(ms, 0.5);
    state.counters["p99_ms"] = rzbench::percentile(ms, 0.99);
    state.counters["spins"] = spins;
}
BENCHMARK(BM_CustomWheelFrameSpinning436)->UseManualTime()->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
