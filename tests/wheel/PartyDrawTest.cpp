// The party draw on a custom wheel, end to end through the script driver and the files:
// players named in the popup take turns, each gets the announced team, which leaves the
// draw's wheel while arr1.bin stays byte for byte as it was; re-roll; more players than
// teams; fight mode and the draw one at a time; the names kept across a restart; the board
// shared as a PNG that decodes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CustomWheelFixture.h"
#include "platform/core/Signal.h"
#include "platform/draw/PngFile.h"
#include "platform/input/Input.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UiStyle.h"
#include "state/GameState.h"
#include "state/PartyPlayers.h"
#include "support/FileBytes.h"

namespace {

using rztest::slurp;

class PartyDraw : public rztest::CustomWheelTest {
protected:
    void SetUp() override {
        writeTeams(1, 5);  // five teams on Wheel 1
        heard_.clear();
    }
    void listenForResults() {
        sub_ = state().results.listen([this](const rz::WheelResult& r) { heard_.push_back(r); });
    }
    void addPlayers(const std::vector<std::string>& names) {
        if (!shown("PartyPopup")) run("tap PartyButton\nframes 1\n");
        for (const std::string& n : names) run("type PlayerNameInput \"" + n + "\"\ntap AddPlayerButton\n");
    }
    // Starts the app, names the players and starts the draw.
    void startDraw(const std::vector<std::string>& names) {
        start();
        listenForResults();
        addPlayers(names);
        run("tap StartPartyButton\nframes 2\n");
        ASSERT_TRUE(state().party.active());
    }
    // One spin by the Spin button to rest; the result it announced.
    rz::WheelResult spin() {
        const std::size_t before = heard_.size();
        run("tap SpinButtonCustom\nrest WheelControllerCustom 60\nframes 2\n");
        EXPECT_EQ(heard_.size(), before + 1);
        return heard_.empty() ? rz::WheelResult{} : heard_.back();
    }
    // A finger's tap on this object's control, as the driver's tap does by name.
    void tapObject(rz::SceneObject& o) {
        auto* c = o.get<rz::UIControl>();
        ASSERT_NE(c, nullptr) << o.name();
        const rz::Vec2 at = c->screenCenter();
        engine->input().queuePointer({rz::PointerEvent::Kind::Down, at, 0});
        engine->input().queuePointer({rz::PointerEvent::Kind::Up, at, 0});
        engine->runFrames(2);
    }
    std::vector<rz::SceneObject*> rows() const {
        std::vector<rz::SceneObject*> out;
        for (rz::SceneObject* r : find("PartyBoard")->children())
            if (r->activeSelf() && !r->removalPending()) out.push_back(r);
        return out;
    }
    std::string rowText(rz::SceneObject* row) const {
        rz::SceneObject* t = row->findDescendant("PartyRowText");
        const std::string* s = t ? rz::ObjectDump::textOf(*t) : nullptr;
        return s ? *s : std::string("<none>");
    }
    // The rows lit as the player in turn.
    std::vector<int> lit() const {
        std::vector<int> out;
        const std::vector<rz::SceneObject*> r = rows();
        for (std::size_t i = 0; i < r.size(); ++i)
            if (r[i]->get<rz::UIImage>()->color() == rz::UiStyle::Accent) out.push_back(static_cast<int>(i));
        return out;
    }
    int wheelNames() const { return static_cast<int>(labels().size() / 2); }

