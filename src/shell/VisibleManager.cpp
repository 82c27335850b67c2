/*
 * Records the wheel mode in GameState and sets the matching objects active or inactive, so that
 * CheckIfRotating can pick its wheel from the same field. Null references are skipped, so a scene
 * may leave some unfilled.
 */
#include "shell/VisibleManager.h"

#include "platform/ui/ButtonControl.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/core/SceneObject.h"
#include "shell/AdsManager.h"
#include "state/GameState.h"

namespace rz {

namespace {
void show(SceneObject* o, bool on) {
    if (o) o->setActive(on);
}
ButtonControl* buttonOf(SceneObject* o) { return o ? o->get<ButtonControl>() : nullptr; }
}  // namespace

void VisibleManager::onCreate() { registerAs(GameState::of(engine()).registered.visibleManager); }

void VisibleManager::ShowDefaltMode() {
    GameState::of(engine()).WheelModeScenes = 0;
    for (SceneObject* o : {imageResultDefaut, SpinButtonDefault, ModeButtonController, WheelControllerDefault, kimDefault})
        show(o, true);
    // alertPopup is hidden here but not shown again by ShowCustomMode, so an alert left open does
    // not come back with custom mode.
    for (SceneObject* o : {imageResultCustom, GroupButtonController, SpinButtonCustom, WheelControllerCustom,
                           buttonSaveManager, kimCustom, alertPopup})
        show(o, false);
}

void VisibleManager::ShowCustomMode() {
    GameState::of(engine()).WheelModeScenes = 1;
    for (SceneObject* o : {imageResultDefaut, SpinButtonDefault, ModeButtonController, WheelControllerDefault, kimDefault})
        show(o, false);
    for (SceneObject* o : {imageResultCustom, GroupButtonController, SpinButtonCustom, WheelControllerCustom,
                           buttonSaveManager, kimCustom})
        show(o, true);
}

bool VisibleManager::CheckIfRotating() const {
    // A mode other than 1 counts as default here.
    SceneObject* wheel = GameState::of(engine()).WheelModeScenes == 1 ? WheelControllerCustom : WheelControllerDefault;
    if (!wheel) return false;
    auto* body = wheel->get<RigidBody2D>();
    // Strictly above zero: a wheel at rest, without a body or with a velocity of -30 counts as not
    // rotating.
    return body && body->angularVelocity() > 0;
}

void VisibleManager::DisableEnavleButton() {
    // Acts on the button component alone; the object is not deactivated.
    if (auto* b = buttonOf(customButton)) b->setEnabled(false);
}

void VisibleManager::EnalbleCustomButton() {
    if (auto* b = buttonOf(customButton)) b->setEnabled(true);
}

}  // namespace rz
