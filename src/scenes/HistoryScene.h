// The wheel scene's history: the "History" button beside the wheel-mode buttons and the
// history popup it opens (HistoryPopup: a scroll list of HistoryRow, newest first, and
// "Clear history"). The wheel scene calls buildHistory after its mode buttons, among its
// popups, so the popup covers the wheels' controls.
#pragma once

namespace rz {
class Engine;
class SceneObject;
}  // namespace rz

// `canvas`: the wheel scene's canvas object; `modeRow`: the wheel-mode buttons' row.
void buildHistory(rz::Engine& e, rz::SceneObject& canvas, rz::SceneObject& modeRow);
