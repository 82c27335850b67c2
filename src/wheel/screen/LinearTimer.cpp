#include "wheel/LinearTimer.h"

#include "platform/SceneObject.h"
#include "platform/UIRect.h"
#include "wheel/UIController.h"

namespace rz {

void LinearTimer::onFirstFrame() {
    auto* r = object().get<UIRect>();
    if (r && UIController::Instance) r->setWidth(UIController::Instance->canvasWidth);
}

}  // namespace rz
