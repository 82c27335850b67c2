// The fairness study: how evenly the wheels pick their winners under random-force spins
// (50 to 220), for the custom wheel at n = 2 to 24 slices and the default wheel's 21 rows,
// for each wheel's settings before and after the whole-turn design. Two ways of spinning:
// from rotation 0 each time (the state after every fight-mode removal) and from the rest
// position of the previous spin, the latter both with the body as it is and with its angle
// wrapped after each spin. Writes the chi-square figures to the report section; the Google
// Benchmark case times one spin to rest.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <future>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "../tests/fairness/ChiSquare.h"
#include "../tests/fairness/SceneWheels.h"
#include "../tests/fairness/SpinRig.h"
#include "BenchReport.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/core/Random.h"
#include "wheel/default/DefaultWheelTable.h"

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

// Inertia that turns the force spread by a whole number of turns at drag d: the whole
// number nearest to the present spread whose meter-top speed stays under the cap.
float wholeTurnInertia(const rzfair::WheelSettings& s) {
    const double cap = rz::PhysicsWorld::MaxAngularSpeedDegrees * std::numbers::pi / 180.0;
    const double spread = (MaxForce - MinForce) / (s.inertia * s.drag) / TwoPi;
    for (long k = std::max(1L, std::lround(spread)); k >= 1; --k) {
        const double inertia = (MaxForce - MinForce) / (s.drag * TwoPi * static_cast<double>(k));
        if (MeterTopForce / inertia < cap) return static_cast<float>(inertia);
    }
    return s.inertia;
}

std::string describe(const rzfair::WheelSettings& s) {
    return "inertia " + rzbench::fixed(s.inertia, 3) + ", drag " + rzbench::fixed(s.drag, 2);
}

// The configurations compared: values before the whole-turn design, the scene's values as
// read from the wheel scene now, and the whole-turn value where the scene does not have it.
struct Configs {
    std::vector<Config> custom, defaults;
};

