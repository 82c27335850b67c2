// What a wheel announces once when it comes to rest on a team: which wheel, which saved wheel
// (custom), the team and where its sector lies. Announced through GameState::results by the
// wheels' result steps (Controller, WheelController); the result row, the winner card, the
// winning sector's light, the win sound and fight mode listen.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/draw/Sprite.h"

namespace rz {

class SceneObject;
struct teams;

struct WheelResult {
    enum class Wheel { Clubs, Nations, Custom };  // the ready-made club or nation wheel, a saved wheel
    Wheel wheel = Wheel::Custom;
    const SceneObject* turning = nullptr;  // the wheel's turning object
    int slot = 0;                          // custom: the saved wheel 1 .. 4 shown; 0 otherwise
    // The winner's team number: custom, the slice's (also above 436, where no team is named);
    // ready-made wheels, the catalogue's number of the team the row names (0 if it lacks one).
    std::int32_t number = 0;
    const teams* team = nullptr;  // the catalogue's record, when there is one
    std::string name;             // the team's name as the wheel shows it; "" when none is named
    Sprite logo;                  // its logo or flag
    std::int32_t logoEntry = 0;   // ready-made wheels: the winner's entry in ChangeLogo's list (1 .. 42)
    // The winning sector, degrees counter-clockwise in the turning object's own frame.
    double sectorFrom = 0, sectorTo = 0;
    bool leaves = false;  // fight mode: the winner is taken off the saved wheel
    bool last = false;    // fight mode: the winner was the wheel's last team, the one left standing
    // A party draw's spin: the team goes to `player`, whose turn it was, and leaves the draw's
    // wheel (never the saved one); `slice` is its element in the draw's wheel.
    bool party = false;
    std::string player;
    std::size_t slice = 0;

    bool named() const { return !name.empty(); }
};

}  // namespace rz
