// Keeps the edited wheel slot (GameState::selectedGroup) and its saved wheel in step
// with the picked-team panel it sits on ("Panel Right"): after every change the slot's list
// is set from the panel's entries (ListPickedTeamContoller), top first, and written to the
// slot's file at once
// (through the atomic write, so a failed save leaves the old file whole); a deletion is saved
// about 0.1 s later, and tried again each frame until a save goes through. A deletion still
// waiting is saved at once, to the slot it was made in, before the panel shows another slot
// and before the panel goes (leaving the editor, quitting). A failed save leaves the slot
// marked not saved in Variable, which tries it again until it lands; `notSavedMark` shows
// while the edited slot is marked, or its file is not yet in lasting storage (the browser's
// IndexedDB confirms a write after it). Choosing another slot refills the panel.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace rz {

class ListPickedTeamContoller;
class SceneObject;

class PanelRight : public Behaviour {
public:
    static constexpr const char* ObjectName = "Panel Right";
    static constexpr double DeleteSaveDelay = 0.1;

    ListPickedTeamContoller* listPickedTeamScripts = nullptr;
    SceneObject* notSavedMark = nullptr;  // shown while the edited slot's list is not in its file
    // A deletion waiting to be saved is marked in GameState::deleteButtonflag.

    // A visit of the editor starts on the wheel the screen showed in custom mode, else on the
    // one edited last (GameState::editorOpensOn).
    void onFirstFrame() override;
    void onFrame() override;
    void onDisabled() override;
    void onDestroy() override;

    // Sets the selected slot's saved wheel from the panel's entries and writes its file. False
    // only when the file could not be written (the list in memory already holds the entries).
    bool GetButtonIndexAllInPanelRight();
    // A picked-team button was deleted: save once the removal has taken effect.
    void setDeleteButtonFlag();
    // Saves a deletion still waiting, then empties the panel and shows the selected slot's
    // saved wheel.
    void ChangePanelRightBasedOnDropdown();
    // Empties the edited slot and saves it at once (a deletion still waiting is saved first);
    // returns the team-number texts it held, top first.
    std::vector<std::string> ClearWheel();
    // Makes `numbers` (top first) the edited slot's list again, in the panel and in its file,
    // with one save. False only when the file could not be written.
    bool RestoreWheel(const std::vector<std::string>& numbers);

    // A deletion waiting for its delay is saved now, to the slot the panel shows.
    void FlushDeleteSave();

private:
    Routine setFlag();
    // Sets slot k's list from the panel's entries and writes it.
    bool SaveFromPanel(int k);
    void ShowMark();
    int panelSlot_ = 0;      // the slot whose list the panel shows
    bool deleteWaiting_ = false;  // a delete was tapped and its save has not run yet
};

}  // namespace rz
