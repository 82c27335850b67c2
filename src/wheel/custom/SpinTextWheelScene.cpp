/*
 * Finds the custom wheel's body once, then sets the label from its speed on each frame.
 */
#include "wheel/custom/SpinTextWheelScene.h"

#include "platform/physics/RigidBody2D.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UITextLabel.h"
#include "state/GameState.h"
#include "wheel/custom/WheelController.h"

namespace rz {

void SpinTextWheelScene::onFirstFrame() {
    // WheelController registers itself in onCreate, so the lookup waits for the first frame.
    wheelController = GameState::of(engine()).registered.wheelController;
    myBody = wheelController ? wheelController->object().get<RigidBody2D>() : nullptr;
    txt = object().get<UITextLabel>();
}

void SpinTextWheelScene::onFrame() {
    if (!txt) return;
    // Without a body, or at zero or negative speed, the label reads "Spin".
    txt->setText(myBody && myBody->angularVelocity() > 0 ? "Spinning" : "Spin");
}

}  // namespace rz
