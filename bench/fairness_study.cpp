// The fairness study: how evenly the wheels pick their winners under random-force spins
// (50 to 220), for the custom wheel at n = 2 to 24 slices and the default wheel's 21 rows,
// for each wheel's settings before and after the whole-turn design. Two ways of spinning:
// from rotation 0 each time (the state after every fight-mode removal) and from the rest
// position of the previous spin, the latter both with the body as it is and with its angle
// wrapped after each spin. Writes the chi-square figures to the report section; the Google
// Benchmark case times one spin to rest.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <future>
#include <numbers>
#include <string>
#include <vector>

#include "../tests/fairness/ChiSquare.h"
#include "../tests/fairness/SpinRig.h"
#include "BenchReport.h"
#include "platform/PhysicsWorld.h"
#include "platform/Random.h"
#include "wheel/DefaultWheelTable.h"

namespace {

constexpr int Spins = 20000;
constexpr float MinForce = 50.0f;
constexpr float MaxForce = 220.0f;
constexpr float MeterTopForce = 503.0f;  // the force meter's highest value
constexpr double Alpha = 0.001;
constexpr double TwoPi = 2 * std::numbers::pi;

struct Config {
    std::string label;
    rzfair::WheelSettings settings;
};

// The custom wheel's drag is set by each spin (0.8); the default wheel keeps its body's.
const Config CustomBefore{"inertia 6.0 (spread not a whole number of turns)", {6.0f, 0.8f, 1.0f}};
const Config CustomAfter{"inertia 6.764 (5 whole turns)", {6.764f, 0.8f, 1.0f}};
const Config DefaultBefore{"inertia 6.8, drag 0.75 (scene values before)", {6.8f, 0.75f, 1.0f}};
const Config DefaultAfter{"inertia 7.215, drag 0.75 (5 whole turns)", {7.215f, 0.75f, 1.0f}};

enum class Start { Zero, PreviousRest, PreviousRestWrapped };

// Rest rotations of Spins spins. The rest rotation of the body does not depend on the
// number of slices (the tick colliders are sensors without mass), so one sample serves
// every n of a configuration.
std::vector<float> sample(const rzfair::WheelSettings& s, Start start, std::uint32_t seed) {
    rzfair::BareWheel wheel(s);
    rz::Random random(seed);
    std::vector<float> out;
    out.reserve(Spins);
    for (int k = 0; k < Spins; ++k) {
        if (start == Start::Zero) wheel.resetRotation();
        const float rest = wheel.spin(random.range(MinForce, MaxForce));
        // the wrap a body would need: its angle back into 0..360 degrees at rest
        if (start == Start::PreviousRestWrapped) wheel.body().setRotation(rest);
        out.push_back(rest);
    }
    return out;
}

rzfair::ChiSquareResult customTest(const std::vector<float>& rest, int n) {
    std::vector<long long> wins(static_cast<std::size_t>(n), 0);
    for (float g : rest) {
        const int slice = rzfair::customSliceAt(n, g);
        if (slice >= 0) ++wins[static_cast<std::size_t>(slice)];
    }
    return rzfair::chiSquare(wins, rzfair::customSliceShares(n));
}

rzfair::ChiSquareResult defaultTest(const std::vector<float>& rest) {
    std::vector<long long> wins(rz::DefaultWheelTable::RowCount, 0);
    for (float x : rest) {
        const int row = rz::DefaultWheelTable::rowAt(x);
        if (row >= 0) ++wins[static_cast<std::size_t>(row)];
    }
    return rzfair::chiSquare(wins, rzfair::defaultRowShares());
}

std::string pText(double p) {
    char buf[32];
    if (p < 1e-4)
        std::snprintf(buf, sizeof buf, "%.1e", p);
    else
        std::snprintf(buf, sizeof buf, "%.4f", p);
    return buf;
}

// "12.3 (p 0.42)" with a mark when the statistic reaches the 0.1% critical value.
std::string cell(const rzfair::ChiSquareResult& r) {
    const bool fails = r.statistic >= rzfair::chiSquareCritical(r.degreesOfFreedom, Alpha);
    return rzbench::fixed(r.statistic, 1) + " (p " + pText(r.pValue) + ")" + (fails ? " **unfair**" : "");
}

// Measured turn of one spin from rest, in radians (the body's unwrapped angle).
double measuredTurn(const rzfair::WheelSettings& s, float force) {
    rzfair::BareWheel wheel(s);
    wheel.spin(force);
    return wheel.body().body()->GetAngle();
}

void settingsTable(std::ostringstream& md, const std::vector<Config>& configs) {
    const double cap = rz::PhysicsWorld::MaxAngularSpeedDegrees * std::numbers::pi / 180.0;
    md << "| wheel settings | turns at force 50 | turns at force 220 | spread (turns) | ideal spread | "
          "speed at meter top 503 (cap "
       << rzbench::fixed(cap, 1) << " rad/s) |\n|---|---|---|---|---|---|\n";
    for (const Config& c : configs) {
        const double t50 = measuredTurn(c.settings, MinForce) / TwoPi;
        const double t220 = measuredTurn(c.settings, MaxForce) / TwoPi;
        const double ideal = (rzfair::idealTurnRadians(c.settings, MaxForce) - rzfair::idealTurnRadians(c.settings, MinForce)) / TwoPi;
        const double top = MeterTopForce / c.settings.inertia;
        md << "| " << c.label << " | " << rzbench::fixed(t50, 3) << " | " << rzbench::fixed(t220, 3) << " | "
           << rzbench::fixed(t220 - t50, 4) << " | " << rzbench::fixed(ideal, 4) << " | " << rzbench::fixed(top, 1)
           << (top < cap ? " rad/s, under the cap" : " rad/s, **clipped**") << " |\n";
    }
    md << "\n";
}

void study() {
    auto& md = rzbench::markdown().out();
    const std::vector<Config> configs{CustomBefore, CustomAfter, DefaultBefore, DefaultAfter};
    const std::vector<Start> starts{Start::Zero, Start::PreviousRest, Start::PreviousRestWrapped};

    // 12 samples of 20,000 spins, each in its own engine on its own thread.
    std::vector<std::vector<std::future<std::vector<float>>>> jobs(configs.size());
    for (std::size_t c = 0; c < configs.size(); ++c)
        for (std::size_t s = 0; s < starts.size(); ++s)
            jobs[c].push_back(std::async(std::launch::async, sample, configs[c].settings, starts[s],
                                         static_cast<std::uint32_t>(9000 + 10 * c + s)));
    std::vector<std::vector<std::vector<float>>> rest(configs.size());
    for (std::size_t c = 0; c < configs.size(); ++c)
        for (auto& j : jobs[c]) rest[c].push_back(j.get());

    md << "## Fairness\n\n";
    md << "Random-force spins (force uniform from 50 to 220, the app's random source with a fixed seed), "
       << Spins << " spins per sample, stepped by the physics at 0.02 s until the body is at rest, "
          "winners by the custom wheel's whole-degree slices (pointer at 90 degrees) and by the default "
          "wheel's result table (expected share of a row: the width of the range it wins, the later row "
          "winning where two overlap). Pearson's chi-square against those shares; **unfair** marks a "
          "statistic at or above the 0.1% critical value. The rest position of the body does not depend "
          "on the number of slices, so one sample of each configuration serves every n.\n\n";
    settingsTable(md, configs);

    md << "### Custom wheel\n\n"
       << "| n | 0.1% critical | from 0, " << CustomBefore.label << " | from 0, " << CustomAfter.label
       << " | from previous rest, 6.0 | from previous rest, 6.764 | from previous rest, 6.764, angle wrapped |\n"
       << "|---|---|---|---|---|---|---|\n";
    int failsBefore = 0, failsAfter = 0;
    for (int n = 2; n <= 24; ++n) {
        const auto b0 = customTest(rest[0][0], n), a0 = customTest(rest[1][0], n);
        const auto br = customTest(rest[0][1], n), ar = customTest(rest[1][1], n), aw = customTest(rest[1][2], n);
        const double crit = rzfair::chiSquareCritical(n - 1, Alpha);
        failsBefore += b0.statistic >= crit;
        failsAfter += a0.statistic >= crit;
        md << "| " << n << " | " << rzbench::fixed(crit, 1) << " | " << cell(b0) << " | " << cell(a0) << " | " << cell(br)
           << " | " << cell(ar) << " | " << cell(aw) << " |\n";
    }
    md << "\nFrom rotation 0: " << failsBefore << " of 23 slice counts unfair before, " << failsAfter << " after.\n\n";

    md << "### Default wheel (21 rows)\n\n"
       << "| settings | 0.1% critical | from 0 | from previous rest | from previous rest, angle wrapped |\n"
       << "|---|---|---|---|---|\n";
    for (std::size_t c : {std::size_t{2}, std::size_t{3}})
        md << "| " << configs[c].label << " | " << rzbench::fixed(rzfair::chiSquareCritical(20, Alpha), 1) << " | "
           << cell(defaultTest(rest[c][0])) << " | " << cell(defaultTest(rest[c][1])) << " | "
           << cell(defaultTest(rest[c][2])) << " |\n";

    // How far the unwrapped angle of a wheel that is never reset has gone, and what that does
    // to the resolution of its rest positions.
    rzfair::BareWheel chain(CustomAfter.settings);
    rz::Random random(4711);
    for (int k = 0; k < Spins; ++k) chain.spin(random.range(MinForce, MaxForce));
    const float angle = chain.body().body()->GetAngle();
    const double ulpDegrees = (std::nextafter(angle, 2 * angle) - angle) * 180.0 / std::numbers::pi;
    md << "\nAfter " << Spins << " spins without a reset the body's own angle stands at "
       << rzbench::fixed(angle, 0) << " rad, where a single-precision angle moves in steps of "
       << rzbench::fixed(ulpDegrees, 2) << " degrees: rest positions bunch on that grid, which whole-degree "
          "slice borders then cut unevenly. Wrapping the body's angle into one turn when it comes to rest "
          "keeps the full resolution (last column).\n\n";
}

void BM_SpinToRest(benchmark::State& state) {
    rzfair::BareWheel wheel(CustomAfter.settings);
    rz::Random random(1);
    long long steps = 0;
    for (auto _ : state) {
        wheel.resetRotation();
        int n = 0;
        benchmark::DoNotOptimize(wheel.spin(random.range(MinForce, MaxForce), &n));
        steps += n;
    }
    state.counters["steps_per_spin"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SpinToRest)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return rzbench::runMain(argc, argv, study); }
