/*
 * Maps a team number to its league row and to the entry in that row's list. The table is constant;
 * the lists come from the caller, in the same row order, and lookup reports a bad number or a
 * short list through the outcome instead of failing.
 */
#include "catalogue/LeagueTable.h"

#include <cstring>
#include <limits>

namespace rz {

const std::array<LeagueTable::Row, LeagueTable::RowCount>& LeagueTable::rows() {
    // Each base must be the previous upper plus 1 and each count upper - base + 1, as lookup tests
    // upper alone. A missing row would leave a null list name for strcmp in rowOfList.
    static const std::array<Row, RowCount> table{{
        {20, 1, 20, "premierTeamData", "Premier League", false},
        {38, 21, 18, "bundesData", "Bundesliga", false},
        {58, 39, 20, "ligue1Data", "Ligue 1", false},
        {78, 59, 20, "LaligaTeamData", "La Liga", false},
        {98, 79, 20, "serieAData", "Serie A", false},
        {138, 99, 40, "europeData", "Europe", true},
        {156, 139, 18, "africaData", "Africa", true},
        {172, 157, 16, "theAmericasData", "The Americas", true},
        {198, 173, 26, "asiaData", "Asia Oceania", true},
        {216, 199, 18, "superLig", "Super Lig", false},
        {232, 217, 16, "ekstraklasa", "Ekstraklasa", false},
        {250, 233, 18, "primeira", "Primeira Liga", false},
        {273, 251, 23, "major", "Major League Soccer", false},
        {291, 274, 18, "eredivisie", "Eredivisie", false},
        {315, 292, 24, "campeonata", "Campeonato Brasileiro S\u00e9rie A", false},
        {327, 316, 12, "kleague", "K league Classic", false},
        {345, 328, 18, "jleague", "J1 League", false},
        {361, 346, 16, "russian", "Russian Premier League", false},
        {375, 362, 14, "ukraina", "Ukraine Premier League", false},
        {394, 376, 19, "Season", "Lucky Teams", false},
        {418, 395, 24, "argentina", "Argentine Primera Divisi\u00f3n", false},
        {436, 419, 18, "ligaMX", "Liga MX", false},
    }};
    return table;
}

// The match is exact, including case, and listName must not be null. Check for -1 before using the
// result as an index.
int LeagueTable::rowOfList(const char* listName) {
    const auto& t = rows();
    for (int r = 0; r < RowCount; ++r)
        if (std::strcmp(t[static_cast<std::size_t>(r)].list, listName) == 0) return r;
    return -1;
}

LeagueTable::Location LeagueTable::lookup(std::int32_t n, const ListsByRow& lists) {
    Location loc;
    const auto& t = rows();
    int row = -1;
    for (int r = 0; r < RowCount; ++r) {
        // The first upper that reaches n decides: 99 passes over 98 and stops at 138, the Europe
        // row, as entry 0.
        if (t[static_cast<std::size_t>(r)].upper >= n) {
            row = r;
            break;
        }
    }
    if (row < 0) return loc;  // above 436: no team, nothing looked up
    const auto& entry = t[static_cast<std::size_t>(row)];
    loc.row = row;
    // n - base in 64 bits: n may be as low as -2147483648.
    const std::int64_t index = std::int64_t{n} - entry.base;
    // Only the lowest n needs the clamp: -2147483648 minus base 1 no longer fits in 32 bits.
    loc.index = static_cast<std::int32_t>(index < std::numeric_limits<std::int32_t>::min()
                                              ? std::numeric_limits<std::int32_t>::min()
                                              : index);
    loc.list = lists[static_cast<std::size_t>(row)];
    // Measures the list itself, not the row's count, so a list of 19 where 20 are due makes its
    // last number out of range.
    const std::size_t length = loc.list ? loc.list->listTeam.size() : 0;
    // A negative index (n <= 0 lands in the first row) fails like an index past the end
    // of a short list: both are the out-of-range error.
    if (index < 0 || static_cast<std::uint64_t>(index) >= length) {
        // Row, index and list stay filled in to show where the lookup failed; team stays null.
        loc.outcome = Outcome::OutOfRange;
        return loc;
    }
    loc.outcome = Outcome::Team;
    // Points into the caller's list, so it is valid only while that list lives and is not resized.
    loc.team = &loc.list->listTeam[static_cast<std::size_t>(loc.index)];
    return loc;
}

}  // namespace rz
