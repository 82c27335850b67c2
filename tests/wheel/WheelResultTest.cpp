// The wheels' results as the game state announces them: once per spin that comes to rest,
// with the wheel, the slot, the number and the name the result row shows; no announcement for
// an element that cannot be shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CustomWheelFixture.h"
#include "catalogue/teams.h"
#include "platform/core/Signal.h"
#include "shell/WheelSceneFixture.h"
#include "state/GameState.h"
#include "wheel/default/DefaultWheelTable.h"

namespace {

using Wheel = rz::WheelResult::Wheel;

// Every result announced while it lives.
struct Heard {
    std::vector<rz::WheelResult> results;
    // Declared after results, so the vector exists before the callback can run, and members are
    // destroyed in reverse order, the subscription before the vector it writes to.
    rz::Subscription sub;
    // The callback captures this, so a Heard must stay where it was built: a copy or move would
    // leave the callback filling the old object.
    explicit Heard(rz::GameState& state)
        : sub(state.results.listen([this](const rz::WheelResult& r) { results.push_back(r); })) {}
};

class CustomWheelResult : public rztest::CustomWheelTest {};

TEST_F(CustomWheelResult, ARestAnnouncesTheSliceUnderThePointerOnce) {
    struct Case {
        const char* name;
        std::vector<std::string> slot1;
        bool fight;
        bool announced;
        // Compared only when announced is true; the unparsable case leaves it at 0 as filler.
        std::int32_t number;
        bool named;
    };
    // Rest at 20: the pointer (90) stands over slice 0 of every count.
    const Case cases[] = {
        {"a team", {"10", "11", "12", "13", "14"}, false, true, 10, true},
        {"a team in fight mode leaves", {"10", "11", "12"}, true, true, 10, true},
        {"a number above the catalogue's: announced, nothing named", {"437", "11"}, false, true, 437, false},
        {"an element that does not parse: no result", {"x1", "11"}, false, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeWheel(1, c.slot1);
        setPref("FightModeState", c.fight ? 1 : 0);
        start();
        const std::string rowBefore = textOf("textNameClub");
        Heard heard(state());
        // With the wheel turned by 20, the pointer at 90 reads 90 - 20 = 70 in the wheel's own
        // frame. Five slices are 72 wide, so 70 is still in slice 0; a case with six (60 wide)
        // would land in slice 1.
        restAt(20);
        // The extra frames give a repeated announcement time to arrive, so the count below also
        // catches a second one.
        engine->runFrames(30);
        ASSERT_EQ(heard.results.size(), c.announced ? 1u : 0u);
        EXPECT_FALSE(controller().getResultFlag) << "the spin's result is settled either way";
        if (!c.announced) {
            EXPECT_EQ(textOf("textNameClub"), rowBefore);
            continue;
        }
        const rz::WheelResult& r = heard.results[0];
        EXPECT_EQ(r.wheel, Wheel::Custom);
        EXPECT_EQ(r.turning, &wheel());
        EXPECT_EQ(r.slot, 1);
        EXPECT_EQ(r.number, c.number);
        EXPECT_EQ(r.named(), c.named);
        EXPECT_EQ(r.team != nullptr, c.named);
        EXPECT_EQ(r.leaves, c.fight);
        const auto count = static_cast<std::int32_t>(c.slot1.size());
        EXPECT_DOUBLE_EQ(r.sectorFrom, 0.0);
        // The division is on integers: 5 elements give 72, 3 give 120. In fight mode the count is
        // that of the list as written, so the sector is the one that was spun, before the team
        // left.
        EXPECT_DOUBLE_EQ(r.sectorTo, static_cast<double>(360 / count));
        EXPECT_EQ(textOf("textNameClub"), c.named ? r.name : rowBefore) << "the result row shows what was announced";
    }
}

TEST_F(CustomWheelResult, TheResultNamesTheSlotShownWhenTheWheelStops) {
    writeTeams(1, 4, 1);
    writeTeams(3, 4, 30);
    start();
    // Listening starts before the switch to slot 3, so an announcement caused by the switch itself
    // would break the count of one.
    Heard heard(state());
    run("tap buttonSave3\nframes 2\n");
    restAt(20);
    ASSERT_EQ(heard.results.size(), 1u);
    EXPECT_EQ(heard.results[0].slot, 3);
    EXPECT_EQ(heard.results[0].number, 30);
}

class DefaultWheelResult : public rztest::WheelSceneTest {};

TEST_F(DefaultWheelResult, ASpinAnnouncesTheRowOfTheShownPictureOnce) {
    start();
    Heard heard(state());
    struct Case { const char* picture; Wheel wheel; bool club; };
    for (const Case& c : {Case{"ButtonClub", Wheel::Clubs, true}, Case{"ButtonNation", Wheel::Nations, false}}) {
        SCOPED_TRACE(c.picture);
        // One listener serves both spins, so the first spin's result is dropped before the second
        // is counted.
        heard.results.clear();
        run(std::string("tap ") + c.picture + "\nframes 2\ntap SpinButtonDefault\nrest WheelControllerDefault 60\nframes 30\n");
        ASSERT_EQ(heard.results.size(), 1u);
        const rz::WheelResult& r = heard.results[0];
        // The expected row is worked out from where the wheel really stopped, so no fixed outcome
        // is needed. fmod keeps the sign: -400 becomes -40, and the next line makes it 320.
        float x = std::fmod(find("WheelControllerDefault")->worldRotationZ(), 360.0f);
        if (x < 0) x += 360.0f;
        const int row = rz::DefaultWheelTable::rowAt(x);
        // Stops here on a negative row, which the cast to size_t below would turn into a huge
        // index.
        ASSERT_GE(row, 0);
        const auto& want = rz::DefaultWheelTable::rows()[static_cast<std::size_t>(row)];
        EXPECT_EQ(r.wheel, c.wheel);
        EXPECT_EQ(r.turning, find("WheelControllerDefault"));
        EXPECT_EQ(r.slot, 0);
        EXPECT_EQ(r.name, want.name(c.club));
        EXPECT_EQ(r.logoEntry, want.logo(c.club));
        ASSERT_NE(r.team, nullptr) << "the catalogue's team of the row";
        // The team is matched through the row's logo, not through the name the row shows.
        EXPECT_EQ(r.team->nameTeam, rz::DefaultWheelTable::catalogueNameOfLogo(want.logo(c.club)));
        EXPECT_EQ(r.team->isNational, !c.club);
        EXPECT_EQ(r.number, r.team->countTeam);
        EXPECT_FALSE(r.leaves);
        EXPECT_EQ(textOf("textResult"), r.name);
    }
}

}  // namespace
