// The editor's team search over the whole catalogue (22 lists, 436 teams): the matching
// alone (lower-casing every name under the user's locale, substring test), for a one-letter
// text that finds most teams, a word, and a text that finds none. The rebuild of the list's
// buttons for the found teams is measured with the editor scene's frames.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "BenchReport.h"
#include "catalogue/Catalogue.h"
#include "catalogue/ListTeamController.h"
#include "editor/TeamSearch.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/text/TextCase.h"

namespace {

const rz::Catalogue& catalogue() {
    const auto& loaded = rz::Catalogue::standard();
    if (!loaded.ok) throw std::runtime_error("the catalogue did not load: " + loaded.error);
    return *loaded.catalogue;
}

void search(benchmark::State& state, const char* text, const char* locale) {
    rz::EngineOptions o;
    o.headless = true;
    o.quietLog = true;
    o.sound = false;
    o.dataDir = "/nonexistent-razuvad-bench";
    rz::Engine engine(o);
    auto& holder = engine.createObject(rz::ListTeamController::ObjectName);
    auto& lists = holder.add<rz::ListTeamController>();
    lists.fillFrom(catalogue());
    const rz::TextCase textCase(locale);
    std::size_t found = 0;
    for (auto _ : state) {
        auto teams = rz::TeamSearch::Find(lists, textCase, text);
        found = teams.size();
        benchmark::DoNotOptimize(teams);
    }
    state.counters["teams_found"] = static_cast<double>(found);
}

BENCHMARK_CAPTURE(search, letter_a, "a", "en_US")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(search, word_united, "United", "en_US")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(search, nothing_found, "zzzz", "en_US")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(search, letter_i_turkish, "I", "tr_TR")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return rzbench::runMain(argc, argv); }
