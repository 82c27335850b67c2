#include "editor/PanelRight.h"

#include "editor/ListPickedTeamContoller.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "state/GameState.h"
#include "state/StartWheel.h"
#include "state/Variable.h"
#include "wheel/slots/SelectGroupPanel.h"

namespace rz {

void PanelRight::onFirstFrame() {
    GameState& state = GameState::of(engine());
    state.selectedGroup = state.lastEdited = state.editorOpensOn();
    panelSlot_ = state.selectedGroup;
    ShowMark();
}

void PanelRight::onFrame() {
    if (GameState::of(engine()).deleteButtonflag) {
        // A flag left from an earlier visit with nothing waiting here has nothing to save.
        if (!deleteWaiting_ || SaveFromPanel(panelSlot_)) {
            GameState::of(engine()).deleteButtonflag = false;
            deleteWaiting_ = false;
        }
    }
    ShowMark();
}

// Hidden, the panel's routines stop: the waiting deletion is saved now rather than lost.
void PanelRight::onDisabled() { FlushDeleteSave(); }
void PanelRight::onDestroy() { FlushDeleteSave(); }

bool PanelRight::GetButtonIndexAllInPanelRight() { return SaveFromPanel(GameState::of(engine()).selectedGroup); }

bool PanelRight::SaveFromPanel(int k) {
    SavedWheel* wheel = GameState::of(engine()).slot(k);
    if (!wheel || !listPickedTeamScripts) return true;  // no slot selected, no panel: nothing to save
    wheel->Clear();
    for (const PickedEntries::Entry& entry : listPickedTeamScripts->entries().entries()) wheel->Add(entry.number);
    // An edited wheel is the start of the next fight: the kept start of the last one ends, and
    // before the edit is saved, so that a kill in between leaves no start rather than one
    // that would bring back the wheel from before the edit.
    const FileResult ended = StartWheel::End(engine().files(), k);
    if (!ended.ok) engine().log().write(ended.error);
    const bool saved = GameState::of(engine()).SaveSlot(k);
    ShowMark();
    return saved;
}

void PanelRight::setDeleteButtonFlag() {
    deleteWaiting_ = true;
    startRoutine(setFlag());
}

Routine PanelRight::setFlag() {
    co_await WaitSeconds(DeleteSaveDelay);
    GameState::of(engine()).deleteButtonflag = true;
}

void PanelRight::FlushDeleteSave() {
    if (!deleteWaiting_) return;
    // The panel is about to show another slot or to go: its buttons are the edited slot's
    // for the last time. A failed write stays marked in Variable, which retries the list.
    stopAllRoutines();
    deleteWaiting_ = false;
    GameState::of(engine()).deleteButtonflag = false;
    SaveFromPanel(panelSlot_);
}

void PanelRight::ChangePanelRightBasedOnDropdown() {
    FlushDeleteSave();
    panelSlot_ = GameState::of(engine()).selectedGroup;
    ShowMark();
    if (!listPickedTeamScripts) return;
    listPickedTeamScripts->RemoveAllButtons();
    switch (GameState::of(engine()).selectedGroup) {
        case 1: listPickedTeamScripts->LoadButtonFromArr1(); break;
        case 2: listPickedTeamScripts->LoadButtonFromArr2(); break;
        case 3: listPickedTeamScripts->LoadButtonFromArr3(); break;
        case 4: listPickedTeamScripts->LoadButtonFromArr4(); break;
        default: break;
    }
}

std::vector<std::string> PanelRight::ClearWheel() {
    FlushDeleteSave();
    if (!listPickedTeamScripts) return {};
    std::vector<std::string> held = listPickedTeamScripts->entries().numbers();
    listPickedTeamScripts->RemoveAllButtons();
    SaveFromPanel(panelSlot_);
    return held;
}

bool PanelRight::RestoreWheel(const std::vector<std::string>& numbers) {
    FlushDeleteSave();
    if (!listPickedTeamScripts) return true;
    listPickedTeamScripts->RemoveAllButtons();
    listPickedTeamScripts->AppendButtons(numbers);
    return SaveFromPanel(panelSlot_);
}

void PanelRight::ShowMark() {
    if (!notSavedMark) return;
    // Not saved until the list is in lasting storage (in the browser IndexedDB confirms a
    // write after the file is in place).
    const bool show = !GameState::of(engine()).IsStored(panelSlot_);
    if (notSavedMark->activeSelf() != show) notSavedMark->setActive(show);
}

}  // namespace rz
