#include "wheel/screen/UIController.h"

#include <algorithm>

#include "platform/ui/ButtonControl.h"
#include "platform/draw/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "shell/AdsManager.h"
#include "shell/VisibleManager.h"
#include "state/SaveData.h"
#include "state/Variable.h"

namespace rz {

namespace {
void setShown(SceneObject* o, bool on) {
    if (o) o->setActive(on);
}
void tint(SceneObject* o, Color c) {
    if (!o) return;
    if (auto* img = o->get<UIImage>()) img->setColor(c);
}
}  // namespace

void UIController::onCreate() { registerAs(Instance); }

float UIController::ScaleForAspect(float aspect) {
    float t = (std::min(aspect, 0.45957446f) - 0.40971169f) / 0.049862772f;
    t = std::clamp(t, 0.0f, 1.0f);
    return 0.85f + 0.15f * t;
}

void UIController::onFirstFrame() {
    if (auto* r = object().get<UIRect>()) canvasWidth = r->width();
    Camera* cam = engine().mainCamera();
    SaveData::scaleObject = ScaleForAspect(cam ? cam->aspect() : static_cast<float>(engine().screenWidth()) /
                                                                     static_cast<float>(engine().screenHeight()));
    VisibleManager* vm = VisibleManager::instance;
    if (AdsManager::WheelModeScenes != 0) {
        if (vm) vm->ShowCustomMode();
        CustomColor();
    } else {
        if (vm) vm->ShowDefaltMode();
        DefaultColor();
    }
    if (!kimUI) return;
    const float x0 = kimUI->anchoredPosition().x;
    placePointer(anchorKim, kimUI, x0);
    placePointer(anchorKimCustom, kimUICustom, x0);
}

void UIController::placePointer(SceneObject* anchor, UIRect* pointer, float x0) {
    if (!anchor || !pointer) return;
    Vec3 p = anchor->worldPosition();
    anchor->setWorldPosition({p.x, SaveData::scaleObject * (p.y - wheelCentreY) + wheelCentreY, p.z});
    Camera* cam = engine().mainCamera();
    if (!cam) return;
    Vec3 v = cam->worldToViewportPoint(anchor->worldPosition());
    const float h = canvas ? canvas->height() : 0.0f;
    pointer->setAnchoredPosition({x0, (v.y - 0.5f) * h});
}

float UIController::SetForce() {
    if (Variable::autoRotateState != 0) return 0;
    return engine().random().range(50.0f, 220.0f);
}

void UIController::ShowForce() {
    if (!timer) return;
    if (auto* img = timer->get<UIImage>()) img->setFillAmount((spinForce - minSpinForce) / (maxSpinForce - minSpinForce));
}

void UIController::SetForceTouch() {
    if (Variable::autoRotateState != 1) return;
    if (VisibleManager::instance && VisibleManager::instance->CheckIfRotating()) return;
    setShown(timer, true);
    spinForce = minSpinForce;
    ShowForce();
    startRoutine(UpTheForce());
}

Routine UIController::UpTheForce() {
    co_await WaitSeconds(0.0001);
    spinForce += 7;
    ShowForce();
    if (spinForce < maxSpinForce)
        startRoutine(UpTheForce());
    else
        startRoutine(DownTheForce());
}

Routine UIController::DownTheForce() {
    co_await WaitSeconds(0.0001);
    spinForce -= 7;
    ShowForce();
    if (spinForce > minSpinForce)
        startRoutine(DownTheForce());
    else
        startRoutine(UpTheForce());
}

void UIController::ResetForceTouch() {
    if (Variable::autoRotateState != 1) return;
    stopAllRoutines();
    setShown(timer, false);
}

void UIController::DefaultColor() {
    CloseAddGroupButton();
    tint(DefaultButtonScenes, onColor);
    tint(CustomButtonScenes, offColor);
}

void UIController::CustomColor() {
    tint(CustomButtonScenes, onColor);
    tint(DefaultButtonScenes, offColor);
    if (customButton)
        if (auto* b = customButton->get<ButtonControl>()) b->setEnabled(false);
}

void UIController::ShowSettingPopUp() { setShown(settingPopUp, true); }
void UIController::CloseSettingMode() { setShown(settingPopUp, false); }
void UIController::OpenBgSetting() { setShown(backgroundSetting, true); }
void UIController::CloseBgSetting() { setShown(backgroundSetting, false); }

void UIController::OpenAddGroupButton() {
    setShown(addGroupButton2, true);
    setShown(panelGroupButton, true);
}

void UIController::CloseAddGroupButton() {
    setShown(addGroupButton2, false);
    setShown(panelGroupButton, false);
}

}  // namespace rz
