#include "wheel/slots/SelectGroupPanel.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/ui/UITextLabel.h"
#include "state/GameState.h"

namespace rz {

void SelectGroupPanel::SelectGroup() { object().setActive(true); }

void SelectGroupPanel::SelectGroup1() { select(1); }
void SelectGroupPanel::SelectGroup2() { select(2); }
void SelectGroupPanel::SelectGroup3() { select(3); }
void SelectGroupPanel::SelectGroup4() { select(4); }

void SelectGroupPanel::select(int n) {
    object().setActive(false);
    if (groupButtonText)
        if (auto* label = groupButtonText->get<UITextLabel>()) label->setText("Group " + std::to_string(n));
    GameState::of(engine()).selectedGroup = n;
}

}  // namespace rz
