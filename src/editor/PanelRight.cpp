#include "editor/PanelRight.h"

#include "editor/ButtonListTeam.h"
#include "editor/ListPickedTeamContoller.h"
#include "editor/PanelChildren.h"
#include "platform/core/DebugLog.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UITextLabel.h"
#include "state/SavedWheelFile.h"
#include "state/Variable.h"
#include "wheel/slots/SelectGroupPanel.h"

namespace rz {

void PanelRight::onFirstFrame() { SelectGroupPanel::selectedGroup = 1; }

void PanelRight::onFrame() {
    if (!deleteButtonflag) return;
    if (GetButtonIndexAllInPanelRight()) deleteButtonflag = false;
}

bool PanelRight::GetButtonIndexAllInPanelRight() {
    const int slot = SelectGroupPanel::selectedGroup;
    SavedWheel* wheel = Variable::slot(slot);
    if (!wheel) return true;  // no slot selected: nothing to save
    wheel->Clear();
    for (SceneObject* button : object().children()) {
        SceneObject* indexObject = PanelChildren::DirectChild(*button, ButtonListTeam::IndexChildName);
        UITextLabel* label = indexObject ? indexObject->get<UITextLabel>() : nullptr;
        if (label) wheel->Add(label->text());
    }
    const FileResult written =
        SavedWheelFile::BinarySerialize(engine().files(), *wheel, SavedWheelFile::fileNameOfSlot(slot));
    if (!written.ok) {
        if (!lastSaveFailed_) engine().log().write("saving slot " + std::to_string(slot) + " failed: " + written.error);
        lastSaveFailed_ = true;
        return false;
    }
    lastSaveFailed_ = false;
    return true;
}

void PanelRight::setDeleteButtonFlag() { startRoutine(setFlag()); }

Routine PanelRight::setFlag() {
    co_await WaitSeconds(DeleteSaveDelay);
    deleteButtonflag = true;
}

void PanelRight::ChangePanelRightBasedOnDropdown() {
    PanelChildren::RemoveAll(object());
    if (!listPickedTeamScripts) return;
    switch (SelectGroupPanel::selectedGroup) {
        case 1: listPickedTeamScripts->LoadButtonFromArr1(); break;
        case 2: listPickedTeamScripts->LoadButtonFromArr2(); break;
        case 3: listPickedTeamScripts->LoadButtonFromArr3(); break;
        case 4: listPickedTeamScripts->LoadButtonFromArr4(); break;
        default: break;
    }
}

}  // namespace rz
