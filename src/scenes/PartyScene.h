// The wheel scene's party draw: the "Players" button beside the wheel-mode buttons (custom
// mode only), the players popup it opens (PartyPopup) and, over the custom wheel, the party
// board with its end button, the re-roll offer and the panel of a finished draw (PartyBoard).
// The wheel scene calls buildParty after the custom wheel (so the panels lie over its spin
// button) and among its popups; it hands the returned board the way to end fight mode.
#pragma once

namespace rz {
class Engine;
class PartyBoard;
class SceneObject;
}  // namespace rz
struct CustomWheelObjects;

// `canvas`: the scene's canvas; `customLayer`: the custom wheel's layer; `modeRow`: the
// wheel-mode buttons' row.
rz::PartyBoard& buildParty(rz::Engine& e, rz::SceneObject& canvas, rz::SceneObject& customLayer,
                           rz::SceneObject& modeRow, const CustomWheelObjects& custom);