    std::vector<rz::WheelResult> heard_;
    rz::Subscription sub_;
};

TEST_F(PartyDraw, ThreePlayersOnFiveTeamsGetThreeDifferentAnnouncedTeamsAndTheSavedWheelStays) {
    const std::string savedBefore = slurp(dir.file("arr1.bin"));
    startDraw({"Alex", "Sam", "Jo"});
    EXPECT_TRUE(shown("PartyBoard"));
    EXPECT_FALSE(shown("buttonSave1")) << "the board takes the slot buttons' place";
    EXPECT_FALSE(shown("imageResult"));
    ASSERT_EQ(rows().size(), 3u);
    EXPECT_EQ(rowText(rows()[0]), "Alex \u2192 ?");
    EXPECT_EQ(lit(), std::vector<int>{0});

    const std::vector<std::string> players{"Alex", "Sam", "Jo"};
    std::set<std::string> teams;
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const rz::WheelResult r = spin();
        EXPECT_TRUE(r.party);
        EXPECT_EQ(r.player, players[static_cast<std::size_t>(k)]);
        ASSERT_TRUE(r.named());
        teams.insert(r.name);
        EXPECT_EQ(rowText(rows()[static_cast<std::size_t>(k)]), players[static_cast<std::size_t>(k)] + " \u2192 " + r.name);
        EXPECT_TRUE(rows()[static_cast<std::size_t>(k)]->findDescendant("PartyRowCrest")->activeSelf());
        // out of this draw: the wheel is shown without it, turned back to 0
        EXPECT_EQ(wheelNames(), 5 - (k + 1));
        EXPECT_FALSE(state().party.wheel().Contains(rz::TeamNumber::write(r.number)));
        EXPECT_NEAR(body().rotation(), 0.0f, 1e-4);
        EXPECT_EQ(lit(), k < 2 ? std::vector<int>{k + 1} : std::vector<int>{});
    }
    EXPECT_EQ(teams.size(), 3u) << "three different teams";
    EXPECT_EQ(slurp(dir.file("arr1.bin")), savedBefore) << "the saved wheel is never touched";
    EXPECT_EQ(state().arr1.size(), 5u);
    EXPECT_TRUE(shown("PartyDone"));
    EXPECT_TRUE(shown("DrawAgainButton"));
    // the history records the party's results as any other
    ASSERT_EQ(state().history.entries().size(), 3u);
    EXPECT_EQ(state().history.entries().back().wheel, "Wheel 1");

    // Every player has a team: Spin does nothing until a re-roll or Draw again.
    run("tap SpinButtonCustom\nframes 30\n");
    EXPECT_EQ(body().angularVelocity(), 0.0f);
    EXPECT_EQ(heard_.size(), 3u);

    run("tap DrawAgainButton\nframes 2\n");
    EXPECT_EQ(wheelNames(), 5);
    EXPECT_EQ(rowText(rows()[2]), "Jo \u2192 ?");
    EXPECT_EQ(lit(), std::vector<int>{0});
    EXPECT_EQ(spin().player, "Alex");
    EXPECT_EQ(slurp(dir.file("arr1.bin")), savedBefore);
}

TEST_F(PartyDraw, ReRollPutsTheTeamBackAndThatPlayerSpinsAgain) {
    startDraw({"Alex", "Sam", "Jo"});
    spin();
    const rz::WheelResult sam = spin();
    spin();
    EXPECT_FALSE(shown("PartyOffer"));
    tapObject(*rows()[1]);
    ASSERT_TRUE(shown("PartyOffer"));
    EXPECT_FALSE(shown("PartyDone"));
    EXPECT_EQ(textOf("PartyOfferText"), "Re-roll Sam\u2019s team (" + sam.name + ")?");
    run("tap KeepTeamButton\nframes 1\n");
    EXPECT_FALSE(shown("PartyOffer"));
    EXPECT_EQ(rowText(rows()[1]), "Sam \u2192 " + sam.name);

    tapObject(*rows()[1]);
    run("tap RerollButton\nframes 2\n");
    EXPECT_FALSE(shown("PartyOffer"));
    EXPECT_FALSE(shown("PartyDone"));
    EXPECT_EQ(rowText(rows()[1]), "Sam \u2192 ?");
    EXPECT_EQ(lit(), std::vector<int>{1});
    EXPECT_EQ(wheelNames(), 3) << "the team is back on the wheel";
    EXPECT_TRUE(state().party.wheel().Contains(rz::TeamNumber::write(sam.number)));
    const rz::WheelResult again = spin();
    EXPECT_EQ(again.player, "Sam");
    EXPECT_EQ(rowText(rows()[1]), "Sam \u2192 " + again.name);
    EXPECT_TRUE(shown("PartyDone"));

    // A row still waiting offers nothing.
    run("tap DrawAgainButton\nframes 2\n");
    tapObject(*rows()[0]);
    EXPECT_FALSE(shown("PartyOffer"));
}

TEST_F(PartyDraw, MorePlayersThanTeamsIsSaidAndTheDrawDoesNotStart) {
    writeTeams(1, 2);
    start();
    addPlayers({"Alex", "Sam", "Jo"});
    EXPECT_EQ(textOf("PartyNote"), "More players than teams: 3 players, 2 teams on this wheel");
    run("tap StartPartyButton\nframes 2\n");
    EXPECT_FALSE(state().party.active());
    EXPECT_TRUE(shown("PartyPopup"));
    EXPECT_FALSE(shown("PartyBoard"));
    // one player out: the draw can start
    run("tap RemovePlayerButton\nframes 1\n");
    EXPECT_EQ(textOf("PartyNote"), "");
    run("tap StartPartyButton\nframes 2\n");
    EXPECT_TRUE(state().party.active());
    EXPECT_EQ(state().party.players().size(), 2u);
    EXPECT_EQ(state().party.players()[0].name, "Sam");
}

