/*
 * Recolours both buttons on each call, so either method can follow the other or itself; button1 is
 * the bright one from the first frame.
 */
#include "wheel/screen/ButtonControllerAuto.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UIImage.h"
#include "wheel/slots/ButtonController.h"

namespace rz {

namespace {
// A button not set, or without an image, is passed over.
void tint(SceneObject* o, Color c) {
    if (o)
        if (auto* img = o->get<UIImage>()) img->setColor(c);
}
}  // namespace

void ButtonControllerAuto::onFirstFrame() { HighLightButton1(); }

void ButtonControllerAuto::HighLightButton1() {
    tint(button1, ButtonController::highlightColor);
    tint(button2, ButtonController::dimColor);
}

void ButtonControllerAuto::HighLightButton2() {
    tint(button1, ButtonController::dimColor);
    tint(button2, ButtonController::highlightColor);
}

}  // namespace rz
