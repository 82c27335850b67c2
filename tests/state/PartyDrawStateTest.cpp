// The party draw's turns and wheel as pure logic: who spins next after re-rolls, a wheel that
// holds a team twice, and the checks before a draw starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/PartyDraw.h"

namespace {

// Entries keep the order of `items` and repeats are kept, so before anything is drawn slice i is
// items[i]. The test with "7" twice depends on both.
rz::SavedWheel wheelOf(const std::vector<std::string>& items) {
    rz::SavedWheel w;
    for (const auto& i : items) w.Add(i);
    return w;
}

TEST(PartyDrawState, TheFirstPlayerWithoutATeamSpinsNextAfterReRolls) {
    rz::PartyDraw d;
    ASSERT_EQ(d.start({"A", "B", "C"}, wheelOf({"1", "2", "3", "4"}), 2), rz::PartyDraw::Start::Started);
    // Slice 0 is right on each pass because a drawn entry leaves the wheel: "1" goes first, then
    // "2" is at the front, then "3".
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(d.give(0, k + 1, "T" + std::to_string(k), {}));
    EXPECT_TRUE(d.complete());
    EXPECT_EQ(d.wheel().items(), (std::vector<std::string>{"4"}));
    EXPECT_FALSE(d.give(0, 4, "T4", {})) << "no one in turn";
    // Player 2 is re-rolled before player 0, so turn 0 below shows that player order decides and
    // not the order of the re-rolls.
    ASSERT_TRUE(d.reroll(2));
    ASSERT_TRUE(d.reroll(0));
    EXPECT_EQ(d.turn(), 0) << "the earlier player first";
    EXPECT_EQ(d.wheel().items(), (std::vector<std::string>{"1", "3", "4"})) << "back at their places";
    EXPECT_TRUE(d.give(2, 4, "T4", {}));  // slice 2 of the draw's wheel is "4"
    // `entry` is an index into the wheel the draw started with: "4" is slice 2 now but was at
    // index 3 there.
    EXPECT_EQ(d.players()[0].pick->entry, 3u);
    EXPECT_EQ(d.turn(), 2);
    ASSERT_TRUE(d.reroll(1));
    EXPECT_FALSE(d.reroll(1)) << "a player without a team has nothing to re-roll";
}

TEST(PartyDrawState, ATeamOnTheWheelTwiceLeavesOnceADrawnEntryAtATime) {
    rz::PartyDraw d;
    ASSERT_EQ(d.start({"A", "B"}, wheelOf({"7", "7", "9"}), 1), rz::PartyDraw::Start::Started);
    // Slice 1 is the second "7". Removal goes by slice and not by text, so the first one stays.
    EXPECT_TRUE(d.give(1, 7, "Seven", {}));
    EXPECT_EQ(d.wheel().items(), (std::vector<std::string>{"7", "9"}));
    // Starting over puts the drawn "7" back, so the wheel has three entries again.
    d.again();
    EXPECT_EQ(d.turn(), 0);
    EXPECT_EQ(d.wheel().size(), 3u);
}

TEST(PartyDrawState, ADrawStartsOnlyWithOneToEightPlayersAndNoMoreThanTheTeams) {
    // Nine players get 20 teams so that only the player limit can refuse them; 3 and 3 is the
    // closest allowed match of players to teams.
    const struct {
        std::size_t players, teams;
        rz::PartyDraw::Start want;
    } cases[] = {
        {0, 5, rz::PartyDraw::Start::NoPlayers},
        {9, 20, rz::PartyDraw::Start::TooManyPlayers},
        {4, 3, rz::PartyDraw::Start::MorePlayersThanTeams},
        {3, 3, rz::PartyDraw::Start::Started},
        {8, 436, rz::PartyDraw::Start::Started},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.players) + " players, " + std::to_string(c.teams) + " teams");
        std::vector<std::string> names, items;
        for (std::size_t i = 0; i < c.players; ++i) names.push_back("P" + std::to_string(i));
        for (std::size_t i = 0; i < c.teams; ++i) items.push_back(std::to_string(i + 1));
        rz::PartyDraw d;
        EXPECT_EQ(d.start(names, wheelOf(items), 1), c.want);
        // A refused start must leave a new draw inactive.
        EXPECT_EQ(d.active(), c.want == rz::PartyDraw::Start::Started);
    }
}

}  // namespace
