// The custom wheel's part of the wheel scene: the turning wheel (WheelController, its rigid
// body, the pie object with PieChartMeshContrller, the ready-drawn 1 to 4 slice picture of
// CircleController, the "Check" tick colliders), the custom pointer with its Kim1/Kim2 tick
// colliders, the spin button, the result display, the empty-wheel notice (with "Add teams"), the four wheel-slot
// buttons and the add-group popup. The wheel scene calls buildCustomWheel inside its build,
// after Variable, the object "ListTeamController" and UIController have been created (their
// first-frame steps must run before the wheel's) and before the popups that must cover the
// wheel's controls, and wires what it returns into VisibleManager and UIController. Clicks
// that leave the custom wheel (the add-group button's, "Add teams") are bound by the wheel scene.
// Layout: the wheel's centre at world height UIController::wheelCentreY, radius WheelRadius;
// the result, the slot buttons, the pointer and the spin button where the default wheel has
// its own, so that the two modes swap in place.
#pragma once
#include <cstddef>
#include <vector>

namespace rz {
class ButtonControl;
class Camera;
class EmptyWheelNudge;
class Engine;
class SceneObject;
class UIRect;
class UITextLabel;
}  // namespace rz

struct CustomWheelSlots {
    rz::SceneObject* world = nullptr;   // parent of the world objects; at the world origin, unturned
    rz::SceneObject* canvas = nullptr;  // the canvas object (or a child stretched over it): parent of the UI
    rz::Camera* camera = nullptr;       // the main camera (places the add-group popup over the wheel)
};

// The objects other classes refer to; names in quotes are the objects' names.
struct CustomWheelObjects {
    rz::SceneObject* wheel = nullptr;                 // "WheelControllerCustom": WheelController, RigidBody2D
    rz::SceneObject* pie = nullptr;                   // "pieChartCtrl": PieChartMeshContrller, labels and logos
    rz::SceneObject* imageResult = nullptr;           // "imageResult": logo, with "textNameClub" inside
    rz::SceneObject* groupButtonController = nullptr; // "GroupButtonController": ButtonController, buttonSave1..4
    rz::SceneObject* spinButton = nullptr;            // "SpinButtonCustom"
    rz::SceneObject* buttonSaveManager = nullptr;     // "buttonSaveManager": ButtonSaveManage
    rz::SceneObject* kimCustom = nullptr;             // "kimCustom": world parent of the pointer's colliders
    rz::SceneObject* anchorKimCustom = nullptr;       // "anchorKimCustom": the rim point under the pointer, with Kim1, Kim2
    rz::UIRect* kimUICustom = nullptr;                // "kimUICustom": the UI pointer, inside GroupButtonController
    rz::SceneObject* alertPopup = nullptr;            // "alertPopup"
    rz::ButtonControl* emptyAddTeams = nullptr;       // "EmptyWheelAddTeams": on the empty-wheel notice
    rz::EmptyWheelNudge* emptyNudge = nullptr;        // on the notice: what a Spin tap on an empty wheel does
    rz::SceneObject* addGroupButton2 = nullptr;       // "addGroupButton2": the add-group popup's button (hidden)
    rz::SceneObject* panelGroupButton = nullptr;      // "panelGroupButton": its panel behind the button (hidden)
    rz::UITextLabel* lastStanding = nullptr;          // "panelGroupButtonWinner": the fight's last team crowned
    rz::SceneObject* restoreWheelButton = nullptr;    // "RestoreWheelButton": "Play again" under it (hidden)
    // The controls that stand in the column of the wheel screen's controls (the result row,
    // the slot buttons), anchored at their height below its top.
    std::vector<rz::SceneObject*> inColumn;
};

// Scene values of the custom wheel.
struct CustomWheelValues {
    static constexpr float WheelRadius = 2.4f;   // world units at screen fit 1
    // 503 / 6.764 = 74.4 rad/s stays under the physics' cap of 78.5 rad/s; with the drag of
    // 0.8 every spin turns impulse / (inertia * drag) radians in all.
    static constexpr float Inertia = 6.764f;
    static constexpr float TimeColMax = 0.25f;   // seconds
    // New logo pictures painted before the wheel is first drawn; with more (a wheel of over
    // some 30 teams, each a logo at two sizes), they follow over the next frames.
    static constexpr std::size_t LogosPaintedAtOnce = 64;
};

CustomWheelObjects buildCustomWheel(rz::Engine& engine, const CustomWheelSlots& where);
