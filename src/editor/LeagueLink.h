// The league list's link from a league button's text to the team list it opens: 22 fixed
// texts compared in row order by exact ordinal equality (case, spaces and the precomposed
// é and ó all count), the first equal row deciding. Used by ListSeasonController.
#pragma once
#include <array>
#include <string_view>

#include "catalogue/LeagueTable.h"

namespace rz {

class EditorListTeamController;

class LeagueLink {
public:
    using Operation = void (EditorListTeamController::*)();
    struct Row {
        const char* text;     // the button text that opens the list
        Operation operation;  // the list operation it calls
    };

    static const std::array<Row, LeagueTable::RowCount>& Rows();
    // The first row whose text equals `buttonText`, or -1.
    static int RowOf(std::string_view buttonText);
};

}  // namespace rz
