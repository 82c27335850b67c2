/*
 * Swaps the custom wheel over to the saved teams of one slot. The click handlers bound on the
 * first frame lead to LoadSlot, which looks the slot up, clears the old children, turns the wheel
 * back, builds the new one and sets the empty-wheel alert last.
 */
#include "wheel/slots/ButtonSaveManage.h"

#include "platform/ui/ButtonControl.h"
#include "platform/core/SceneObject.h"
#include "state/GameState.h"
#include "wheel/custom/PieChartMeshContrller.h"

namespace rz {

void ButtonSaveManage::onCreate() { registerAs(GameState::of(engine()).registered.buttonSaveManage); }

void ButtonSaveManage::onFirstFrame() { WaitForClick(); }

void ButtonSaveManage::WaitForClick() {
    SceneObject* buttons[] = {buttonSave1, buttonSave2, buttonSave3, buttonSave4};
    for (int n = 1; n <= 4; ++n) {
        SceneObject* b = buttons[n - 1];
        if (!b) continue;
        // n is captured by value, so each handler keeps its own slot number after the loop has
        // moved on.
        if (auto* ctl = b->get<ButtonControl>()) ctl->addClickHandler([this, n] { LoadSlot(n); });
    }
}

void ButtonSaveManage::LoadSlot(int n) {
    SavedWheel* list = GameState::of(engine()).slot(n);
    // Checked before anything is cleared: a slot number without a list leaves the present wheel
    // standing.
    if (!list) return;
    DeleteAllChild();
    ResetRotationOfPie();
    if (pieController) {
        pieController->AddTextImageToWheel(*list);
        if (!pieController->lastBuildComplete) return;  // a build that ended early leaves the alert
    }
    // Set in both directions, so a filled slot also puts out the alert that an empty one left on.
    if (alertPopup) alertPopup->setActive(list->empty());
}

void ButtonSaveManage::CreateWheel1() {
    if (!GameState::of(engine()).enableWheelFunction) return;
    LoadSlot(1);
}

void ButtonSaveManage::ResetRotationOfPie() {
    if (!ojectOfPieChart) return;
    Vec3 r = ojectOfPieChart->localRotation();
    // Only the turn about z is reset; a tilt about x or y stays.
    ojectOfPieChart->setLocalRotation({r.x, r.y, 0});
}

void ButtonSaveManage::DeleteAllChild() {
    if (!pieChartCtrl) return;
    for (SceneObject* c : pieChartCtrl->children()) c->remove();
}

}  // namespace rz
