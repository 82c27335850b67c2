// The delete control of one picked-team button (a direct child of it): a tap takes the button
// and its entry out of the picked-team panel and has PanelRight save the slot once the
// button's removal has taken effect; the panel's UndoNotice then offers to take it back.
#pragma once
#include "platform/core/Behaviour.h"

namespace rz {

class ListPickedTeamContoller;
class PanelRight;
class UndoNotice;

class DeleteButton : public Behaviour {
public:
    PanelRight* panelRight = nullptr;  // found by name before the first frame
    ListPickedTeamContoller* pickedTeams = nullptr;  // the panel's entries, on the same object
    UndoNotice* undo = nullptr;  // the panel's undo offer (optional)

    void onFirstFrame() override;
    void DeleteParentButton();
};

}  // namespace rz
