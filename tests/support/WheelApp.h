// The app's wheel scene in a headless engine, for tests and the fairness study: the
// class-wide app state reset as a fresh process has it, and the engine started on scene 0.
// Includes only the app's own headers, so code outside the test target can include it by a
// relative path.
#pragma once
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "scenes/WheelScene.h"
#include "shell/AdsManager.h"
#include "shell/ScenesController.h"
#include "state/SaveData.h"
#include "state/Variable.h"
#include "wheel/slots/ButtonController.h"
#include "wheel/slots/ButtonSaveManage.h"
#include "wheel/default/Controller.h"
#include "wheel/slots/SelectGroupPanel.h"
#include "wheel/default/SpawnPlayer.h"
#include "wheel/screen/UIController.h"

namespace rztest {

// The wheel scene's class-wide state (modes, force, settings, the four saved wheels).
inline void resetAppState() {
    rz::AdsManager::WheelModeScenes = 0;
    rz::AdsManager::bannerLoadStatus = false;
    rz::UIController::spinForce = 0;
    rz::SpawnPlayer::playerIsClub = false;
    rz::Controller::isTouch = false;
    rz::SaveData::scaleObject = 1.0f;
    rz::Variable::soundState = rz::Variable::fightModeState = rz::Variable::autoRotateState = 0;
    rz::Variable::arr1 = rz::SavedWheel{};
    rz::Variable::arr2 = rz::SavedWheel{};
    rz::Variable::arr3 = rz::SavedWheel{};
    rz::Variable::arr4 = rz::SavedWheel{};
}

// The same and the custom wheel's: the chosen slot, the wheel lock and the editor's group.
inline void resetCustomWheelState() {
    resetAppState();
    rz::ButtonController::buttonStateInManual = 0;
    rz::ButtonSaveManage::enableWheelFunction = false;
    rz::SelectGroupPanel::selectedGroup = 0;
}

// An engine of `o` on the real wheel scene (scene 0), opened in `wheelMode` (0 default wheel,
// 1 custom wheel) and run for its first frame. With `editorStandIn`, scene 1 is a stand-in
// for the editor that only offers the two ways back.
inline std::unique_ptr<rz::Engine> startWheelScene(const rz::EngineOptions& o, int wheelMode,
                                                   bool editorStandIn = true) {
    auto engine = std::make_unique<rz::Engine>(o);
    engine->registerScene(0, buildWheelScene);
    if (editorStandIn)
        engine->registerScene(1, [](rz::Engine& e) { e.createObject("ScenesController").add<rz::ScenesController>(); });
    rz::AdsManager::WheelModeScenes = wheelMode;
    engine->loadSceneNow(0);
    engine->runFrame();
    return engine;
}

}  // namespace rztest
