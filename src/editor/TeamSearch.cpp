/*
 * Finds the teams for a typed text in up to three passes and fills the left list with them. Run
 * reads the field, calls Find and builds one button per returned pointer; the pointers lead into
 * the catalogue lists, so those lists must not change while the results are in use. Find walks the
 * lists once and passes the teams still unmatched on in `rest`, which keeps their order and stops
 * a later pass from adding the same entry again. The passes look for a substring of the name,
 * whole words of a nickname, and a substring with accents folded.
 */
#include "editor/TeamSearch.h"

#include <algorithm>
#include <set>
#include <utility>

#include "editor/EditorListTeamController.h"
#include "editor/LeftListStatus.h"
#include "editor/PanelChildren.h"
#include "editor/ScrollViewLeft.h"
#include "editor/TeamButtonList.h"
#include "platform/ui/ButtonControl.h"
#include "platform/core/Engine.h"
#include "platform/ui/InputField.h"
#include "platform/core/SceneObject.h"
#include "platform/text/TextCase.h"

namespace rz {

// The table holds pointers to members, so one static copy serves whichever controller Find is
// given. Its order is the order of the results. The size comes from LeagueTable::RowCount: with
// fewer entries than that, the array would end in null member pointers, which Find would follow.
const std::array<TeamSearch::ListField, LeagueTable::RowCount>& TeamSearch::SearchOrder() {
    static const std::array<ListField, LeagueTable::RowCount> order{
        &ListTeamController::premierTeamData, &ListTeamController::LaligaTeamData,
        &ListTeamController::bundesData,      &ListTeamController::ligue1Data,
        &ListTeamController::serieAData,      &ListTeamController::europeData,
        &ListTeamController::africaData,      &ListTeamController::theAmericasData,
        &ListTeamController::asiaData,        &ListTeamController::superLig,
        &ListTeamController::ekstraklasa,     &ListTeamController::primeira,
        &ListTeamController::major,           &ListTeamController::eredivisie,
        &ListTeamController::campeonata,      &ListTeamController::kleague,
        &ListTeamController::jleague,         &ListTeamController::russian,
        &ListTeamController::ukraina,         &ListTeamController::Season,
        &ListTeamController::argentina,       &ListTeamController::ligaMX,
    };
    return order;
}

// An empty text is found at position 0 of any name; Find returns early on an empty text and so
// never lets it match everything.
bool TeamSearch::Contains(std::string_view loweredName, std::string_view loweredText) {
    return loweredName.find(loweredText) != std::string_view::npos;
}

bool TeamSearch::NicknameHolds(std::string_view loweredNickname, std::string_view loweredText) {
    // This also turns away an empty text, so front() and back() below have a character to read.
    if (loweredText.find_first_not_of(' ') == std::string_view::npos) return false;
    // The text's own spaces count as they are typed, as in the name search.
    const bool openStart = loweredText.front() == ' ';
    // A text ending in a space has already matched the end of its word, so whatever follows is
    // accepted: "man " is found in "man utd" although 'u' comes next.
    const bool openEnd = loweredText.back() == ' ';
    // Later occurrences are tried too, since an early one may lie inside a word. In "oman man" the
    // text "man" is first found at 1, where the 'o' before it rules it out, then at 5, where it
    // follows a space and ends the nickname.
    for (std::size_t at = loweredNickname.find(loweredText); at != std::string_view::npos;
         at = loweredNickname.find(loweredText, at + 1)) {
        const std::size_t end = at + loweredText.size();
        const bool startsWord = openStart || at == 0 || loweredNickname[at - 1] == ' ';
        const bool endsWord = openEnd || end == loweredNickname.size() || loweredNickname[end] == ' ';
        if (startsWord && endsWord) return true;
    }
    return false;
}

std::vector<const teams*> TeamSearch::Find(const ListTeamController& lists, const TextCase& textCase,
                                           const std::string& text) {
    std::vector<const teams*> found;
    if (text.empty()) return found;
    const std::string loweredText = textCase.toLower(text);
    // Typed without accents: the user may not have them at hand, so names with them count.
    const bool plainText = textCase.foldAccents(text) == text;
    // The teams not found so far with their names as compared (lower-cased).
    std::vector<std::pair<const teams*, std::string>> rest;
    for (ListField field : SearchOrder()) {
        const TeamData* list = lists.*field;
        if (!list) continue;
        for (const teams& team : list->listTeam) {
            std::string name = textCase.toLower(team.nameTeam);
            if (Contains(name, loweredText)) found.push_back(&team);
            else rest.emplace_back(&team, std::move(name));
        }
    }
    // Then the teams a nickname names; an accent-free text also meets accented nicknames.
    std::set<std::int32_t> nicknamed;
    if (lists.nicknames) {
        // Text and nicknames are folded together or not at all, so a text typed with an accent
        // meets only nicknames that carry it too.
        const std::string comparedText = plainText ? textCase.foldAccents(loweredText) : loweredText;
        for (const Catalogue::Nickname& n : *lists.nicknames) {
            const std::string lowered = textCase.toLower(n.nickname);
            if (NicknameHolds(plainText ? textCase.foldAccents(lowered) : lowered, comparedText))
                nicknamed.insert(n.team);
        }
    }
    if (!nicknamed.empty()) {
        std::vector<std::pair<const teams*, std::string>> unnamed;
        for (auto& entry : rest) {
            // The nickname table gives a team number, so a team held in two lists is added for
            // both entries, in the order of `rest` and not of the nickname table.
            if (nicknamed.count(entry.first->countTeam)) found.push_back(entry.first);
            else unnamed.push_back(std::move(entry));
        }
        // Without this the accent pass below could add a team that its nickname has just found.
        rest = std::move(unnamed);
    }
    if (!plainText) return found;
    // The names in `rest` are lower-cased already, so folding is all that remains: "münchen"
    // becomes "munchen", which then holds the typed "munchen".
    const std::string foldedText = textCase.foldAccents(loweredText);
    for (const auto& [team, name] : rest)
        if (Contains(textCase.foldAccents(name), foldedText)) found.push_back(team);
    return found;
}

void TeamSearch::Run(EditorListTeamController& lists) {
    const InputField* field = lists.inputTeamName ? lists.inputTeamName->getInChildren<InputField>() : nullptr;
    if (!field || field->text().empty()) return;
    // The field's text is read once: the buttons made below cannot change it.
    const std::string text = field->text();
    const std::vector<const teams*> found = Find(lists, lists.engine().textCase(), text);
    // The old rows go even when nothing was found; the list is then left empty and the status is
    // told a count of 0.
    if (lists.panelLeft) PanelChildren::RemoveAll(*lists.panelLeft);
    // The rows no longer stand for one league, so AddAll must find no list until AddList sets one
    // again.
    lists.listShown = nullptr;
    for (const teams* team : found) {
        // Inside the loop so that a search without a match leaves the scroll view and the back
        // button as they were; repeating it for further matches only sets the same state again.
        if (lists._scrollViewLeft) lists._scrollViewLeft->ChangeHeighScrollViewLeft();
        if (lists.backButton) lists.backButton->object().setActive(true);
        TeamButtonList::AddTeamButton(lists, *team);
    }
    if (lists.leftListStatus) lists.leftListStatus->SearchShown(text, found.size());
}

}  // namespace rz
