// Which catalogue teams a typed text finds: lower-casing under the locale, an ordinal
// substring test, the fixed order of the 22 lists, no trimming; the teams that only an
// accent-free comparison finds come after the exact matches.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/Catalogue.h"
#include "catalogue/LeagueTable.h"
#include "catalogue/ListTeamController.h"
#include "editor/TeamSearch.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/text/TextCase.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

using rz::TeamSearch;

// The catalogue holder lives on a scene object, as in the scenes.
class TeamSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto& loaded = rz::Catalogue::standard();
        ASSERT_TRUE(loaded.ok) << loaded.error;
        lists.fillFrom(*loaded.catalogue);
    }
    rztest::TempDir dir;
    rz::Engine engine{rztest::testOptions(dir)};
    rz::ListTeamController& lists = engine.createObject("ListTeamController").add<rz::ListTeamController>();
    std::vector<std::string> names(const std::string& text, const char* locale = "en_US") const {
        std::vector<std::string> out;
        for (const rz::teams* t : TeamSearch::Find(lists, rz::TextCase(locale), text)) out.push_back(t->nameTeam);
        return out;
    }
};

TEST(TeamSearchContains, IsAnOrdinalSubstringTest) {
    struct Case { const char* name; const char* text; bool found; };
    for (Case c : {Case{"real madrid", "real", true}, Case{"villarreal cf", "real", true},
                   Case{"real madrid", "madrid ", false}, Case{"real madrid", " ", true},
                   Case{"arsenal", " ", false}, Case{"atlético", "atletico", false},
                   Case{"atletico", "atlético", false}, Case{"atlético", "tlé", true},
                   Case{"real madrid", "real madrid", true}, Case{"real", "real madrid", false},
                   Case{"gre\xcc\x82mio", "grê", false}}) {
        EXPECT_EQ(TeamSearch::Contains(c.name, c.text), c.found) << c.name << " / " << c.text;
    }
}

TEST_F(TeamSearchTest, OrderFollowsTheControllersDeclaration) {
    const auto& order = TeamSearch::SearchOrder();
    const char* expected[] = {"premierTeamData", "LaligaTeamData", "bundesData", "ligue1Data", "serieAData",
                              "europeData", "africaData", "theAmericasData", "asiaData", "superLig",
                              "ekstraklasa", "primeira", "major", "eredivisie", "campeonata", "kleague",
                              "jleague", "russian", "ukraina", "Season", "argentina", "ligaMX"};
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(&(lists.*order[i]), lists.field(expected[i])) << "position " << i;
}

TEST_F(TeamSearchTest, CapitalsFindTheSameTeamsAsSmallLetters) {
    const auto small = names("real");
    EXPECT_EQ(names("REAL"), small);
    EXPECT_EQ(names("ReAl"), small);
    ASSERT_GE(small.size(), 5u);
    EXPECT_EQ(small.front(), "Real Madrid");  // La Liga comes before every other list holding one
}

TEST_F(TeamSearchTest, EmptyTextFindsNothingAndASpaceIsNotTrimmed) {
    EXPECT_TRUE(names("").empty());
    const auto spaced = names(" ");
    std::size_t withSpace = 0, all = 0;
    for (int r = 0; r < rz::LeagueTable::RowCount; ++r)
        for (const rz::teams& t : rz::Catalogue::standard().catalogue->row(r).listTeam) {
            ++all;
            if (t.nameTeam.find(' ') != std::string::npos) ++withSpace;
        }
    EXPECT_EQ(all, 436u);
    EXPECT_EQ(spaced.size(), withSpace);
    EXPECT_LT(withSpace, all);
    for (const auto& n : spaced) EXPECT_NE(n.find(' '), std::string::npos) << n;
    // Leading and trailing spaces stay part of the text and must be matched.
    EXPECT_EQ(names(" madrid"), (std::vector<std::string>{"Real Madrid", "Atlético de Madrid"}));
    EXPECT_FALSE(names("madrid").empty());
    EXPECT_TRUE(names("madrid ").empty());
}

TEST_F(TeamSearchTest, FirstResultsComeFromPremierAndLastFromLigaMX) {
    const std::vector<const rz::teams*> all = TeamSearch::Find(lists, rz::TextCase("en_US"), " ");
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front()->countTeam, 2);  // Aston Villa, the first premier team with a space
    EXPECT_GE(all.back()->countTeam, 419);  // Liga MX holds 419 .. 436
    // Grouped by list in search order: a list's row never comes back after the next one began.
    const auto& order = TeamSearch::SearchOrder();
    auto position = [&](const rz::teams* t) {
        for (std::size_t i = 0; i < order.size(); ++i) {
            const rz::TeamData* list = lists.*order[i];
            if (!list->listTeam.empty() && t >= &list->listTeam.front() && t <= &list->listTeam.back()) return i;
        }
        return order.size();
    };
    for (std::size_t i = 1; i < all.size(); ++i) EXPECT_LE(position(all[i - 1]), position(all[i]));
    EXPECT_EQ(position(all.front()), 0u);
    EXPECT_EQ(position(all.back()), order.size() - 1);
}

TEST(TeamSearchNickname, WordsMustStandWholeAndInARow) {
    struct Case { const char* nickname; const char* text; bool holds; };
    for (Case c : {Case{"man utd", "man utd", true}, Case{"man utd", "man", true}, Case{"man utd", "utd", true},
                   Case{"man utd", "man ", true}, Case{"man utd", " utd", true}, Case{"man utd", "utd ", false},
                   Case{"man utd", "man  utd", false}, Case{"man utd", "ma", false}, Case{"man utd", "an u", false},
                   Case{"man utd", "utd man", false}, Case{"man utd", "man utd fc", false},
                   Case{"man utd", "manutd", false}, Case{"psg", "psg", true}, Case{"psg", "ps", false},
                   Case{"psg", "sg", false}, Case{"psg", " ", false}, Case{"man utd", " ", false},
                   Case{"psg", "", false}, Case{"red star belgrade", "star belgrade", true},
                   Case{"red star belgrade", "red belgrade", false}, Case{"a aa", "aa", true}}) {
        EXPECT_EQ(TeamSearch::NicknameHolds(c.nickname, c.text), c.holds) << c.nickname << " / " << c.text;
    }
}

