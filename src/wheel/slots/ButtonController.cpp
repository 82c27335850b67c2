/*
 * Keeps the lit slot button and the shared slot number in step. A choice and a return to slot 1
 * both go through highlight, which runs beforeHighlight first, then recolours the buttons and
 * stores the number last.
 */
#include "wheel/slots/ButtonController.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UIImage.h"
#include "state/GameState.h"

namespace rz {

void ButtonController::onFirstFrame() {
    HighLightButton1();
    GameState::of(engine()).buttonStateInManual = 1;
    started_ = true;
}

void ButtonController::onEnabled() {
    HighLightButton1();
    GameState::of(engine()).buttonStateInManual = 1;
    // Being enabled before onFirstFrame has run sets slot 1 but makes no callback; later enablings
    // do both.
    if (started_ && returnedToSlot1) returnedToSlot1();
}

void ButtonController::HighLightButton1() { highlight(1); }
void ButtonController::HighLightButton2() { highlight(2); }
void ButtonController::HighLightButton3() { highlight(3); }
void ButtonController::HighLightButton4() { highlight(4); }

void ButtonController::highlight(int n) {
    if (beforeHighlight) beforeHighlight();
    SceneObject* buttons[] = {button1, button2, button3, button4};
    for (int k = 1; k <= 4; ++k) {
        SceneObject* b = buttons[k - 1];
        // A button that is not wired is skipped, yet the slot number below is still stored.
        if (!b) continue;
        if (auto* img = b->get<UIImage>()) img->setColor(k == n ? highlightColor : dimColor);
    }
    GameState::of(engine()).buttonStateInManual = n;
}

}  // namespace rz
