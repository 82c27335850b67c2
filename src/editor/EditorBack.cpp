#include "editor/EditorBack.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/ButtonControl.h"
#include "shell/AdsManager.h"
#include "shell/ScenesController.h"
#include "state/GameState.h"

namespace rz {

void EditorBack::onFrame() {
    if (!engine().input().keyDown(Key::Back)) return;
    // the wheel screen opens its exit panel on a held back key: this press is spent here
    engine().input().consume(Key::Back);
    for (ButtonControl* b : backControls)
        if (b && b->object().shownInHierarchy()) {
            b->click();
            return;
        }
    if (!navigation) return;
    if (GameState::of(engine()).WheelModeScenes == 1)
        navigation->LoadCustomFromOption();
    else
        navigation->LoadDefaultFromOption();
}

}  // namespace rz
