#include "editor/DeleteButton.h"

#include "editor/ListPickedTeamContoller.h"
#include "editor/PanelChildren.h"
#include "editor/PanelRight.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace rz {

void DeleteButton::onFirstFrame() {
    SceneObject* panel = engine().findByName(PanelRight::ObjectName);
    panelRight = panel ? panel->get<PanelRight>() : nullptr;
    pickedTeams = panel ? panel->get<ListPickedTeamContoller>() : nullptr;
}

void DeleteButton::DeleteParentButton() {
    SceneObject* button = object().parent();
    if (!button || button->inRemoval()) return;  // a second tap in the same frame
    if (pickedTeams)
        pickedTeams->RemoveButton(*button);
    else
        PanelChildren::Remove(*button);
    if (panelRight) panelRight->setDeleteButtonFlag();
}

}  // namespace rz
