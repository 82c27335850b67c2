/*
 * Offers one step back after a wheel was cleared or a team removed. Offer keeps the list to return
 * to and a copy of what the panel holds at that moment; the offer ends when onFrame sees another
 * slot or other entries, when the time runs out, or when Undo uses it. Offer must therefore be
 * called after the change has reached the entries, or that change itself would end the offer on
 * the next frame.
 */
#include "editor/UndoNotice.h"

#include "editor/ListPickedTeamContoller.h"
#include "editor/PanelRight.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UITextLabel.h"
#include "state/GameState.h"

namespace rz {

std::string UndoNotice::clearedMessage(int slot) { return "Wheel " + std::to_string(slot) + " cleared"; }

std::string UndoNotice::removedMessage(const std::string& teamName) { return teamName + " removed"; }

void UndoNotice::Offer(int slot, std::vector<std::string> before, const std::string& message) {
    offered_ = true;
    slot_ = slot;
    before_ = std::move(before);
    after_ = picked ? picked->entries().numbers() : std::vector<std::string>{};
    if (text) text->setText(message);
    if (notice) notice->setActive(true);
    // The timer of an earlier offer would otherwise keep running and hide this notice too soon.
    stopAllRoutines();
    startRoutine(HideLater());
}

void UndoNotice::Undo() {
    if (!offered_) return;
    // Moved out first because Drop clears before_; the offer is closed before RestoreWheel changes
    // the entries, so it cannot be used twice.
    const std::vector<std::string> before = std::move(before_);
    Drop();
    if (panel) panel->RestoreWheel(before);
}

void UndoNotice::onFrame() {
    if (!offered_) return;
    // Another slot or another change: the list to go back to is no longer the one before.
    if (GameState::of(engine()).selectedGroup != slot_ || !picked || picked->entries().size() != after_.size() ||
        picked->entries().numbers() != after_)
        Drop();
}

void UndoNotice::Drop(bool fromRoutine) {
    offered_ = false;
    before_.clear();
    after_.clear();
    if (!fromRoutine) stopAllRoutines();  // the hiding routine ends by itself
    if (notice && notice->activeSelf()) notice->setActive(false);
}

Routine UndoNotice::HideLater() {
    co_await WaitSeconds(ShownSeconds);
    Drop(true);
}

}  // namespace rz
