#include "wheel/default/ClubText.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UITextLabel.h"
#include "wheel/default/Controller.h"
#include "wheel/default/SpinningTex.h"

namespace rz {

void ClubText::onFirstFrame() {
    txt = object().get<UITextLabel>();
    if (txt) txt->setText("Spin to pick a random");
}

void ClubText::onFrame() {
    if (Controller::isTouch && SpinningTex::instance) SpinningTex::instance->Spinning();
}

}  // namespace rz
