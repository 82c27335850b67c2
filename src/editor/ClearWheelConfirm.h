// "Clear wheel" of the picked-team panel: asks once (ConfirmClearButton) before the edited
// slot is emptied and saved, then hands the list it held to the undo offer. A wheel with no
// teams has nothing to clear and opens nothing. The question is a popup over the editor (the
// back key or a tap beside its card cancels).
#pragma once
#include <cstddef>
#include <string>

#include "platform/core/Behaviour.h"

namespace rz {

class ListPickedTeamContoller;
class PanelRight;
class SceneObject;
class UITextLabel;
class UndoNotice;

class ClearWheelConfirm : public Behaviour {
public:
    SceneObject* popup = nullptr;     // the question, hidden until asked
    UITextLabel* question = nullptr;  // "Clear wheel 1?"
    UITextLabel* detail = nullptr;    // what it holds
    ListPickedTeamContoller* picked = nullptr;
    PanelRight* panel = nullptr;
    UndoNotice* undo = nullptr;  // optional

    // ClearWheelButton: opens the question for the edited slot, when it holds any team.
    void Ask();
    // ConfirmClearButton: empties and saves the slot, and offers the undo.
    void Confirm();
    // CancelClearButton, the back key, a tap beside the card.
    void Cancel();

    static std::string questionText(int slot);
    static std::string detailText(std::size_t teams);
};

}  // namespace rz
