// The picked-team panel ("Panel Right"): its list of entries (PickedEntries) and the buttons
// that show them. Filled from a saved wheel in its order (first team on top) and given one
// more entry at the top for each tapped team; a button's labels are set from its entry and
// never read back. Filling and adding never remove anything: PanelRight empties the panel
// before a refill and saves the entries.
#pragma once
#include <string>
#include <vector>

#include "editor/PickedEntries.h"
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

    // Before the scene's first frame: the teams of the slot the visit starts on.
    void onFirstFrame() override;

    void LoadButtonFromArr1();
    void LoadButtonFromArr2();
    void LoadButtonFromArr3();
    void LoadButtonFromArr4();
    // A button for the last tapped team (ListTeamController's name, logo and index) at the top.
    void AddNewButton();

    // What the panel holds, top first: what a save of the edited slot writes.
    const PickedEntries& entries() const { return entries_; }
    // Takes one button and its entry out of the panel (the button goes at the end of the frame).
    void RemoveButton(SceneObject& button);
    // Empties the panel: every entry and every button.
    void RemoveAllButtons();
    // Appends one entry and button per team-number text, top first, as a load from a saved
    // wheel does (the panel is not emptied first).
    void AppendButtons(const std::vector<std::string>& numbers);

private:
    // Appends one entry and button per element of `list`, each carrying the element's text
    // unchanged. An element no team stands for (above 436, out of its list's range,
    // not a number) gives a button with the template's own name and logo; the filling goes on.
    void CreateNewButtonRight(const std::vector<std::string>& list);
    SceneObject* CopyTemplate();
    PickedEntries entries_;
};

}  // namespace rz
