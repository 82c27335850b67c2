/*
 * Removes the picked-team button that is this object's parent, then asks for a save and offers an
 * undo. The order matters: the old list and the team's number are read while the entry still
 * exists, and only then is the button removed.
 */
#include "editor/DeleteButton.h"

#include "editor/ListPickedTeamContoller.h"
#include "editor/PanelChildren.h"
#include "editor/PanelRight.h"
#include "editor/UndoNotice.h"
#include "catalogue/TeamLookup.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "state/GameState.h"

namespace rz {

void DeleteButton::onFirstFrame() {
    SceneObject* panel = engine().findByName(PanelRight::ObjectName);
    panelRight = panel ? panel->get<PanelRight>() : nullptr;
    pickedTeams = panel ? panel->get<ListPickedTeamContoller>() : nullptr;
    undo = panel ? panel->get<UndoNotice>() : nullptr;
}

void DeleteButton::DeleteParentButton() {
    SceneObject* button = object().parent();
    if (!button || button->inRemoval()) return;  // a second tap in the same frame
    // Without the panel's entries there is no list to restore, so the button just goes and no undo
    // is offered.
    if (!pickedTeams) {
        PanelChildren::Remove(*button);
        if (panelRight) panelRight->setDeleteButtonFlag();
        return;
    }
    // A full copy that still includes the team being deleted; the undo offer takes it over.
    std::vector<std::string> before = pickedTeams->entries().numbers();
    std::string removed;
    for (const PickedEntries::Entry& entry : pickedTeams->entries().entries())
        if (entry.row == button) removed = entry.number;
    pickedTeams->RemoveButton(*button);
    if (panelRight) panelRight->setDeleteButtonFlag();
    if (!undo) return;
    const TeamLookup::Result team = TeamLookup::fromText(engine(), removed);
    // When the number gives no team, the message uses the number itself, such as "Team 437".
    undo->Offer(GameState::of(engine()).selectedGroup, std::move(before),
                UndoNotice::removedMessage(team.isTeam() ? team.team->nameTeam : "Team " + removed));
}

}  // namespace rz
