/*
 * Turns button taps into numbered requests to the registered ads manager, first writing to
 * GameState the wheel mode and slot that the wheel scene is to open with.
 */
#include "shell/ScenesController.h"

#include "platform/core/Engine.h"
#include "shell/AdsManager.h"
#include "state/GameState.h"

namespace rz {

void ScenesController::onCreate() { registerAs(GameState::of(engine()).registered.scenesController); }

void ScenesController::gate(int actionId) {
    // With no ads manager registered nothing is requested, though a mode or slot the caller has
    // just written stays written.
    if (AdsManager* ads = GameState::of(engine()).registered.adsManager) ads->ShowInterstitial(actionId);
}

void ScenesController::LoadCustom() { gate(2); }
void ScenesController::LoadDefaul() { gate(0); }
void ScenesController::LoadOption() { gate(1); }

void ScenesController::LoadDefaultFromOption() {
    GameState::of(engine()).WheelModeScenes = 0;
    gate(3);
}

void ScenesController::LoadCustomFromOption() {
    GameState& state = GameState::of(engine());
    state.WheelModeScenes = 1;
    state.startSlot = state.lastEdited;  // the wheel screen shows the wheel just edited
    gate(3);
}

int ScenesController::CurrentScenes() const { return engine().currentScene(); }

}  // namespace rz
