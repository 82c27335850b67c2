// Keeps the edited wheel slot (SelectGroupPanel::selectedGroup) and its saved wheel in step
// with the picked-team panel it sits on ("Panel Right"): after every change the slot's list
// is rebuilt from the panel's buttons, top first, and written to the slot's file at once
// (through the atomic write, so a failed save leaves the old file whole); a deletion is saved
// about 0.1 s later, and tried again each frame until a save goes through. Choosing another
// slot refills the panel and writes nothing.
#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace rz {

class ListPickedTeamContoller;

class PanelRight : public Behaviour {
public:
    static constexpr const char* ObjectName = "Panel Right";
    static constexpr double DeleteSaveDelay = 0.1;

    ListPickedTeamContoller* listPickedTeamScripts = nullptr;
    // A deletion waits to be saved.
    static inline bool deleteButtonflag = false;

    // Every visit of the editor starts on slot 1.
    void onFirstFrame() override;
    void onFrame() override;

    // Rebuilds the selected slot's saved wheel from the panel and writes its file. False only
    // when the file could not be written (the list in memory already holds the panel).
    bool GetButtonIndexAllInPanelRight();
    // A picked-team button was deleted: save once the removal has taken effect.
    void setDeleteButtonFlag();
    // Empties the panel and shows the selected slot's saved wheel.
    void ChangePanelRightBasedOnDropdown();

private:
    Routine setFlag();
    bool lastSaveFailed_ = false;  // log a failing save once, not on every retry
};

}  // namespace rz