TEST_F(PartyDraw, FightModeAndThePartyDrawAreOneAtATime) {
    setPref("FightModeState", 1);
    start();
    listenForResults();
    EXPECT_TRUE(spin().leaves);
    EXPECT_TRUE(shown("FightUndoButton"));
    const std::string savedBefore = slurp(dir.file("arr1.bin"));
    addPlayers({"Alex", "Sam"});
    run("tap StartPartyButton\nframes 2\n");
    ASSERT_TRUE(state().party.active());
    EXPECT_FALSE(shown("FightUndoButton")) << "a fight's undo ends with it";
    EXPECT_FALSE(shown("FightBadge"));
    EXPECT_EQ(state().fightModeState, 0) << "starting the draw ends fight mode";
    EXPECT_EQ(engine->prefs().get("FightModeState", -1), 0);
    spin();
    EXPECT_EQ(slurp(dir.file("arr1.bin")), savedBefore) << "no fight-mode removal";

    // Fight mode switched on ends the draw: the saved wheel is shown whole again.
    run("tap ButtonSetting\nframes 2\ntap SwitchFightMode\nseconds 1\ntap CloseSettingMode\nframes 2\n");
    EXPECT_EQ(state().fightModeState, 1);
    EXPECT_FALSE(state().party.active());
    EXPECT_FALSE(shown("PartyBoard"));
    EXPECT_TRUE(shown("buttonSave1"));
    EXPECT_TRUE(shown("imageResult"));
    EXPECT_EQ(wheelNames(), 4);
    // and a spin is fight mode's again
    const rz::WheelResult r = spin();
    EXPECT_FALSE(r.party);
    EXPECT_TRUE(r.leaves);
    EXPECT_EQ(state().arr1.size(), 3u);
}

TEST_F(PartyDraw, TheNamesAreKeptAcrossARestart) {
    start();
    addPlayers({"Alex", "  Sam  ", "Alex"});
    EXPECT_EQ(textOf("PartyNote"), "Alex is already playing");
    addPlayers({"Jo"});
    EXPECT_EQ(textOf("PartyNote"), "");
    start();  // a new process on the same data directory
    EXPECT_EQ(state().partyPlayers.names(), (std::vector<std::string>{"Alex", "Sam", "Jo"}));
    run("tap PartyButton\nframes 1\n");
    std::vector<std::string> listed;
    for (rz::SceneObject* r : find("PlayerList")->children())
        if (r->activeSelf() && !r->removalPending()) {
            const std::string* t = rz::ObjectDump::textOf(*r->findDescendant("PlayerRowName"));
            listed.push_back(t ? *t : "");
        }
    EXPECT_EQ(listed, (std::vector<std::string>{"1. Alex", "2. Sam", "3. Jo"}));
    run("tap RemovePlayerButton\nframes 1\n");
    start();
    EXPECT_EQ(state().partyPlayers.names(), (std::vector<std::string>{"Sam", "Jo"}));

    // Eight at most, and a damaged file is kept aside with the list starting empty.
    addPlayers({"A", "B", "C", "D", "E", "F", "G"});
    EXPECT_EQ(state().partyPlayers.names().size(), 8u);
    EXPECT_EQ(textOf("PartyNote"), "8 players at most");
    std::ofstream(dir.file("players.json"), std::ios::binary) << "{\"format\": \"razuvad-players\", \"players\": [";
    start();
    EXPECT_TRUE(state().partyPlayers.names().empty());
    EXPECT_TRUE(std::filesystem::exists(dir.file("players.json.unreadable")));
}

TEST_F(PartyDraw, ShareResultWritesTheBoardAsAPngThatDecodes) {
    startDraw({"Alex", "Sam", "Jo"});
    for (int k = 0; k < 3; ++k) spin();
    run("tap ShareResultButton\nframes 1\n");
    const std::string path = dir.file("party-result.png");
    EXPECT_EQ(textOf("PartySharedNote"), "Saved as " + path);
    const std::string bytes = slurp(path);
    rz::Image picture;
    ASSERT_TRUE(rz::PngFile::decode(std::vector<unsigned char>(bytes.begin(), bytes.end()), picture));
    EXPECT_EQ(picture.width, 1080);
    EXPECT_GT(picture.height, 3 * 150) << "a row per player";
    // the app's background colour in the corner, a row's panel colour inside a row's left end
    EXPECT_EQ(picture.at(2, 2), rz::UiStyle::Background);
    EXPECT_EQ(picture.at(60, 170 + 10), rz::UiStyle::Panel);
}

}  // namespace
