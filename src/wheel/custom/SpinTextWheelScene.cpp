#include "wheel/SpinTextWheelScene.h"

#include "platform/RigidBody2D.h"
#include "platform/SceneObject.h"
#include "platform/UITextLabel.h"
#include "wheel/WheelController.h"

namespace rz {

void SpinTextWheelScene::onFirstFrame() {
    wheelController = WheelController::instance;
    myBody = wheelController ? wheelController->object().get<RigidBody2D>() : nullptr;
    txt = object().get<UITextLabel>();
}

void SpinTextWheelScene::onFrame() {
    if (!txt) return;
    txt->setText(myBody && myBody->angularVelocity() > 0 ? "Spinning" : "Spin");
}

}  // namespace rz
