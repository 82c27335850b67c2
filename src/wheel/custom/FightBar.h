// What the custom wheel shows of fight mode: the "Fight" badge while the setting is on, and
// for ShownSeconds after each removal of a winner an "Undo" that writes the team back where it
// was (GameState::undoRemoval, through WheelController::UndoRemoval). The offer ends early on
// the next spin, another saved wheel shown, the wheel changed in any other way (Play again, an
// edit) or the custom wheel put away. Sits on an object that is shown with the custom wheel.
#pragma once

#include "platform/core/Behaviour.h"

namespace rz {

class SceneObject;
class WheelController;

class FightBar : public Behaviour {
public:
    static constexpr double ShownSeconds = 5.0;

    SceneObject* badge = nullptr;       // "FightBadge"
    SceneObject* undoButton = nullptr;  // "FightUndoButton"
    WheelController* wheel = nullptr;

    // A winner has just left slot `slot`.
    void Offer(int slot);
    // The tap on Undo.
    void Undo();
    // The offer ends (a spin began).
    void Drop();
    bool offered() const { return slot_ != 0; }

    void onFirstFrame() override { show(); }
    void onFrame() override;
    void onDisabled() override { Drop(); }

private:
    void show();
    int slot_ = 0;          // the slot the offer is for, 0: none
    double offeredAt_ = 0;  // app clock time of the removal
};

}  // namespace rz
