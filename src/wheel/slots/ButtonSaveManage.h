// Rebuilds the custom wheel for a wheel slot: clears the old slice names and logos, turns the
// wheel back to 0, builds the slot's saved wheel through PieChartMeshContrller and shows the
// empty-wheel alert for an empty one. Binds the four slot buttons' clicks before the first
// frame; WheelController uses its clearing and turning steps after a fight-mode removal.
#pragma once
#include "platform/core/Behaviour.h"

namespace rz {

class PieChartMeshContrller;
class SceneObject;

class ButtonSaveManage : public Behaviour {
public:
    SceneObject* buttonSave1 = nullptr;
    SceneObject* buttonSave2 = nullptr;
    SceneObject* buttonSave3 = nullptr;
    SceneObject* buttonSave4 = nullptr;
    PieChartMeshContrller* pieController = nullptr;
    SceneObject* pieChartCtrl = nullptr;
    SceneObject* ojectOfPieChart = nullptr;
    SceneObject* alertPopup = nullptr;

    void onCreate() override;
    void onFirstFrame() override;  // WaitForClick

    void WaitForClick();
    void LoadSlot(int n);
    void CreateWheel1();
    void ResetRotationOfPie();
    void DeleteAllChild();
};

}  // namespace rz
