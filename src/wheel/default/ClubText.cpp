#include "wheel/ClubText.h"

#include "platform/SceneObject.h"
#include "platform/UITextLabel.h"
#include "wheel/Controller.h"
#include "wheel/SpinningTex.h"

namespace rz {

void ClubText::onFirstFrame() {
    txt = object().get<UITextLabel>();
    if (txt) txt->setText("Spin to pick a random");
}

void ClubText::onFrame() {
    if (Controller::isTouch && SpinningTex::instance) SpinningTex::instance->Spinning();
}

}  // namespace rz
