// The picked-team panel's buttons ("Panel Right"): filled from a saved wheel in its order
// (first team on top) and given one more button at the top for each tapped team. It never
// removes buttons; PanelRight empties the panel before a refill and saves its contents.
#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ObjectTemplate.h"

namespace rz {

class ListTeamController;
class SavedWheel;
class SceneObject;

class ListPickedTeamContoller : public Behaviour {
public:
    ObjectTemplate buttonPickedTeamPrefaps;        // the picked-team button template
    SceneObject* panelRight = nullptr;             // "Panel Right": the buttons' parent
    ListTeamController* listTeamController = nullptr;

    // Before the scene's first frame: slot 1's teams, when it has any.
    void onFirstFrame() override;

    void LoadButtonFromArr1();
    void LoadButtonFromArr2();
    void LoadButtonFromArr3();
    void LoadButtonFromArr4();
    // A button for the last tapped team (ListTeamController's name, logo and index) at the top.
    void AddNewButton();

private:
    // Appends one button per element of `list`. A number above 436 gives a button with the
    // template's own content; an unreadable or out-of-range number ends the filling there.
    void CreateNewButtonRight(const SavedWheel& list);
    SceneObject* CopyTemplate();
};

}  // namespace rz
