#include "editor/TeamSearch.h"

#include <utility>

#include "catalogue/ListTeamController.h"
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

bool TeamSearch::Contains(std::string_view loweredName, std::string_view loweredText) {
    return loweredName.find(loweredText) != std::string_view::npos;
}

std::vector<const teams*> TeamSearch::Find(const ListTeamController& lists, const TextCase& textCase,
                                           const std::string& text) {
    std::vector<const teams*> found;
    if (text.empty()) return found;
    const std::string loweredText = textCase.toLower(text);
    // Names as compared: lower-cased, and with their accents folded for the second pass.
    std::vector<std::pair<const teams*, std::string>> lowered;
    for (ListField field : SearchOrder()) {
        const TeamData* list = lists.*field;
        if (!list) continue;
        for (const teams& team : list->listTeam) {
            std::string name = textCase.toLower(team.nameTeam);
            if (Contains(name, loweredText)) found.push_back(&team);
            else lowered.emplace_back(&team, std::move(name));
        }
    }
    // Then the teams that only an accent-free comparison finds, in the same order.
    const std::string foldedText = textCase.foldAccents(loweredText);
    for (const auto& [team, name] : lowered)
        if (Contains(textCase.foldAccents(name), foldedText)) found.push_back(team);
    return found;
}

void TeamSearch::Run(ListTeamController& lists) {
    const InputField* field = lists.inputTeamName ? lists.inputTeamName->getInChildren<InputField>() : nullptr;
    if (!field || field->text().empty()) return;
    // The field's text is read once: the buttons made below cannot change it.
    const std::string text = field->text();
    const std::vector<const teams*> found = Find(lists, lists.engine().textCase(), text);
    if (lists.panelLeft) PanelChildren::RemoveAll(*lists.panelLeft);
    for (const teams* team : found) {
        if (lists._scrollViewLeft) lists._scrollViewLeft->ChangeHeighScrollViewLeft();
        if (lists.backButton) lists.backButton->object().setActive(true);
        TeamButtonList::AddTeamButton(lists, *team);
    }
    if (lists.leftListStatus) lists.leftListStatus->SearchShown(text, found.size());
}

}  // namespace rz
