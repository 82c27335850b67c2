// Switches the wheel scene between default mode (the ready-made wheel) and custom mode
// (the saved-wheel pie) by showing one set of objects and hiding the other; the wheels keep
// their state. One per wheel scene; the scene set-up fills the references.
#pragma once
#include "platform/core/Behaviour.h"

namespace rz {

class SceneObject;

class VisibleManager : public Behaviour {
public:
    // Default mode.
    SceneObject* imageResultDefaut = nullptr;
    SceneObject* SpinButtonDefault = nullptr;
    SceneObject* ModeButtonController = nullptr;
    SceneObject* WheelControllerDefault = nullptr;
    SceneObject* kimDefault = nullptr;
    // Custom mode.
    SceneObject* imageResultCustom = nullptr;
    SceneObject* GroupButtonController = nullptr;
    SceneObject* SpinButtonCustom = nullptr;
    SceneObject* WheelControllerCustom = nullptr;
    SceneObject* buttonSaveManager = nullptr;
    SceneObject* kimCustom = nullptr;
    SceneObject* alertPopup = nullptr;
    // Both modes: the button that switches to custom mode.
    SceneObject* customButton = nullptr;

    void onCreate() override;

    void ShowDefaltMode();
    void ShowCustomMode();
    // True while the wheel of the current mode turns forward.
    bool CheckIfRotating() const;
    void DisableEnavleButton();
    void EnalbleCustomButton();
};

}  // namespace rz
