// Fairness of the wheels: spun many times with random forces (50 to 220, as the random-force
// mode gives them) from rotation 0, the state after every fight-mode removal, every slice of
// the custom wheel for n = 2 to 24, 37, 150 and 436 (an equal share each) and every row of the
// default wheel's table must win as often as its share of the turn says. Pearson's chi-square test with a fixed seed per case,
// at the 0.1% level. The wheels are fair by design (the force spread turns them a whole
// number of turns), so this holds for every seed; an inertia whose spread is not a whole
// number of turns fails it, which the control cases check so the test keeps its teeth.
// The bodies' settings are read from the real wheel scene, and bare bodies with those
// settings are checked to come to rest exactly where the scene's wheels do and to give the
// winner the scene announces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <utility>
#include <string>
#include <vector>

#include "catalogue/TeamLookup.h"
#include "fairness/ChiSquare.h"
#include "fairness/SceneWheels.h"
#include "fairness/SpinRig.h"
#include "platform/script/ObjectDump.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/core/Random.h"
#include "wheel/default/DefaultWheelTable.h"
#include "wheel/custom/SliceTest.h"

namespace {

// The sanitizer build runs the same cases with fewer spins: still enough that the unfair
// control below fails at every n, as it does at the full count.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif
#else
constexpr bool Sanitized = false;
#endif

constexpr int BaseSpins = Sanitized ? 8000 : 20000;  // the default wheel's 21 rows
// The custom wheel's cases share one set of rest rotations, enough that each slice of the
// largest wheel expects 50 wins; the control needs twice that at large n, where its
// six-to-five bias is spread thin over many slices.
constexpr int LargestWheel = 436;
constexpr int FairSpins = 50 * LargestWheel;
constexpr int ControlSpins = 100 * LargestWheel;
constexpr double Alpha = 0.001;
constexpr float MinForce = 50.0f;   // the random-force mode's range
constexpr float MaxForce = 220.0f;

// The settings the wheel scene gives its wheels, read once per process.
const rzfair::SceneWheelSettings& scene() {
    static const rzfair::SceneWheelSettings s = rzfair::readSceneWheels();
    return s;
}
rzfair::WheelSettings customWheel() { return scene().custom; }
rzfair::WheelSettings defaultWheel() { return scene().defaultWheel; }

// Rest rotations of `spins` spins from rotation 0 with forces drawn by the app's random source.
std::vector<float> restRotations(const rzfair::WheelSettings& settings, std::uint32_t seed, int spins) {
    rzfair::BareWheel wheel(settings);
    rz::Random random(seed);
    std::vector<float> out;
    out.reserve(static_cast<std::size_t>(spins));
    for (int k = 0; k < spins; ++k) {
        wheel.resetRotation();
        out.push_back(wheel.spin(random.range(MinForce, MaxForce)));
    }
    return out;
}

rzfair::ChiSquareResult customWheelTest(const std::vector<float>& rests, int n) {
    std::vector<long long> wins(static_cast<std::size_t>(n), 0);
    for (float g : rests) {
        const int slice = rzfair::customSliceAt(n, g);
        EXPECT_GE(slice, 0) << "every rest announces a slice, not " << g;
        if (slice >= 0) ++wins[static_cast<std::size_t>(slice)];
    }
    return rzfair::chiSquare(wins, rzfair::customSliceShares(n));
}

std::string describe(const rzfair::ChiSquareResult& r, double critical) {
    return "chi-square " + std::to_string(r.statistic) + " (df " + std::to_string(r.degreesOfFreedom) +
           ", p " + std::to_string(r.pValue) + ", 0.1% critical value " + std::to_string(critical) + ") over " +
           std::to_string(r.total) + " spins";
}

std::vector<int> fairnessCounts() {
    std::vector<int> out;
    for (int n = 2; n <= 24; ++n) out.push_back(n);
    for (int n : {37, 150, LargestWheel}) out.push_back(n);
    return out;
}

TEST(CustomWheelFairness, EverySliceWinsAnEqualShareFromRotationZeroAtEveryCount) {
    ASSERT_TRUE(scene().ok) << scene().error;
    const std::vector<float> rests = restRotations(customWheel(), 20260u, FairSpins);
    for (int n : fairnessCounts()) {
        SCOPED_TRACE(std::to_string(n) + " slices");
        for (double w : rzfair::customSliceShares(n)) ASSERT_NEAR(w, 360.0 / n, 1e-9) << "slices of equal width";
        const auto r = customWheelTest(rests, n);
        const double critical = rzfair::chiSquareCritical(r.degreesOfFreedom, Alpha);
        RecordProperty("chi_square_n" + std::to_string(n), std::to_string(r.statistic));
        std::printf("fair n %3d: chi-square %8.1f df %3d p %.3f critical %.1f\n", n, r.statistic, r.degreesOfFreedom,
                    r.pValue, critical);
        EXPECT_EQ(r.degreesOfFreedom, n - 1);
        EXPECT_LT(r.statistic, critical) << describe(r, critical);
    }
}

TEST(DefaultWheelFairness, EveryRowWinsTheWidthOfItsRange) {
    ASSERT_TRUE(scene().ok) << scene().error;
    std::vector<long long> wins(rz::DefaultWheelTable::RowCount, 0);
    for (float x : restRotations(defaultWheel(), 4242u, BaseSpins)) {
        const int row = rz::DefaultWheelTable::rowAt(x);
        ASSERT_GE(row, 0) << "the table covers the whole turn, not " << x;
        ++wins[static_cast<std::size_t>(row)];
    }
    const auto r = rzfair::chiSquare(wins, rzfair::defaultRowShares());
    const double critical = rzfair::chiSquareCritical(r.degreesOfFreedom, Alpha);
    RecordProperty("chi_square", std::to_string(r.statistic));
    RecordProperty("p_value", std::to_string(r.pValue));
    EXPECT_EQ(r.degreesOfFreedom, rz::DefaultWheelTable::RowCount - 1);
    EXPECT_LT(r.statistic, critical) << describe(r, critical);
}

// The design rule behind the chi-square cases: the random force's spread turns each wheel by a
// whole number of turns (measured on the body, sleeping included), and the force meter's top
// force stays under the physics' rotation cap. For drag d, the inertia 170 / (d * 2 pi * k)
// gives k turns.
TEST(WheelFairnessDesign, TheForceSpreadTurnsEachWheelAWholeNumberOfTurns) {
    ASSERT_TRUE(scene().ok) << scene().error;
    constexpr double TwoPi = 2 * 3.14159265358979323846;
    const double cap = rz::PhysicsWorld::MaxAngularSpeedDegrees * TwoPi / 360.0;
    for (const auto& [name, s] : {std::pair{"custom wheel", customWheel()}, std::pair{"default wheel", defaultWheel()}}) {
        SCOPED_TRACE(name);
        // the whole turn of a spin from rotation 0 in degrees: its rest rotation plus the whole
        // turns the ideal turn says it made (sleeping loses a degree or two, never half a turn)
        auto turned = [&](float force) {
            rzfair::BareWheel w(s);
            const double rest = w.spin(force);
            const double ideal = rzfair::idealTurnRadians(s, force) * 360.0 / TwoPi;
            return rest + 360.0 * std::round((ideal - rest) / 360.0);
        };
        const double spreadTurns = (turned(MaxForce) - turned(MinForce)) / 360.0;
        const int whole = static_cast<int>(std::lround(spreadTurns));
        const double designed = 170.0 / (s.drag * TwoPi * std::max(whole, 1));
        EXPECT_NEAR(spreadTurns, whole, 0.5 / 360.0)
            << "inertia " << s.inertia << " with drag " << s.drag << " turns the force spread by " << spreadTurns
            << " turns; inertia " << designed << " makes it " << whole << " whole turns";
        EXPECT_LT(503.0f / s.inertia, cap) << "the force meter's top force would be clipped";
    }
}

TEST(DefaultWheelFairness, RowSharesAreTheWidthsOfTheTable) {
    const auto w = rzfair::defaultRowShares();
    double sum = 0;
    for (double x : w) sum += x;
    EXPECT_NEAR(sum, 360.0, 1e-6);
    EXPECT_NEAR(w[0], 244.32 - 227.18, 1e-3);   // Napoli / Italy
    EXPECT_NEAR(w[1], 90.0 - 72.86, 1e-3);      // Everton / Wales loses 72.68..72.86 to the next row
    EXPECT_NEAR(w[2], 72.86 - 55.72, 1e-3);
    EXPECT_NEAR(w[6], 360.0 - 347.16 + 4.3, 1e-3);  // the row across 0 degrees
}

// The control: an inertia of 6.0 turns the force spread by 5.64 turns, so the first 0.64 turn
// after the start wins six times where the rest wins five. The same test must catch it.
TEST(WheelFairnessControl, AnInertiaWithoutWholeTurnsFailsAtEveryCount) {
    const rzfair::WheelSettings unfair{6.0f, 0.8f, 1.0f};
    const std::vector<float> rests = restRotations(unfair, 20261u, ControlSpins);
    for (int n : {2, 7, 24, 37, 150, LargestWheel}) {
        SCOPED_TRACE(std::to_string(n) + " slices");
        const auto r = customWheelTest(rests, n);
        const double critical = rzfair::chiSquareCritical(r.degreesOfFreedom, Alpha);
        std::printf("unfair n %3d: chi-square %8.1f df %3d critical %.1f\n", n, r.statistic, r.degreesOfFreedom,
                    critical);
        EXPECT_GT(r.statistic, critical) << describe(r, critical);
    }
}

// The bare bodies stand in for the scene's wheels: same rest rotation for the same force, and
// the winner the scene announces is the one the rig's rules pick.
TEST(WheelFairnessScene, ABareBodyRestsWhereTheCustomWheelRestsAndPicksItsWinner) {
    ASSERT_TRUE(scene().ok) << scene().error;
    constexpr int Teams = 7;
    rzfair::WheelSceneRun run(1, Teams);
    rz::RigidBody2D* body = run.body("WheelControllerCustom");
    ASSERT_NE(body, nullptr);
    for (float force : {MinForce, 97.25f, 163.5f, MaxForce}) {
        SCOPED_TRACE("force " + std::to_string(force));
        rz::SceneObject* wheel = run.object("WheelControllerCustom");
        wheel->setLocalRotation({0, 0, 0});  // from rotation 0, as after a fight-mode removal
        run.engine().runFrame();
        ASSERT_TRUE(run.spinCustom(force));
        ASSERT_TRUE(run.engine().runUntil([&] { return body->angularVelocity() == 0.0f; }, 60));
        run.engine().runFrame();
        const float rest = body->rotation();
        rzfair::BareWheel bare(customWheel());
        EXPECT_EQ(bare.spin(force), rest);
        const int slice = rzfair::customSliceAt(Teams, rest);
        ASSERT_GE(slice, 0);
        const auto team = rz::TeamLookup::fromNumber(run.engine(), slice + 1);
        ASSERT_TRUE(team.isTeam());
        const std::string* shown = rz::ObjectDump::textOf(*run.object("textNameClub"));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(*shown, team.team->nameTeam);
    }
}

TEST(WheelFairnessScene, ABareBodyRestsWhereTheDefaultWheelRestsAndPicksItsRow) {
    ASSERT_TRUE(scene().ok) << scene().error;
    rzfair::WheelSceneRun run(0);
    rz::RigidBody2D* body = run.body("WheelControllerDefault");
    ASSERT_NE(body, nullptr);
    for (float force : {MinForce, 121.0f, MaxForce}) {
        SCOPED_TRACE("force " + std::to_string(force));
        body->setRotation(0);
        run.engine().runFrame();
        ASSERT_TRUE(run.spinDefault(force));
        ASSERT_TRUE(run.engine().runUntil([&] { return body->angularVelocity() == 0.0f; }, 60));
        run.engine().runFrame();
        const float rest = body->rotation();
        rzfair::BareWheel bare(defaultWheel());
        EXPECT_EQ(bare.spin(force), rest);
        const int row = rz::DefaultWheelTable::rowAt(rest);
        ASSERT_GE(row, 0);
        const std::string* shown = rz::ObjectDump::textOf(*run.object("textResult"));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(*shown, rz::DefaultWheelTable::rows()[static_cast<std::size_t>(row)].club);
    }
}

TEST(WheelFairnessRules, SliceUnderThePointerFollowsTheExactBorders) {
    EXPECT_EQ(rzfair::customSliceAt(3, 10.0f), 0);
    EXPECT_EQ(rzfair::customSliceAt(3, 300.0f), 1);
    EXPECT_EQ(rzfair::customSliceAt(2, 120.0f), 1);
    EXPECT_EQ(rzfair::customSliceAt(4, 0.0f), 1);  // a border on 90 degrees: the slice starting there
    EXPECT_EQ(rzfair::customSliceAt(1, 123.0f), 0);
    EXPECT_EQ(rzfair::customSliceAt(7, 38.8f), 0);  // the pointer at 51.2, short of 360 / 7
}

// A large wheel: a rest with the pointer at the middle of any slice announces that slice's team
// in the real scene.
TEST(WheelFairnessScene, EverySliceOfA436TeamWheelWinsARestAtItsMiddle) {
    constexpr int Teams = 436;
    rzfair::WheelSceneRun run(1, Teams);
    rz::RigidBody2D* body = run.body("WheelControllerCustom");
    rz::SceneObject* label = run.object("textNameClub");
    auto* controller = run.object("WheelControllerCustom")->get<rz::WheelController>();
    ASSERT_TRUE(body && label && controller);
    for (int i = 0; i < Teams; ++i) {
        double g = 90.0 - rz::SliceTest::middle(i, Teams);
        if (g < 0) g += 360;
        body->setRotation(static_cast<float>(g));
        controller->getResultFlag = true;
        run.engine().runFrame();
        const auto team = rz::TeamLookup::fromNumber(run.engine(), i + 1);
        ASSERT_TRUE(team.isTeam());
        const std::string* shown = rz::ObjectDump::textOf(*label);
        ASSERT_NE(shown, nullptr);
        ASSERT_EQ(*shown, team.team->nameTeam) << "slice " << i << ", rest at " << g;
    }
}

}  // namespace
