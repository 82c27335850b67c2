#include "shell/ScenesController.h"

#include "platform/core/Engine.h"
#include "shell/AdsManager.h"

namespace rz {

void ScenesController::onCreate() { registerAs(instance); }

namespace {
void gate(int actionId) {
    if (AdsManager::instance) AdsManager::instance->ShowInterstitial(actionId);
}
}  // namespace

void ScenesController::LoadCustom() { gate(2); }
void ScenesController::LoadDefaul() { gate(0); }
void ScenesController::LoadOption() { gate(1); }

void ScenesController::LoadDefaultFromOption() {
    AdsManager::WheelModeScenes = 0;
    gate(3);
}

void ScenesController::LoadCustomFromOption() {
    AdsManager::WheelModeScenes = 1;
    gate(3);
}

int ScenesController::CurrentScenes() const { return engine().currentScene(); }

}  // namespace rz
