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
    // Appends one button per element of `list`, each carrying the element's text unchanged on
    // its number label. An element no team stands for (above 436, out of its list's range,
    // not a number) gives a button with the template's own name and logo; the filling goes on.
    void CreateNewButtonRight(const SavedWheel& list);
    SceneObject* CopyTemplate();
};

}  // namespace rz
