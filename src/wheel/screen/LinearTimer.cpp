/*
 * Copies the canvasWidth of the registered UIController to its own rectangle, and waits without
 * error while either of them is not there.
 */
#include "wheel/screen/LinearTimer.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UIRect.h"
#include "state/GameState.h"
#include "wheel/screen/UIController.h"

namespace rz {

void LinearTimer::onFirstFrame() {
    auto* r = object().get<UIRect>();
    const UIController* ui = GameState::of(engine()).registered.uiController;
    if (r && ui) r->setWidth(ui->canvasWidth);
}

void LinearTimer::onFrame() {
    auto* r = object().get<UIRect>();
    const UIController* ui = GameState::of(engine()).registered.uiController;
    // Compared first, so the width is set only in a frame where the measured value has changed.
    if (r && ui && r->width() != ui->canvasWidth) r->setWidth(ui->canvasWidth);
}

}  // namespace rz
