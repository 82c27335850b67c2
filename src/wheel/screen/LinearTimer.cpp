#include "wheel/screen/LinearTimer.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UIRect.h"
#include "wheel/screen/UIController.h"

namespace rz {

void LinearTimer::onFirstFrame() {
    auto* r = object().get<UIRect>();
    if (r && UIController::Instance) r->setWidth(UIController::Instance->canvasWidth);
}

}  // namespace rz
