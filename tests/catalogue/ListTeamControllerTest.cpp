// The catalogue holder on the scene object "ListTeamController" and the readers' helper
// that turns a team-number text into a record through it.
#include <gtest/gtest.h>

#include "catalogue/Catalogue.h"
#include "catalogue/ListTeamController.h"
#include "catalogue/TeamLookup.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using rz::ListTeamController;
using rz::TeamLookup;
using Outcome = TeamLookup::Outcome;

class ListTeamControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto& loaded = rz::Catalogue::standard();
        // A fatal failure in SetUp keeps the test body from running, so no test meets a null
        // controller.
        ASSERT_TRUE(loaded.ok) << loaded.error;
        engine.build([&] {
            controller = &engine.createObject(ListTeamController::ObjectName).add<ListTeamController>();
            controller->fillFrom(*loaded.catalogue);
        });
    }
    rztest::TempDir dir;
    // Declared after dir because its options are built from it; members are destroyed in reverse
    // order, so the engine goes before its directory.
    rz::Engine engine{rztest::testOptions(dir)};
    ListTeamController* controller = nullptr;
};

// Each list is recognised by the number of its first or last team, so two fields filled the wrong
// way round would show up here.
TEST_F(ListTeamControllerTest, FieldsHoldTheirOwnLists) {
    EXPECT_EQ(controller->premierTeamData->listTeam.front().countTeam, 1);
    EXPECT_EQ(controller->LaligaTeamData->listTeam.front().countTeam, 59);
    EXPECT_EQ(controller->bundesData->listTeam.front().countTeam, 21);
    EXPECT_EQ(controller->Season->listTeam.front().countTeam, 376);
    EXPECT_EQ(controller->ligaMX->listTeam.back().countTeam, 436);
    EXPECT_TRUE(controller->europeData->listTeam.front().isNational);
    EXPECT_EQ(ListTeamController::find(engine), controller);
}

TEST_F(ListTeamControllerTest, TextToRecordHasThreeOutcomes) {
    struct Case { const char* text; Outcome outcome; std::int32_t number; };
    // The number column counts only for Team. 437 is a valid number above the last team and gives
    // NoTeam, while 0 and -5 parse but are errors. 4294967297 is 2^32 + 1: cut to 32 bits it would
    // pass for team 1, so it must fail as an overflow.
    const Case cases[] = {
        {"12", Outcome::Team, 12},    {" +21 ", Outcome::Team, 21}, {"436", Outcome::Team, 436},
        {"437", Outcome::NoTeam, 0},  {"0", Outcome::Error, 0},     {"-5", Outcome::Error, 0},
        {"", Outcome::Error, 0},      {"1x", Outcome::Error, 0},    {"4294967297", Outcome::Error, 0},
    };
    for (const Case& c : cases) {
        const auto r = TeamLookup::fromText(engine, c.text);
        EXPECT_EQ(r.outcome, c.outcome) << c.text;
        if (c.outcome == Outcome::Team) {
            ASSERT_NE(r.team, nullptr);
            EXPECT_EQ(r.team->countTeam, c.number);
        } else {
            EXPECT_EQ(r.team, nullptr) << c.text;
        }
        if (c.outcome == Outcome::Error) {
            EXPECT_FALSE(r.error.empty()) << c.text;
        }
    }
    // The record is the catalogue's own, shared by reference.
    EXPECT_EQ(TeamLookup::fromText(engine, "59").team, &controller->LaligaTeamData->listTeam[0]);
}

TEST_F(ListTeamControllerTest, ShortListAndMissingHolderAreErrors) {
    // A copy is shortened, so the list the field pointed to keeps all its teams.
    rz::TeamData shortK = *controller->kleague;
    shortK.listTeam.resize(11);
    // The field now points at a local variable, so lookups through it belong inside this test
    // body.
    controller->kleague = &shortK;
    const auto r = TeamLookup::fromText(engine, "327");
    EXPECT_EQ(r.outcome, Outcome::Error);
    // The message has to name the list that came up short.
    EXPECT_NE(r.error.find("kleague"), std::string::npos) << r.error;

    controller->object().setActive(false);  // readers find shown objects only
    // Team 5 is in a list that was left whole, so the error can only come from the holder not
    // being found.
    const auto none = TeamLookup::fromText(engine, "5");
    EXPECT_EQ(none.outcome, Outcome::Error);
    EXPECT_NE(none.error.find("ListTeamController"), std::string::npos);
}

}  // namespace
