// What the editor tells the user about its lists: the mark on every listed team that is
// already on the edited wheel (with its count), the header naming the open league or the
// search, the notice for a search that found nothing, and the league list coming back where
// it was scrolled. Driven by name on the real editor scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/EditorFixture.h"
#include "editor/PickedMarks.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UIRect.h"

namespace {

using rztest::EditorFixture;

class EditorGuidanceTest : public EditorFixture {
protected:
    rz::ScrollView& leftView() { return *find("ScrollViewLeft").get<rz::ScrollView>(); }
    std::string header() { return find("LeftTitle").get<rz::UITextLabel>()->text(); }
    bool shown(const std::string& name) { return engine->findByName(name) != nullptr; }
    // What the mark of a listed team shows: "" when it is hidden.
    std::string markOf(const std::string& team) {
        rz::SceneObject& row = find("Team " + team);
        rz::SceneObject* mark = row.findDescendant(rz::PickedMarks::MarkName);
        if (!mark || !mark->shownInHierarchy()) return "";
        return labelOf(row, rz::PickedMarks::MarkTextName);
    }
};

TEST_F(EditorGuidanceTest, TeamsOnTheEditedWheelAreMarkedWithTheirCount) {
    saveBeforeStart(1, {"81", "79", "81"});  // Juventus twice, Inter once
    saveBeforeStart(2, {"84"});              // AS Roma
    start();
    run("tap \"League Serie A\"");
    struct Step { const char* action; std::vector<std::pair<const char*, const char*>> marks; };
    const Step steps[] = {
        {"", {{"Juventus", "\u00D72"}, {"Inter", "\u2713"}, {"AS Roma", ""}, {"Napoli", ""}}},
        // A tap on a marked team still adds it; the count shows it.
        {"tap \"Team Inter\"", {{"Inter", "\u00D72"}, {"Juventus", "\u00D72"}}},
        {"tap \"Team AS Roma\"", {{"AS Roma", "\u2713"}}},
        // Deleting the top team (AS Roma) takes its mark off once the slot is saved.
        {"tap DeleteButton\nseconds 0.2", {{"AS Roma", ""}, {"Inter", "\u00D72"}}},
        // Another wheel slot: its own teams are marked.
        {"tap SelectGroup\ntap SelectGroup2", {{"AS Roma", "\u2713"}, {"Juventus", ""}, {"Inter", ""}}},
        {"tap SelectGroup\ntap SelectGroup3", {{"AS Roma", ""}, {"Juventus", ""}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.action);
        if (*step.action) run(step.action);
        run("frames 1");
        for (const auto& [team, mark] : step.marks) EXPECT_EQ(markOf(team), mark) << team;
    }
}

TEST_F(EditorGuidanceTest, SearchResultsAreMarkedAndTheHeaderNamesTheSearch) {
    saveBeforeStart(1, {"21"});  // FC Bayern München
    start();
    EXPECT_EQ(header(), "Leagues");
    struct Case { const char* text; std::vector<std::string> teams; const char* firstMark; };
    const Case cases[] = {
        {"munchen", {"FC Bayern München"}, "\u2713"},
        {"sao paulo", {"São Paulo"}, ""},
        {"UNION", {"1. FC Union Berlin", "Philadelphia Union", "Unión"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        find("inputTeamName").get<rz::InputField>()->setText(c.text);
        run("tap SearchButton");
        run("frames 1");
        EXPECT_EQ(header(), std::string("Results for \u201C") + c.text + "\u201D");
        std::vector<std::string> listed;
        for (rz::SceneObject* r : rows("panelLeft")) listed.push_back(labelOf(*r, "Name"));
        EXPECT_EQ(listed, c.teams);
        EXPECT_EQ(markOf(c.teams.front()), c.firstMark);
        EXPECT_FALSE(shown("EmptyResult"));
    }
}

TEST_F(EditorGuidanceTest, HeaderNamesTheOpenLeagueAndGoesBackToLeagues) {
    start();
    rz::SceneObject& button = find("League Campeonato Brasileiro S\u00e9rie A");
    leftView().setScrollPosition(-button.get<rz::UIRect>()->anchoredPosition().y);
    run("tap \"League Campeonato Brasileiro S\u00e9rie A\"");
    EXPECT_EQ(header(), "Campeonato Brasileiro S\u00e9rie A");
    run("tap backButton");
    EXPECT_EQ(header(), "Leagues");
}

TEST_F(EditorGuidanceTest, AnEmptyResultSaysSoAndOffersTheLeagues) {
    start();
    run("type inputTeamName zzzq");
    run("frames 1");
    EXPECT_TRUE(rows("panelLeft").empty());  // the list itself stays empty
    EXPECT_FALSE(shown("backButton"));
    ASSERT_TRUE(shown("EmptyResultText"));
    EXPECT_EQ(find("EmptyResultText").get<rz::UITextLabel>()->text(), "No team matches \u201Czzzq\u201D");
    EXPECT_EQ(header(), "Results for \u201Czzzq\u201D");
    run("tap EmptyResultLeagues");
    EXPECT_EQ(rows("panelLeft").size(), 22u);
    EXPECT_FALSE(shown("EmptyResult"));
    EXPECT_EQ(header(), "Leagues");

    // From a team list the back button stays, so the notice does not repeat it.
    run("tap \"League Serie A\"");
    run("tap SearchButton");  // the field still holds "zzzq"
    run("frames 1");
    EXPECT_TRUE(shown("EmptyResultText"));
    EXPECT_TRUE(shown("backButton"));
    EXPECT_FALSE(shown("EmptyResultLeagues"));
    find("inputTeamName").get<rz::InputField>()->setText("inter");
    run("tap SearchButton");
    EXPECT_FALSE(shown("EmptyResult"));
}

TEST_F(EditorGuidanceTest, LeaguesComeBackWhereTheyWereScrolled) {
    start();
    run("frames 1");
    for (const char* leave : {"tap \"League The Americas\"", "type inputTeamName real"}) {
        SCOPED_TRACE(leave);
        rz::SceneObject& target = find("League The Americas");
        const float scrolled = -target.get<rz::UIRect>()->anchoredPosition().y;
        ASSERT_GT(scrolled, 0.0f);
        leftView().setScrollPosition(scrolled);
        run(leave);
        run("frames 1");
        leftView().setScrollPosition(0);  // the user looks through the teams from the top
        run("tap backButton");
        EXPECT_EQ(leftView().scrollPosition(), scrolled);
        run("frames 2");
        EXPECT_EQ(leftView().scrollPosition(), scrolled);
    }
}

}  // namespace