Configs configs() {
    const rzfair::SceneWheelSettings scene = rzfair::readSceneWheels();
    if (!scene.ok) throw std::runtime_error(scene.error);
    Configs c;
    c.custom.push_back({"before: inertia 6.000, drag 0.80", {6.0f, 0.8f, 1.0f}});
    c.custom.push_back({"scene now: " + describe(scene.custom), scene.custom});
    c.defaults.push_back({"before: inertia 6.800, drag 0.75", {6.8f, 0.75f, 1.0f}});
    c.defaults.push_back({"scene now: " + describe(scene.defaultWheel), scene.defaultWheel});
    for (auto* list : {&c.custom, &c.defaults}) {
        const rzfair::WheelSettings now = list->back().settings;
        const float designed = wholeTurnInertia(now);
        if (std::fabs(designed - now.inertia) > 5e-4f) {
            const rzfair::WheelSettings d{std::round(designed * 1000.0f) / 1000.0f, now.drag, now.mass};
            list->push_back({"whole turns: " + describe(d), d});
        }
    }
    return c;
}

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
    return wheel.body().rawAngle() * std::numbers::pi / 180.0;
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
    const Configs cs = configs();
    std::vector<Config> all = cs.custom;
    all.insert(all.end(), cs.defaults.begin(), cs.defaults.end());
    const std::vector<Start> starts{Start::Zero, Start::PreviousRest, Start::PreviousRestWrapped};

    // Samples of 20,000 spins, each in its own engine on its own thread.
    std::vector<std::vector<std::future<std::vector<float>>>> jobs(all.size());
    for (std::size_t c = 0; c < all.size(); ++c)
        for (std::size_t s = 0; s < starts.size(); ++s)
            jobs[c].push_back(std::async(std::launch::async, sample, all[c].settings, starts[s],
                                         static_cast<std::uint32_t>(9000 + 10 * s)));
    std::vector<std::vector<std::vector<float>>> rest(all.size());
    for (std::size_t c = 0; c < all.size(); ++c)
        for (auto& j : jobs[c]) rest[c].push_back(j.get());

    md << "## Fairness\n\n";
    md << "Random-force spins (force uniform from 50 to 220, the app's random source with a fixed seed), "
       << Spins << " spins per sample, stepped by the physics at 0.02 s until the body is at rest. The bodies "
          "have the inertia and drag read from the real wheel scene (\"scene now\"), or the values named. "
          "Winners by the custom wheel's own slice test (exact slices, pointer at 90 degrees) and "
          "by the default wheel's result table (expected share of a row: the width of the range it wins, "
          "the later row winning where two overlap). Pearson's chi-square against those shares, as "
          "statistic (p-value); **unfair** marks a statistic at or above the 0.1% critical value. The rest "
          "position of a body does not depend on the number of slices, so one sample of each "
          "configuration serves every n (as in the test in tests/fairness).\n\n";
    settingsTable(md, all);

    const std::size_t nc = cs.custom.size();
    md << "### Custom wheel, from rotation 0 (the state after every fight-mode removal)\n\n| n | 0.1% critical |";
    for (const Config& c : cs.custom) md << " " << c.label << " |";
    md << "\n|---|---|";
    for (std::size_t c = 0; c < nc; ++c) md << "---|";
    md << "\n";
    std::vector<int> fails(nc, 0);
    for (int n = 2; n <= 24; ++n) {
        const double crit = rzfair::chiSquareCritical(n - 1, Alpha);
        md << "| " << n << " | " << rzbench::fixed(crit, 1) << " |";
        for (std::size_t c = 0; c < nc; ++c) {
            const auto r = customTest(rest[c][0], n);
            fails[c] += r.statistic >= crit;
            md << " " << cell(r) << " |";
        }
        md << "\n";
    }
    md << "\nUnfair slice counts (of 23):";
    for (std::size_t c = 0; c < nc; ++c) md << (c ? ";" : "") << " " << cs.custom[c].label << ": " << fails[c];
    md << ".\n\n";

    md << "### Custom wheel, from the rest position of the previous spin\n\n"
       << "| n | 0.1% critical |";
    for (const Config& c : cs.custom) md << " " << c.label << " | " << c.label << ", angle wrapped |";
    md << "\n|---|---|";
    for (std::size_t c = 0; c < nc; ++c) md << "---|---|";
    md << "\n";
    for (int n = 2; n <= 24; ++n) {
        md << "| " << n << " | " << rzbench::fixed(rzfair::chiSquareCritical(n - 1, Alpha), 1) << " |";
        for (std::size_t c = 0; c < nc; ++c)
            md << " " << cell(customTest(rest[c][1], n)) << " | " << cell(customTest(rest[c][2], n)) << " |";
        md << "\n";
    }

    md << "\n### Default wheel (21 rows)\n\n"
       << "| settings | 0.1% critical | from 0 | from previous rest | from previous rest, angle wrapped |\n"
       << "|---|---|---|---|---|\n";
    for (std::size_t c = nc; c < all.size(); ++c)
        md << "| " << all[c].label << " | " << rzbench::fixed(rzfair::chiSquareCritical(20, Alpha), 1) << " | "
           << cell(defaultTest(rest[c][0])) << " | " << cell(defaultTest(rest[c][1])) << " | "
           << cell(defaultTest(rest[c][2])) << " |\n";

    // How far the unwrapped angle of a wheel that is never reset has gone, and what that does
    // to the resolution of its rest positions.
    rzfair::BareWheel chain(cs.custom[1].settings);
    rz::Random random(4711);
    for (int k = 0; k < Spins; ++k) chain.spin(random.range(MinForce, MaxForce));
    const float angle = static_cast<float>(chain.body().rawAngle() * std::numbers::pi / 180.0);
    const double ulpDegrees = (std::nextafter(angle, 2 * angle) - angle) * 180.0 / std::numbers::pi;
    md << "\nFrom the previous rest the start is itself spread over the turn, so even an unfair spread "
          "mixes towards even shares. What shows there instead is the body's own angle: Box2D keeps it "
          "unwrapped, and after "
       << Spins << " spins without a reset it stands at " << rzbench::fixed(angle, 0)
       << " rad, where a single-precision angle moves in steps of " << rzbench::fixed(ulpDegrees, 2)
       << " degrees. Rest positions bunch on that grid, which slice borders cut unevenly. "
          "Wrapping the body's angle into one turn when it comes to rest keeps the full resolution "
          "(the \"angle wrapped\" columns).\n\n";
}

void BM_SpinToRest(benchmark::State& state) {
    rzfair::BareWheel wheel({6.764f, 0.8f, 1.0f});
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
