// The editor's left list, driven by name: league taps open their team lists by exact text,
// team taps add to the top of the picked-team panel and save the slot in the same frame,
// the search lists matches from all 22 lists, and the back button restores the league list.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "catalogue/Catalogue.h"
#include "editor/EditorFixture.h"
#include "editor/ListSeasonController.h"
#include "editor/ScrollViewLeft.h"
#include "editor/TeamSearch.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UIRect.h"
#include "state/GameState.h"

namespace {

using rztest::EditorFixture;

// The helpers look their objects up by name on each call and keep no references, so a test may
// call start() again inside a loop and go on using them.
class EditorListsTest : public EditorFixture {
protected:
    const rz::Catalogue& catalogue() { return *rz::Catalogue::standard().catalogue; }
    // Takes the expected numbers from the catalogue itself, in list order and as text, so a
    // comparison with the panel checks order and count as well as content.
    std::vector<std::string> numbersOfList(const char* listName) {
        std::vector<std::string> out;
        for (const rz::teams& t : catalogue().byName(listName)->listTeam) out.push_back(std::to_string(t.countTeam));
        return out;
    }
    bool backShown() { return find("backButton").shownInHierarchy(); }
    rz::ListSeasonController& leagues() { return *find("ListSeasonController").get<rz::ListSeasonController>(); }
    rz::ScrollView& leftView() { return *find("ScrollViewLeft").get<rz::ScrollView>(); }
    float leftLowerOffset() { return find("ScrollViewLeft").get<rz::UIRect>()->lowerOffset(); }
};

TEST_F(EditorListsTest, StartsWithTheTwentyTwoLeaguesAndNoBackButton) {
    start();
    const auto leaguesShown = rows("panelLeft");
    // An assertion that stops the test, because front() and back() below are undefined on an empty
    // vector. Those two labels pin the order of the list at both ends.
    ASSERT_EQ(leaguesShown.size(), 22u);
    EXPECT_EQ(labelOf(*leaguesShown.front(), "Name"), "Serie A");
    EXPECT_EQ(labelOf(*leaguesShown.back(), "Name"), "Liga MX");
    EXPECT_FALSE(backShown());
    EXPECT_FALSE(leagues().showTeamScreen);
}

TEST_F(EditorListsTest, LeagueTapListsItsTeamsFromTheStart) {
    struct Case { const char* label; const char* list; };
    for (Case c : {Case{"Serie A", "serieAData"}, Case{"Campeonato Brasileiro S\u00e9rie A", "campeonata"},
                   Case{"K league Classic", "kleague"}, Case{"Lucky Teams", "Season"}, Case{"Liga MX", "ligaMX"}}) {
        SCOPED_TRACE(c.label);
        start();
        // Scrolled so that the league's button is at the top, as a user would scroll to it.
        rz::SceneObject& button = find(std::string("League ") + c.label);
        // Rows run downwards from the panel's top with negative y, while the scroll position grows
        // downwards, hence the minus: a button at y -300 needs scroll position 300.
        leftView().setScrollPosition(-button.get<rz::UIRect>()->anchoredPosition().y);
        run(std::string("tap \"League ") + c.label + "\"");
        EXPECT_EQ(numbers("panelLeft"), numbersOfList(c.list));
        // For a league further down, the scroll position set above was not 0, so this shows that
        // the tap itself sends the list back to its start.
        EXPECT_EQ(leftView().scrollPosition(), 0.0f);
        EXPECT_TRUE(backShown());
        EXPECT_TRUE(leagues().showTeamScreen);
        run("frames 1");
        EXPECT_EQ(leftLowerOffset(), 76.0f);  // room for the back button, no banner
        EXPECT_EQ(find("panelLeft").childCount(), numbersOfList(c.list).size());  // the leagues are gone
    }
}

TEST_F(EditorListsTest, LabelDifferingFromTheTableOpensNothing) {
    // In turn: a small first letter, a trailing space, an e followed by the combining accent
    // U+0301 (it looks like é but is other text), and a capital L where the table has "league".
    for (const char* label : {"serie A", "Serie A ", "Campeonato Brasileiro Se\u0301rie A", "K League Classic"}) {
        SCOPED_TRACE(label);
        start();
        rz::SceneObject& button = *rows("panelLeft")[0];
        // Only the text changes. The object is still named "League Serie A", so the tap below
        // finds it, while the lookup that follows goes by the label.
        button.child(0)->get<rz::UITextLabel>()->setText(label);
        run("tap \"League Serie A\"");
        // A label without a match still clears the leagues. The panel ends up empty, with no back
        // button and so no room kept for one.
        EXPECT_TRUE(rows("panelLeft").empty());
        EXPECT_FALSE(backShown());
        EXPECT_FALSE(leagues().showTeamScreen);
        run("frames 1");
        EXPECT_EQ(leftLowerOffset(), 0.0f);
        EXPECT_EQ(find("panelLeft").childCount(), 0u);
    }
}

TEST_F(EditorListsTest, BackButtonRestoresTheLeagueList) {
    start();
    run("tap \"League La Liga\"");
    run("tap backButton");
    EXPECT_EQ(rows("panelLeft").size(), 22u);
    EXPECT_FALSE(backShown());
    run("frames 1");
    EXPECT_EQ(leftLowerOffset(), 0.0f);
    // Opening a second league shows that the restored buttons work and are not merely drawn.
    run("tap \"League Bundesliga\"");
    EXPECT_EQ(numbers("panelLeft"), numbersOfList("bundesData"));
}

TEST_F(EditorListsTest, TeamTapsGoOnTopAndAreSavedInTheSameFrame) {
    start();
    run("tap \"League Serie A\"");
    run("tap \"Team Juventus\"");
    // Read straight after the tap, with no extra frames or seconds run: adding a team saves at
    // once.
    EXPECT_EQ(fileOf(1), (std::vector<std::string>{"81"}));
    run("tap \"Team Inter\"");
    run("tap \"Team AS Roma\"");
    run("tap \"Team Inter\"");  // a second tap adds the team again
    // Top first: 81, then 79 81, then 84 79 81, and the second tap on Inter gives 79 84 79 81.
    const std::vector<std::string> expected{"79", "84", "79", "81"};
    EXPECT_EQ(numbers(rz::PanelRight::ObjectName), expected);
    EXPECT_EQ(fileOf(1), expected);
    EXPECT_EQ(itemsOf(1), expected);
    EXPECT_EQ(labelOf(*rows(rz::PanelRight::ObjectName)[1], "Name"), "AS Roma");
    // The picked team is the one tapped last, not the first or the topmost distinct one.
    EXPECT_EQ(state().picked.name, "Inter");
    EXPECT_EQ(state().picked.index, 79);
    EXPECT_EQ(state().picked.logo, rz::Sprite(rz::Catalogue::teamSpriteKey(79)));
    EXPECT_EQ(numbers("panelLeft"), numbersOfList("serieAData"));  // the team list stays as it was
}

TEST_F(EditorListsTest, SearchListsMatchesOfAllListsAndTheyCanBePicked) {
    start();
    run("type inputTeamName REAL");
    std::vector<std::string> expected;
    // The field was given "REAL" and the expected rows come from searching "real", so equality
    // shows that case is ignored and that the panel keeps the order of Find.
    for (const rz::teams* t : rz::TeamSearch::Find(*find("ListTeamController").get<rz::ListTeamController>(),
                                                   engine->textCase(), "real"))
        expected.push_back(std::to_string(t->countTeam));
    EXPECT_EQ(numbers("panelLeft"), expected);
    // Without a minimum, two empty lists would compare equal and the test would prove nothing.
    ASSERT_GE(expected.size(), 5u);
    EXPECT_TRUE(backShown());
    run("frames 1");
    EXPECT_EQ(leftLowerOffset(), 76.0f);
    run("tap \"Team Real Betis\"");
    EXPECT_EQ(fileOf(1), (std::vector<std::string>{"64"}));
}

TEST_F(EditorListsTest, SingleSpaceListsEveryTeamWithASpaceInOrder) {
    start();
    // The space must reach the search as it is. Trimmed, it would be an empty field, which lists
    // nothing new.
    run("type inputTeamName \" \"");
    const auto shown = rows("panelLeft");
    std::size_t withSpace = 0;
    // Counts entries, not distinct teams: one that stands in two lists counts twice, as the search
    // is expected to show it.
    for (int r = 0; r < rz::LeagueTable::RowCount; ++r)
        for (const rz::teams& t : catalogue().row(r).listTeam) withSpace += t.nameTeam.find(' ') != std::string::npos;
    ASSERT_EQ(shown.size(), withSpace);
    EXPECT_EQ(labelOf(*shown.front(), "Number"), "2");  // Aston Villa, premier league
    EXPECT_GE(std::stoi(labelOf(*shown.back(), "Number")), 419);  // Liga MX
    run("frames 2");  // drawn and laid out with every row
    EXPECT_GT(leftView().maxScroll(), 0.0f);
}

TEST_F(EditorListsTest, EmptyOrUnmatchedSearchLeavesTheLeagueList) {
    start();
    // An empty field is ignored and the leagues stay, whereas text without a match, below, clears
    // the panel and shows no back button.
    run("tap SearchButton");  // empty field: nothing happens
    EXPECT_EQ(rows("panelLeft").size(), 22u);
    run("type inputTeamName zzzq");
    EXPECT_TRUE(rows("panelLeft").empty());
    EXPECT_FALSE(backShown());
    run("frames 1");
    EXPECT_EQ(leftLowerOffset(), 0.0f);
}

TEST_F(EditorListsTest, SearchKeepsTheScrollPositionAndFindsNamesTypedWithoutAccents) {
    start();
    run("tap \"League Europe\"");
    run("frames 1");
    leftView().setScrollPosition(200);
    run("type inputTeamName \" \"");
    // Unlike a league tap, which goes back to 0, a search leaves the scroll position alone.
    EXPECT_EQ(leftView().scrollPosition(), 200.0f);
    for (const char* text : {"ATLÉTICO", "atletico"}) {
        // setText only fills the field, so the search is started by the button; the "type" command
        // above needed no tap.
        find("inputTeamName").get<rz::InputField>()->setText(text);
        run("tap SearchButton");
        const auto found = rows("panelLeft");
        ASSERT_EQ(found.size(), 5u) << text;
        // rfind with position 0 can match only at the start, so this is a prefix test. The
        // accented spelling must be shown whichever way the name was typed.
        for (rz::SceneObject* r : found) EXPECT_EQ(labelOf(*r, "Name").rfind("Atlético", 0), 0u);
    }
}

TEST_F(EditorListsTest, TurkishLocaleLowersTheDottedCapitalI) {
    // Must be set before start(), which brings up the engine with these options.
    options.locale = "tr_TR";
    start();
    // In Turkish, İ lowers to a plain i, giving "istanbul". The usual rules outside Turkish would
    // leave a combining dot after the i.
    run("type inputTeamName İSTANBUL");
    EXPECT_EQ(numbers("panelLeft"), (std::vector<std::string>{"203"}));
    find("inputTeamName").get<rz::InputField>()->setText("KASIM");  // I is dotless in Turkish
    run("tap SearchButton");
    EXPECT_EQ(numbers("panelLeft"), (std::vector<std::string>{"204"}));
}

// A team row shows its number small after the name, in a column of its own before the mark,
// so name, number and mark never overlap, on a phone too.
TEST_F(EditorListsTest, TeamRowsShowTheirNumberBetweenTheNameAndTheMark) {
    for (auto [w, h] : {std::pair{540, 960}, std::pair{390, 844}, std::pair{844, 390}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        options.width = w;
        options.height = h;
        start();
        run("tap \"League Serie A\"");
        run("tap \"Team Inter\"");
        run("frames 1");
        rz::SceneObject& row = find("Team Inter");
        EXPECT_TRUE(row.findDescendant("Number")->shownInHierarchy());
        EXPECT_EQ(labelOf(row, "Number"), "79");
        std::ostringstream out, err;
        // The dump gives the row and its children as JSON with their screen rectangles. A result
        // other than 0 stops the test and prints the driver's error text.
        ASSERT_EQ(rz::ScriptDriver(*engine, out, err).runText("dump \"Team Inter\"\n"), 0) << err.str();
        const nlohmann::json dumped = nlohmann::json::parse(out.str());
        // Looks through the row's direct children only. A missing one is recorded as a failure,
        // and the zero rectangle merely lets the remaining checks run.
        auto box = [&](const char* child) {
            for (const auto& c : dumped.at("children"))
                if (c.at("name") == child) return c.at("screenRect");
            ADD_FAILURE() << child;
            return nlohmann::json{{"x", 0}, {"y", 0}, {"width", 0}, {"height", 0}};
        };
        const auto name = box("Name"), number = box("Number"), mark = box("PickedMark");
        const float rowRight = dumped.at("screenRect").at("x").get<float>() + dumped.at("screenRect").at("width").get<float>();
        // Each column's right edge, x plus width, may touch the next one's left edge but not pass
        // it; the mark must also end within the row.
        EXPECT_LE(name.at("x").get<float>() + name.at("width").get<float>(), number.at("x").get<float>());
        EXPECT_LE(number.at("x").get<float>() + number.at("width").get<float>(), mark.at("x").get<float>());
        EXPECT_LE(mark.at("x").get<float>() + mark.at("width").get<float>(), rowRight);
        // A number column squeezed to zero width would pass the edge checks above, so its width is
        // checked separately.
        EXPECT_GT(number.at("width").get<float>(), 0);
    }
}

}  // namespace
