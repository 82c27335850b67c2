// The label of the custom spin button: "Spinning" while the custom wheel turns forward,
// "Spin" otherwise. Sits on the label's own object.
#pragma once
#include "platform/core/Behaviour.h"

namespace rz {

class RigidBody2D;
class UITextLabel;
class WheelController;

class SpinTextWheelScene : public Behaviour {
public:
    WheelController* wheelController = nullptr;
    RigidBody2D* myBody = nullptr;
    UITextLabel* txt = nullptr;

    void onFirstFrame() override;
    void onFrame() override;
};

}  // namespace rz
