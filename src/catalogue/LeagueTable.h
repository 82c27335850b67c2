// The league table: which catalogue list and which entry a team number denotes. 22 rows in
// ascending order of team numbers; a row covers base .. upper and number n is entry n - base
// of the row's list. Used by every reader of a saved wheel (result, labels, picked panel)
// and by the catalogue loader, which checks the data against these rows.
#pragma once
#include <array>
#include <cstdint>

#include "catalogue/TeamData.h"

namespace rz {

class LeagueTable {
public:
    static constexpr int RowCount = 22;
    static constexpr std::int32_t HighestTeam = 436;

    struct Row {
        std::int32_t upper;       // last team number of the row
        std::int32_t base;        // first team number; entry 0 of the list
        std::int32_t count;       // teams the list must hold
        const char* list;         // ListTeamController field that holds the list
        const char* displayName;  // league name shown on the league button
        bool national;            // a list of national teams
    };

    static const std::array<Row, RowCount>& rows();
    // Row of a list by its field name, or -1.
    static int rowOfList(const char* listName);

    enum class Outcome { Team, NoTeam, OutOfRange };
    struct Location {
        Outcome outcome = Outcome::NoTeam;
        int row = -1;             // league-table row (0-based), -1 for no team
        std::int32_t index = 0;   // n - base; may be negative for OutOfRange
        const TeamData* list = nullptr;
        const teams* team = nullptr;  // set for Team
    };

    // Lists in league-table row order (not declaration order). A null list counts as empty.
    using ListsByRow = std::array<const TeamData*, RowCount>;
    static Location lookup(std::int32_t n, const ListsByRow& lists);
};

}  // namespace rz
