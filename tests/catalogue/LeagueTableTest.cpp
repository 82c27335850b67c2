// The league table: which list and entry a team number denotes, the no-team result above
// 436 and the out-of-range error for 0, negatives and short lists.
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "catalogue/LeagueTable.h"

namespace {

using rz::LeagueTable;
using Outcome = LeagueTable::Outcome;

// Lists of the league table's sizes whose entries carry their own numbers, so a test can
// see which record the lookup picked.
struct FullLists {
    // Indexed by row number, the same order as LeagueTable::rows(), so lists[r] must hold the
    // entries of rows()[r].
    std::array<rz::TeamData, LeagueTable::RowCount> lists;
    FullLists() {
        for (int r = 0; r < LeagueTable::RowCount; ++r) {
            const auto& row = LeagueTable::rows()[static_cast<std::size_t>(r)];
            // Entry i gets the number base + i and the list's own name as its team name. A row
            // with base 21 yields 21, 22 and so on, so a returned record alone reveals both the
            // list and the place it came from.
            for (int i = 0; i < row.count; ++i)
                lists[static_cast<std::size_t>(r)].listTeam.push_back({row.list, {}, row.base + i, row.national});
        }
    }
    // The result points into this object: it must outlive the lookup, and a later change to lists
    // shows through pointers already handed out.
    LeagueTable::ListsByRow byRow() const {
        LeagueTable::ListsByRow out{};
        for (std::size_t r = 0; r < out.size(); ++r) out[r] = &lists[r];
        return out;
    }
};

// One lookup and what it must give; index is the place within the list, counted from 0.
struct Case {
    std::int32_t n;
    Outcome outcome;
    const char* list;  // for Team and OutOfRange
    std::int32_t index;
};

TEST(LeagueTable, CasesAtTheRowEdges) {
    const FullLists full;
    const Case cases[] = {
        {1, Outcome::Team, "premierTeamData", 0},
        {20, Outcome::Team, "premierTeamData", 19},
        {21, Outcome::Team, "bundesData", 0},
        {58, Outcome::Team, "ligue1Data", 19},
        {59, Outcome::Team, "LaligaTeamData", 0},
        {138, Outcome::Team, "europeData", 39},
        {291, Outcome::Team, "eredivisie", 17},
        {292, Outcome::Team, "campeonata", 0},
        {327, Outcome::Team, "kleague", 11},
        {328, Outcome::Team, "jleague", 0},
        {375, Outcome::Team, "ukraina", 13},
        {376, Outcome::Team, "Season", 0},
        {394, Outcome::Team, "Season", 18},
        {395, Outcome::Team, "argentina", 0},
        {436, Outcome::Team, "ligaMX", 17},
        {437, Outcome::NoTeam, nullptr, 0},
        {std::numeric_limits<std::int32_t>::max(), Outcome::NoTeam, nullptr, 0},
        {0, Outcome::OutOfRange, "premierTeamData", -1},
        {-5, Outcome::OutOfRange, "premierTeamData", -6},
        {std::numeric_limits<std::int32_t>::min(), Outcome::OutOfRange, "premierTeamData", 0},
    };
    for (const Case& c : cases) {
        const auto loc = LeagueTable::lookup(c.n, full.byRow());
        // Stops the test on a mismatch, because the checks below branch on the expected outcome
        // and dereference team.
        ASSERT_EQ(loc.outcome, c.outcome) << c.n;
        // No list belongs to such a number, so leave before loc.row is used as an index.
        if (c.outcome == Outcome::NoTeam) {
            EXPECT_EQ(loc.team, nullptr);
            continue;
        }
        // Checked for OutOfRange too: numbers below 1 are reported against the first row,
        // premierTeamData.
        EXPECT_STREQ(LeagueTable::rows()[static_cast<std::size_t>(loc.row)].list, c.list) << c.n;
        if (c.outcome == Outcome::Team) {
            EXPECT_EQ(loc.index, c.index) << c.n;
            ASSERT_NE(loc.team, nullptr);
            EXPECT_EQ(loc.team->countTeam, c.n);
            EXPECT_STREQ(loc.team->nameTeam.c_str(), c.list);
        } else {
            EXPECT_EQ(loc.team, nullptr) << c.n;
            // Index 0 in an OutOfRange case means "not compared". For 0 and -5 the index is n - 1,
            // giving -1 and -6, but for the smallest int32 that subtraction does not fit in 32
            // bits.
            if (c.index != 0) {
                EXPECT_EQ(loc.index, c.index) << c.n;
            }
        }
    }
}

TEST(LeagueTable, EveryNumberFromOneTo436DenotesItsOwnEntry) {
    const FullLists full;
    for (std::int32_t n = 1; n <= LeagueTable::HighestTeam; ++n) {
        const auto loc = LeagueTable::lookup(n, full.byRow());
        ASSERT_EQ(loc.outcome, Outcome::Team) << n;
        EXPECT_EQ(loc.team->countTeam, n);
    }
}

TEST(LeagueTable, ShortListGivesOutOfRangeForItsMissingEntries) {
    FullLists lists;
    const int k = LeagueTable::rowOfList("kleague");
    // The row covers 316 to 327, twelve teams. With eleven left, 326 (index 10) is still found and
    // 327 (index 11) is not, while 328 still opens the next list: rows are chosen by the table's
    // bounds, not by list lengths.
    lists.lists[static_cast<std::size_t>(k)].listTeam.resize(11);
    EXPECT_EQ(LeagueTable::lookup(327, lists.byRow()).outcome, Outcome::OutOfRange);
    EXPECT_EQ(LeagueTable::lookup(326, lists.byRow()).outcome, Outcome::Team);
    EXPECT_EQ(LeagueTable::lookup(328, lists.byRow()).outcome, Outcome::Team);
    // A list that is not there at all is an empty list.
    auto byRow = lists.byRow();
    byRow[static_cast<std::size_t>(k)] = nullptr;
    // 316 is the row's first number, so even index 0 has to fail here.
    EXPECT_EQ(LeagueTable::lookup(316, byRow).outcome, Outcome::OutOfRange);
}

// Walks the rows with the number each must start at. The first covers 1 to 20, so the second must
// start at 21; a gap, an overlap or a wrong count fails at the row concerned.
TEST(LeagueTable, RowsAreContiguousAndAddUpTo436) {
    std::int32_t next = 1;
    for (const auto& row : LeagueTable::rows()) {
        EXPECT_EQ(row.base, next) << row.list;
        EXPECT_EQ(row.upper - row.base + 1, row.count) << row.list;
        next = row.upper + 1;
    }
    EXPECT_EQ(next - 1, LeagueTable::HighestTeam);
}

}  // namespace
