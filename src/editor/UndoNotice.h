// The editor's offer to take back the last clear or delete of the edited wheel: for
// ShownSeconds after the change a notice with "Undo" (UndoButton) shows over the right list,
// and a tap writes the wheel's list back as it was, in the panel and in the slot's file. The
// offer lives in memory only and ends early when the edited wheel changes in any other way
// (a team tapped, another slot chosen, the editor left), so an undo never writes over a later
// change. A new clear or delete replaces the offer. On the picked-team panel ("Panel Right").
#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace rz {

class ListPickedTeamContoller;
class PanelRight;
class SceneObject;
class UITextLabel;

class UndoNotice : public Behaviour {
public:
    static constexpr double ShownSeconds = 5.0;

    SceneObject* notice = nullptr;  // hidden while there is nothing to undo
    UITextLabel* text = nullptr;    // what the undo would take back
    ListPickedTeamContoller* picked = nullptr;
    PanelRight* panel = nullptr;

    // The edited slot `slot` held `before` (top first) until a change the user may take back,
    // told by `message` ("Wheel 1 cleared"); the panel already shows the change.
    void Offer(int slot, std::vector<std::string> before, const std::string& message);
    // Writes the list back as it was before the change and ends the offer.
    void Undo();
    bool offered() const { return offered_; }

    void onFrame() override;
    void onDisabled() override { Drop(); }

    static std::string clearedMessage(int slot);
    static std::string removedMessage(const std::string& teamName);

private:
    void Drop(bool fromRoutine = false);
    Routine HideLater();
    bool offered_ = false;
    int slot_ = 0;
    std::vector<std::string> before_;
    std::vector<std::string> after_;  // the list the change left; anything else ends the offer
};

}  // namespace rz
