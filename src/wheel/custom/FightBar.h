// What the custom wheel shows of fight mode: the "Fight" badge while the setting is on, and
// for ShownSeconds after each removal of a winner an "Undo" that writes the team back where it
// was (GameState::undoRemoval, through WheelController::UndoRemoval). The offer ends early on
// the next spin, another saved wheel shown, the wheel changed in any other way (Play again, an
// edit) or the custom wheel put away. Sits on an object that is shown with the custom wheel.
// The badge and Undo stand just outside the wheel's rim, at its upper left and upper right
// (cornerPlace), wherever the window's shape puts the wheel and however large.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vec2.h"

namespace rz {

class Camera;
class SceneObject;
class WheelController;

class FightBar : public Behaviour {
public:
    static constexpr double ShownSeconds = 5.0;
    static constexpr float Gap = 16;  // canvas units between the rim and the badge or Undo

    SceneObject* badge = nullptr;       // "FightBadge", anchored at the canvas centre
    SceneObject* undoButton = nullptr;  // "FightUndoButton", anchored at the canvas centre
    WheelController* wheel = nullptr;
    SceneObject* canvas = nullptr;  // its UI rectangle gives the screen in canvas units
    Camera* cam = nullptr;
    float rimRadius = 0;  // world units at screen fit 1: the rim's outer edge

    // A winner has just left slot `slot`.
    void Offer(int slot);
    // The tap on Undo.
    void Undo();
    // The offer ends (a spin began).
    void Drop();
    bool offered() const { return slot_ != 0; }

    // Where a box of `size` stands beside a disc of `radius` at `centre` (canvas units from the
    // canvas centre), on the left (side -1) or the right (side 1) of its top: its inner lower
    // corner Gap outside the rim, and higher where the wheel's square (the disc and Gap) or a
    // screen of `screen` pushes it inwards.
    static Vec2 cornerPlace(Vec2 centre, float radius, Vec2 size, int side, Vec2 screen);

    void onFirstFrame() override { show(); }
    void onFrame() override;
    void onDisabled() override { Drop(); }

private:
    void show();
    void place(SceneObject* item, int side);
    int slot_ = 0;          // the slot the offer is for, 0: none
    double offeredAt_ = 0;  // app clock time of the removal
};

}  // namespace rz
