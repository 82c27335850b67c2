/*
 * Holds the wheel's ranges as one constant table and answers lookups by scanning it. rowAt asks
 * each row's holds in turn and keeps the last index that said yes; name and logo then pick the
 * club or nation half of a row. The two lookups by logo entry need no angle: one indexes a
 * separate list of catalogue spellings, the other searches the rows for the wheel's own text.
 */
#include "wheel/default/DefaultWheelTable.h"

namespace rz {

namespace {
constexpr DefaultWheelTable::Row row(float lo, float hi, const char* club, std::int32_t cl, const char* nation,
                                     std::int32_t nl) {
    return {lo, hi, 0.0, false, false, club, cl, nation, nl};
}
constexpr DefaultWheelTable::Row rowDouble(float lo, double hi, const char* club, std::int32_t cl, const char* nation,
                                           std::int32_t nl) {
    // holds tests hiDouble, but hi keeps the float rounding for DefaultWheelPicture::borders,
    // where it has to equal the neighbour's lo for the two bounds to merge into one.
    return {lo, static_cast<float>(hi), hi, true, false, club, cl, nation, nl};
}

// The order matters: 72.68 to 72.86 lies in both Everton and Manchester City, and at 72.75 the
// later row, Manchester City, wins. The position is also the row number that sectorColour and
// spanOf work with.
const std::array<DefaultWheelTable::Row, DefaultWheelTable::RowCount> kRows{{
    row(227.18f, 244.32f, "Napoli", 22, "Italy", 10),
    row(72.68f, 90.0f, "Everton", 23, "Wales", 21),
    row(55.72f, 72.86f, "Manchester City", 24, "Sweden", 18),
    row(38.58f, 55.72f, "Liverpool", 25, "Poland", 15),
    row(21.44f, 38.58f, "Juventus", 26, "Belgium", 2),
    row(4.3f, 21.44f, "AS Monaco", 27, "Switzerland", 19),
    {347.16f, 4.3f, 0.0, false, true, "Arsenal", 28, "Croatia", 6},
    row(330.02f, 347.16f, "Dortmund", 29, "Brazil", 3),
    row(312.88f, 330.02f, "Chelsea", 30, "Argentina", 1),
    row(295.74f, 312.88f, "Atletico Madrid", 31, "South Korea", 12),
    rowDouble(278.6f, 295.74, "Barcelona", 32, "Mexico", 13),
    row(261.46f, 278.6f, "Leicester City", 33, "Netherlands", 14),
    rowDouble(244.32f, 261.46, "AS Roma", 34, "Japan", 11),
    row(210.04f, 227.18f, "Paris Saint-Germain", 35, "Germany", 9),
    row(192.9f, 210.04f, "Manchester United", 36, "France", 8),
    row(175.76f, 192.9f, "Lazio", 37, "Colombia", 5),
    row(158.61f, 175.76f, "Inter Milan", 38, "Chile", 4),
    row(141.48f, 158.61f, "AC Milan", 39, "England", 7),
    row(124.34f, 141.48f, "Real Madrid", 40, "Portugal", 16),
    row(107.2f, 124.34f, "Tottenham Hotspur", 41, "Spain", 17),
    row(90.0f, 107.2f, "FC Bayern München", 42, "Uruguay", 20),
}};

// Logo entry -> the catalogue's name of that team (index 0 unused).
const std::array<const char*, DefaultWheelTable::LogoCount + 1> kCatalogueNames{{
    "",
    "Argentina", "Belgium", "Brazil", "Chile", "Colombia", "Croatia", "England", "France", "Germany", "Italy",
    "Japan", "South Korea", "Mexico", "Netherlands", "Poland", "Portugal", "Spain", "Sweden", "Switzerland",
    "Uruguay", "Wales",
    "Napoli", "Everton", "Manchester City", "Liverpool", "Juventus", "AS Monaco", "Arsenal", "Borussia Dortmund",
    "Chelsea", "Atlético de Madrid", "FC Barcelona", "Leicester City", "AS Roma", "Paris Saint-Germain",
    "Manchester United", "Lazio", "Inter", "AC Milan", "Real Madrid", "Tottenham Hotspur", "FC Bayern München",
}};
}  // namespace

// Ranges are half-open, so 90 belongs to the row that starts there, not the one that ends there.
// The wrapping row has lo above hi and needs either test: 350 passes the first, 2 the second.
bool DefaultWheelTable::Row::holds(float x) const {
    if (wraps) return x >= lo || x < hi;
    if (x < lo) return false;
    // 295.74f lies just below the double 295.74, so that angle still counts as Barcelona; a float
    // comparison would leave it to Atletico Madrid.
    return comparesHiInDouble ? static_cast<double>(x) < hiDouble : x < hi;
}

const char* DefaultWheelTable::Row::name(bool clubWheel) const { return clubWheel ? club : nation; }
std::int32_t DefaultWheelTable::Row::logo(bool clubWheel) const { return clubWheel ? clubLogo : nationLogo; }

const std::array<DefaultWheelTable::Row, DefaultWheelTable::RowCount>& DefaultWheelTable::rows() { return kRows; }

// x must already be reduced to 0 to under 360: 365 would pass the wrapping row's x >= lo instead
// of being read as 5 degrees.
int DefaultWheelTable::rowAt(float x) {
    int found = -1;
    // No early exit, because a later row that also holds must replace the earlier one.
    for (int i = 0; i < RowCount; ++i)
        if (kRows[static_cast<std::size_t>(i)].holds(x)) found = i;
    return found;
}

std::string DefaultWheelTable::catalogueNameOfLogo(std::int32_t logo) {
    if (logo < 1 || logo > LogoCount) return {};
    return kCatalogueNames[static_cast<std::size_t>(logo)];
}

// Nations use entries 1 to 21 and clubs 22 to 42, so at most one row matches: 31 gives "Atletico
// Madrid".
std::string DefaultWheelTable::tableNameOfLogo(std::int32_t logo) {
    for (const Row& r : kRows) {
        if (r.clubLogo == logo) return r.club;
        if (r.nationLogo == logo) return r.nation;
    }
    return {};
}

}  // namespace rz
