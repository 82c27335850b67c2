/*
 * Turns catalogue teams into buttons on the left list and carries a tapped team, or a whole
 * league, over to the picked-team panel. A team travels through GameState::picked, which HandOff
 * fills before it asks the panel for a new row. HandOff does not save: TeamTapped does so after
 * its one team and AddAll once after its loop. The save takes its list from the panel's entries,
 * so it has to come after the hand-off or the new team would be missing from the file.
 */
#include "editor/TeamButtonList.h"

#include "catalogue/TeamData.h"
#include "catalogue/TeamNumber.h"
#include "editor/ButtonListPickedTeamController.h"
#include "editor/EditorListTeamController.h"
#include "editor/FullWheelNotice.h"
#include "editor/ListPickedTeamContoller.h"
#include "editor/PanelRight.h"
#include "platform/ui/ButtonControl.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITextLabel.h"
#include "state/GameState.h"
#include "wheel/slots/SelectGroupPanel.h"

namespace rz {

void TeamButtonList::AddList(EditorListTeamController& owner, const TeamData* list) {
    // Set before the null check, so a missing list also clears it; AddAll would otherwise go on
    // adding the league shown before.
    owner.listShown = list;
    if (!list) return;
    for (const teams& team : list->listTeam) AddTeamButton(owner, team);
}

SceneObject* TeamButtonList::AddTeamButton(EditorListTeamController& owner, const teams& team) {
    if (!owner.panelLeft || !owner.buttonListTeam) return nullptr;
    SceneObject& button = owner.engine().copy(owner.buttonListTeam, owner.panelLeft, true);
    button.setLocalScale({1, 1, 1});
    button.setName(owner.buttonListTeam.name + " " + team.nameTeam);  // "Team Real Madrid"
    if (auto* parts = button.get<ButtonListPickedTeamController>()) {
        if (parts->imageButton) parts->imageButton->setSprite(team.imageTeam);
        if (parts->textButton) parts->textButton->setText(team.nameTeam);
        // PickedMarks parses this text back to match the row with the teams on the wheel, so it
        // must stay in the form TeamNumber writes.
        if (parts->buttonIndex) parts->buttonIndex->setText(TeamNumber::write(team.countTeam));
    }
    if (auto* control = button.get<ButtonControl>()) {
        // The catalogue's record outlives every button; the owner lives in the same scene.
        EditorListTeamController* controller = &owner;
        const teams* record = &team;
        control->addClickHandler([controller, record] { TeamTapped(*controller, *record); });
    }
    return &button;
}

void TeamButtonList::TeamTapped(EditorListTeamController& owner, const teams& team) {
    // A full wheel takes no more: nothing is added or saved, and the editor says why.
    GameState& state = GameState::of(owner.engine());
    if (owner.lPTController && FullWheelNotice::isFull(owner.lPTController->entries().size())) {
        if (owner.fullWheelNotice) owner.fullWheelNotice->Show(state.selectedGroup);
        return;
    }
    HandOff(owner, team);
    if (owner.panelRight) owner.panelRight->GetButtonIndexAllInPanelRight();
}

void TeamButtonList::HandOff(EditorListTeamController& owner, const teams& team) {
    // Filled first because AddNewButton takes no argument and relies on the team being in place.
    GameState::of(owner.engine()).picked = {team.nameTeam, team.imageTeam, team.countTeam};
    if (owner.lPTController) owner.lPTController->AddNewButton();
}

std::size_t TeamButtonList::AddAll(EditorListTeamController& owner) {
    const TeamData* list = owner.listShown;
    // After a search listShown is null, so nothing is added; the 0 returned then is the same as
    // when every team fitted.
    if (!list || !owner.lPTController) return 0;
    std::size_t added = 0;
    std::size_t left = 0;
    for (const teams& team : list->listTeam) {
        // Asked again for each team, since each hand-off may fill the wheel. Once it is full the
        // loop runs on only to count: with room for 3 and a league of 20, `added` ends at 3 and
        // `left` at 17.
        if (FullWheelNotice::isFull(owner.lPTController->entries().size())) {
            ++left;
            continue;
        }
        HandOff(owner, team);
        ++added;
    }
    // A wheel that was full from the start has not changed, so no file is written for it.
    if (added && owner.panelRight) owner.panelRight->GetButtonIndexAllInPanelRight();
    if (left && owner.fullWheelNotice)
        owner.fullWheelNotice->ShowText(
            FullWheelNotice::notAllAddedMessage(GameState::of(owner.engine()).selectedGroup, added, left));
    return left;
}

}  // namespace rz
