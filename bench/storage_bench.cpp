// Saved wheels on disk and in memory: writing and reading one slot's file ("arr1.bin") the
// way fight mode and the editor save it and the start-up load reads it, the byte form alone
// (encode, decode), and the start-up load of four full saved wheels and the settings.
#include <benchmark/benchmark.h>

#include "BenchData.h"
#include "BenchReport.h"
#include "platform/core/DebugLog.h"
#include "platform/services/Files.h"
#include "platform/services/PreferencesStore.h"
#include "state/GameState.h"
#include "state/SavedWheelCodec.h"
#include "state/SavedWheelFile.h"

namespace {

void teamCounts(benchmark::internal::Benchmark* b) {
    for (int n : {5, 24, 150, 436}) b->Arg(n);
}

// The whole write: encode, write a temporary file, flush it to the disk, rename it over the
// old one and flush the directory (the file layer's atomic replace).
void BM_SavedWheelWrite(benchmark::State& state) {
    rzbench::TempDir dir;
    rz::Files files(dir.path());
    const rz::SavedWheel w = rzbench::wheelOfFirst(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto r = rz::SavedWheelFile::BinarySerialize(files, w, "arr1.bin");
        if (!r.ok) state.SkipWithError(r.error.c_str());
    }
    state.counters["file_bytes"] = static_cast<double>(rz::SavedWheelCodec::encode(w).size());
}
BENCHMARK(BM_SavedWheelWrite)->Apply(teamCounts)->Unit(benchmark::kMicrosecond);

void BM_SavedWheelRead(benchmark::State& state) {
    rzbench::TempDir dir;
    rz::Files files(dir.path());
    const rz::SavedWheel w = rzbench::wheelOfFirst(static_cast<int>(state.range(0)));
    rz::SavedWheelFile::BinarySerialize(files, w, "arr1.bin");
    for (auto _ : state) {
        auto r = rz::SavedWheelFile::BinaryDeserialize(files, "arr1.bin");
        if (!r.ok || r.wheel.size() != w.size()) state.SkipWithError("the saved wheel did not read back");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_SavedWheelRead)->Apply(teamCounts)->Unit(benchmark::kMicrosecond);

void BM_SavedWheelEncode(benchmark::State& state) {
    const rz::SavedWheel w = rzbench::wheelOfFirst(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(rz::SavedWheelCodec::encode(w));
}
BENCHMARK(BM_SavedWheelEncode)->Apply(teamCounts)->Unit(benchmark::kMicrosecond);

void BM_SavedWheelDecode(benchmark::State& state) {
    const auto bytes = rz::SavedWheelCodec::encode(rzbench::wheelOfFirst(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        auto d = rz::SavedWheelCodec::decode(bytes);
        if (!d.ok) state.SkipWithError(d.error.c_str());
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_SavedWheelDecode)->Apply(teamCounts)->Unit(benchmark::kMicrosecond);

// The game state's start-up load: four files of 436 teams each and the three settings.
void BM_StartUpLoadFourFullWheels(benchmark::State& state) {
    rzbench::TempDir dir;
    rzbench::writeSavedWheels(dir.path());
    rz::Files files(dir.path());
    rz::DebugLog log;
    log.setEcho(false);
    rz::PreferencesStore prefs(files, log);
    rz::GameState game(files, log);
    for (auto _ : state) {
        game.StartUpLoad(prefs);
        if (game.arr4.size() != rzbench::CatalogueTeams) state.SkipWithError("a saved wheel did not load");
    }
}
BENCHMARK(BM_StartUpLoadFourFullWheels)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return rzbench::runMain(argc, argv); }