// Exact matches first, then the teams a nickname finds, then (for a text typed without
// accents) those that only match with accents set aside; none found twice.
TEST_F(TeamSearchTest, ExactThenNicknamesThenAccentFreeInSearchOrder) {
    using Names = std::vector<std::string>;
    struct Case { const char* text; Names found; };
    const Case cases[] = {
        {"real", {"Real Madrid", "Villarreal CF", "Real Betis", "Real Sociedad", "Real Valladolid", "CF Montréal"}},
        {"munchen", {"FC Bayern München"}},
        {"MÜNCHEN", {"FC Bayern München"}},
        {"sao paulo", {"São Paulo"}},
        {"atletico de", {"Atlético de Madrid", "Atlético de San Luis"}},
        {"atlético de m", {"Atlético de Madrid"}},
        {"malmo", {"Malmö FF"}},
        {"lodz", {"Widzew Łódź"}},  // Ł has no decomposition and is still spelt plainly
        {"ao", {"FC Famalicão", "São Paulo"}},
        // Exact matches keep their places; accent-free ones follow, even from an earlier list.
        {"union", {"1. FC Union Berlin", "Philadelphia Union", "Unión"}},
        {"gladbach", {"Borussia Mönchengladbach"}},
        // A text with an accented letter finds only what is written so.
        {"úníon", {}},
        {"unión", {"Unión"}},
        {"gre\xcc\x82mio", {}},  // a decomposed ê is not the precomposed one of "Grêmio"
        {"são", {"São Paulo"}},
        // Nicknames, whole words, any case; after the exact matches, each team once.
        {"psg", {"Paris Saint-Germain"}},
        {"PSG", {"Paris Saint-Germain"}},
        {"man utd", {"Manchester United"}},
        {"Man City", {"Manchester City"}},
        {"spurs", {"Tottenham Hotspur"}},
        {"barca", {"FC Barcelona"}},
        {"barça", {"FC Barcelona"}},
        {"BARÇA", {"FC Barcelona"}},
        {"bvb", {"Borussia Dortmund"}},
        {"wolves", {"Wolverhampton Wanderers"}},
        {"munich", {"FC Bayern München"}},
        {"prague", {"AC Sparta Praha", "SK Slavia Praha"}},
        {"turkey", {"Türkiye"}},
        {"juve", {"Juventus", "Juventude"}},  // the nickname's team is already an exact match
        {"milan", {"AC Milan", "Inter"}},      // "Inter Milan"
        {"ps", {"Ipswich Town", "Eyüpspor", "PSV"}},  // no nickname ("PSG") matches half a word
        // Nicknames before the accent-free matches; a plain text meets an accented nickname.
        {"atleti", {"Atlético de Madrid", "Atlético Mineiro", "Atlético Goianiense", "Atlético Tucumán",
                    "Atlético de San Luis"}},
        {"timao", {"Corinthians"}},
        {"timão", {"Corinthians"}},
        {"zzq", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(names(c.text), c.found) << c.text;
    const Names ur = names("ur");
    ASSERT_GE(ur.size(), 2u);
    EXPECT_EQ(ur.back(), "Türkiye");  // a European list, searched before Argentina's Huracán
    EXPECT_EQ(ur[ur.size() - 2], "Huracán");
    // A single accented letter lists exactly the names holding it, not every plain letter.
    struct Letter { const char* text; const char* held; std::size_t count; };
    for (Letter l : {Letter{"é", "é", 14}, Letter{"É", "é", 14}, Letter{"ü", "ü", 3}, Letter{"ç", "ç", 2}}) {
        const Names found = names(l.text);
        EXPECT_EQ(found.size(), l.count) << l.text;
        for (const auto& n : found)
            EXPECT_NE(rz::TextCase("en_US").toLower(n).find(l.held), std::string::npos) << l.text << ": " << n;
    }
    // The plain letter still finds them all, with the rest.
    const Names plain = names("e");
    for (const auto& n : names("é")) EXPECT_NE(std::find(plain.begin(), plain.end(), n), plain.end()) << n;
}

TEST_F(TeamSearchTest, TurkishDottedCapitalILowersByTheLocale) {
    const std::vector<std::string> basaksehir{"İstanbul Başakşehir"};
    EXPECT_EQ(names("istanbul", "tr_TR"), basaksehir);
    EXPECT_EQ(names("İSTANBUL", "tr_TR"), basaksehir);
    // I lowers to dotless ı in Turkish, which is no exact match; spelt plainly it is one.
    EXPECT_EQ(names("ISTANBUL", "tr_TR"), basaksehir);
    EXPECT_EQ(names("KASIM", "tr_TR"), std::vector<std::string>{"Kasımpaşa"});
    // Outside Turkish the dotted capital lowers to i with a combining dot: plain "istanbul"
    // finds it only once the dot is folded away.
    EXPECT_EQ(names("istanbul", "en_US"), basaksehir);
    EXPECT_EQ(names("İSTANBUL", "en_US"), basaksehir);
}

TEST_F(TeamSearchTest, MissingListIsSkipped) {
    lists.premierTeamData = nullptr;
    const auto found = names("villa");
    for (const auto& n : found) EXPECT_NE(n, "Aston Villa");
}

}  // namespace
