/*
 * Runs the question in two steps: Ask fills in and shows the popup, then Confirm or Cancel hides
 * it. Nothing is changed before Confirm.
 */
#include "editor/ClearWheelConfirm.h"

#include "editor/ListPickedTeamContoller.h"
#include "editor/PanelRight.h"
#include "editor/UndoNotice.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UITextLabel.h"
#include "state/GameState.h"

namespace rz {

std::string ClearWheelConfirm::questionText(int slot) { return "Clear wheel " + std::to_string(slot) + "?"; }

// 1 gives "Its one team leaves the wheel.", 5 gives "All 5 teams leave the wheel."
std::string ClearWheelConfirm::detailText(std::size_t teams) {
    return (teams == 1 ? std::string("Its one team leaves") : "All " + std::to_string(teams) + " teams leave") +
           " the wheel. You can undo it for a few seconds.";
}

void ClearWheelConfirm::Ask() {
    if (!popup || !picked || picked->entries().empty()) return;
    if (question) question->setText(questionText(GameState::of(engine()).selectedGroup));
    if (detail) detail->setText(detailText(picked->entries().size()));
    popup->setActive(true);
}

void ClearWheelConfirm::Confirm() {
    // Hidden before the panel is checked, so the popup closes even when there is nothing to clear
    // with.
    if (popup) popup->setActive(false);
    if (!panel) return;
    const int slot = GameState::of(engine()).selectedGroup;
    std::vector<std::string> held = panel->ClearWheel();
    // An empty list gets no offer, as there would be nothing to restore.
    if (undo && !held.empty()) undo->Offer(slot, std::move(held), UndoNotice::clearedMessage(slot));
}

void ClearWheelConfirm::Cancel() {
    if (popup) popup->setActive(false);
}

}  // namespace rz
