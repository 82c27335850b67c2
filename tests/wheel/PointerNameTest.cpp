// The name under the pointer: at every rotation it names the slice an exact computation puts
// under the pointer, frame by frame while a wheel spins, and at rest it is the team announced.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CustomWheelFixture.h"
#include "catalogue/ListTeamController.h"
#include "catalogue/TeamLookup.h"
#include "platform/core/Signal.h"
#include "platform/script/ObjectDump.h"
#include "shell/WheelSceneFixture.h"
#include "state/GameState.h"
#include "wheel/default/DefaultWheelTable.h"

namespace {

// The slice under the pointer at rotation g of a wheel of n equal slices, in exact arithmetic:
// the pointer stands at p = 90 - g of the wheel's frame (exact in double for a float g), and
// slice i holds p when 360 i <= p n < 360 (i + 1); p n is exact in long double for n < 2^11.
int exactSlice(float g, int n) {
    double p = 90.0 - static_cast<double>(g);
    while (p < 0) p += 360.0;
    while (p >= 360.0) p -= 360.0;
    const long double pn = static_cast<long double>(p) * n;
    int i = 0;
    while (i + 1 < n && pn >= 360.0L * (i + 1)) ++i;
    return i;
}

std::string shownText(const rz::Engine& e, const std::string& name) {
    rz::SceneObject* o = e.findByName(name);
    const std::string* t = o ? rz::ObjectDump::textOf(*o) : nullptr;
    return t ? *t : std::string("<not shown>");
}

class PointerNameCustom : public rztest::CustomWheelTest {
protected:
    // The catalogue's name of team number k (1 .. 436).
    std::string teamName(int k) const {
        const rz::ListTeamController* lists = rz::ListTeamController::find(*engine);
        const rz::TeamLookup::Result r = rz::TeamLookup::fromText(*lists, rz::TeamNumber::write(k));
        return r.isTeam() ? r.team->nameTeam : std::string();
    }
};

TEST_F(PointerNameCustom, AtRestItNamesTheExactSliceAndTheAnnouncedTeam) {
    for (const int n : {7, 150, 436}) {
        SCOPED_TRACE(n);
        writeTeams(1, n, 1);
        start();
        std::vector<float> rotations = {0.0f, 90.0f, 270.0f, 359.99f, 123.456f};
        // Exactly on borders, a hair before and after, and the middle of slices.
        for (const int k : {1, n / 3, n / 2, n - 1}) {
            const float onBorder = static_cast<float>(90.0 - 360.0 * k / n);
            rotations.push_back(onBorder);
            rotations.push_back(std::nextafter(onBorder, -1000.0f));
            rotations.push_back(std::nextafter(onBorder, 1000.0f));
            rotations.push_back(static_cast<float>(90.0 - 360.0 * (k + 0.5) / n));
        }
        for (const float g : rotations) {
            SCOPED_TRACE(g);
            std::vector<rz::WheelResult> heard;
            rz::Subscription sub = state().results.listen([&](const rz::WheelResult& r) { heard.push_back(r); });
            restAt(g);
            float rest = std::fmod(wheel().worldRotationZ(), 360.0f);
            if (rest < 0) rest += 360.0f;
            const std::string want = teamName(exactSlice(rest, n) + 1);
            EXPECT_EQ(shownText(*engine, "PointerName"), want);
            ASSERT_EQ(heard.size(), 1u);
            EXPECT_EQ(heard[0].name, want) << "the announced team is the one named under the pointer";
        }
    }
}

TEST_F(PointerNameCustom, WhileSpinningItFollowsTheSliceInEveryFrame) {
    writeTeams(1, 150, 1);
    start();
    run("tap SpinButtonCustom\n");
    int changes = 0;
    std::string last = shownText(*engine, "PointerName");
    for (int frame = 0; frame < 60 * 40 && body().angularVelocity() != 0; ++frame) {
        engine->runFrame();
        float g = std::fmod(wheel().worldRotationZ(), 360.0f);
        if (g < 0) g += 360.0f;
        const std::string now = shownText(*engine, "PointerName");
        ASSERT_EQ(now, teamName(exactSlice(g, 150) + 1)) << "frame " << frame;
        if (now != last) ++changes;
        last = now;
    }
    EXPECT_EQ(body().angularVelocity(), 0) << "the spin came to rest";
    EXPECT_GT(changes, 150) << "five turns pass every slice under the pointer";
}

TEST_F(PointerNameCustom, AnEmptyWheelNamesNothing) {
    writeWheel(1, {});
    start();
    EXPECT_EQ(shownText(*engine, "PointerName"), "");
}

class PointerNameDefault : public rztest::WheelSceneTest {};

TEST_F(PointerNameDefault, ItFollowsTheSpinAndEndsOnTheAnnouncedTeamOfEachPicture) {
    start();
    for (const char* picture : {"ButtonClub", "ButtonNation"}) {
        SCOPED_TRACE(picture);
        run(std::string("tap ") + picture + "\nframes 2\n");
        const bool club = std::string(picture) == "ButtonClub";
        std::vector<rz::WheelResult> heard;
        rz::Subscription sub = state().results.listen([&](const rz::WheelResult& r) { heard.push_back(r); });
        run("tap SpinButtonDefault\n");
        rz::RigidBody2D* body = find("WheelControllerDefault")->get<rz::RigidBody2D>();
        for (int frame = 0; frame < 60 * 40 && body->angularVelocity() != 0; ++frame) {
            engine->runFrame();
            float x = std::fmod(find("WheelControllerDefault")->worldRotationZ(), 360.0f);
            if (x < 0) x += 360.0f;
            const int row = rz::DefaultWheelTable::rowAt(x);
            ASSERT_GE(row, 0);
            ASSERT_EQ(shownText(*engine, "PointerName"),
                      rz::DefaultWheelTable::rows()[static_cast<std::size_t>(row)].name(club))
                << "frame " << frame;
        }
        engine->runFrames(30);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(shownText(*engine, "PointerName"), heard[0].name);
    }
}

}  // namespace
