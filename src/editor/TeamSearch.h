// The team search of the editor's left list: which catalogue teams a typed text finds, and
// the search run itself (EditorListTeamController::SearchWithTeamName delegates here). Names and
// text are lower-cased under the user's locale and compared as an ordinal substring, with no
// trimming and no sorting; every list is searched in a fixed order, so a team listed in two
// lists is found twice. After those matches come the teams a nickname of the catalogue's
// table finds ("psg", "man utd"), then, for a text typed without accents only, the teams that
// match once accents are folded on both sides ("munchen" for "München"); each later pass
// adds only teams not found before, in the same order. A text holding an accented letter
// means it: "é" finds the names written with "é", not every "e".
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/LeagueTable.h"
#include "catalogue/TeamData.h"

namespace rz {

class EditorListTeamController;
class ListTeamController;
class TextCase;

class TeamSearch {
public:
    using ListField = const TeamData* ListTeamController::*;

    // The 22 catalogue lists in the order they are searched (the controller's declaration order).
    static const std::array<ListField, LeagueTable::RowCount>& SearchOrder();

    // Whether an already lower-cased name holds an already lower-cased text as a contiguous
    // run. Both are valid UTF-8 (as the lower-casing returns them), where a byte-wise match is
    // exactly a match of UTF-16 code units.
    static bool Contains(std::string_view loweredName, std::string_view loweredText);

    // Whether an already lower-cased text stands in an already lower-cased nickname as whole
    // words: "man" and "man utd" in "man utd", not "ma" or "an u". The text's spaces are
    // matched as typed ("utd " is not in "man utd"); a text of spaces only holds nothing.
    static bool NicknameHolds(std::string_view loweredNickname, std::string_view loweredText);

    // The exact matches in search order, then list order; after them the nickname matches and
    // then (a text without accents only) the accent-free matches, in the same order. An
    // empty text finds nothing.
    static std::vector<const teams*> Find(const ListTeamController& lists, const TextCase& textCase,
                                          const std::string& text);

    // One search with the search field's current text: an empty text changes nothing;
    // otherwise the left list is emptied and refilled with a team button per match, and the
    // back button is shown and the left scroll view shortened when anything matched.
    static void Run(EditorListTeamController& lists);
};

}  // namespace rz
