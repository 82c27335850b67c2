/*
 * Puts the app classes' static fields back to fixed starting values, so that several apps can run
 * one after another in one process. The assignments do not depend on each other and are grouped by
 * source folder. Nothing checks the list: a field left out carries its last value from one app
 * into the next, where it shows up as a result that depends on run order.
 */
#include "scenes/ProcessState.h"

#include "catalogue/ListTeamController.h"
#include "editor/PanelRight.h"
#include "shell/AdsManager.h"
#include "shell/Background.h"
#include "shell/ScenesController.h"
#include "shell/VisibleManager.h"
#include "state/SaveData.h"
#include "state/SavedWheel.h"
#include "state/Variable.h"
#include "wheel/custom/CircleController.h"
#include "wheel/custom/PieChartMeshContrller.h"
#include "wheel/custom/WheelController.h"
#include "wheel/default/Controller.h"
#include "wheel/default/SpawnPlayer.h"
#include "wheel/default/SpinningTex.h"
#include "wheel/screen/UIController.h"
#include "wheel/slots/ButtonController.h"
#include "wheel/slots/ButtonSaveManage.h"
#include "wheel/slots/SelectGroupPanel.h"

namespace rz {

// ADD EVERY NEW CLASS-WIDE FIELD HERE (a `static inline` member of an app class), with the
// value it has when the process starts. `grep -rn "static inline" src` lists them all.
void ProcessState::reset() {
    // catalogue/
    ListTeamController::name.clear();
    ListTeamController::logo = {};
    ListTeamController::index = 0;

    // editor/
    PanelRight::deleteButtonflag = false;

    // shell/
    AdsManager::instance = nullptr;
    AdsManager::WheelModeScenes = 0;
    AdsManager::bannerLoadStatus = false;
    // Setting a registered instance to null only forgets it. A pointer kept from an earlier app
    // would dangle once that app's objects are gone.
    Background::Instance = nullptr;
    ScenesController::instance = nullptr;
    VisibleManager::instance = nullptr;

    // state/
    SaveData::scaleObject = 1.0f;
    Variable::Instance = nullptr;
    Variable::soundState = 0;
    Variable::fightModeState = 0;
    Variable::autoRotateState = 0;
    // A whole default SavedWheel is assigned, so a member added to that type later is reset here
    // without a change.
    Variable::arr1 = SavedWheel{};
    Variable::arr2 = SavedWheel{};
    Variable::arr3 = SavedWheel{};
    Variable::arr4 = SavedWheel{};
    Variable::notSaved = {};

    // wheel/custom/
    CircleController::Instance = nullptr;
    PieChartMeshContrller::Instance = nullptr;
    WheelController::instance = nullptr;

    // wheel/default/
    Controller::instance = nullptr;
    Controller::isTouch = false;
    // False means nations: the wheel scene lights its Nations button while GameState's field of
    // this name is false.
    SpawnPlayer::playerIsClub = false;
    SpinningTex::instance = nullptr;

    // wheel/screen/
    UIController::Instance = nullptr;
    UIController::spinForce = 0;

    // wheel/slots/
    ButtonController::buttonStateInManual = 0;
    ButtonSaveManage::instance = nullptr;
    ButtonSaveManage::enableWheelFunction = false;
    SelectGroupPanel::selectedGroup = 0;
}

}  // namespace rz
