// The name of the team whose slice stands under the pointer, on a label just above the
// pointer: on wheels of a hundred teams and more the slices are too thin for their names, so
// this is how a spin is read as it slows down. Sits on the label's object; the scene set-up
// gives it the turning object of its wheel. Every frame (after physics) it asks the same
// tests as the result check (SliceTest on the custom wheel, DefaultWheelTable on the
// ready-made one), so at rest it always names the team announced.
#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace rz {

class SceneObject;
class UITextLabel;

class PointerName : public Behaviour {
public:
    enum class Wheel { Default, Custom };
    Wheel wheel = Wheel::Custom;
    const SceneObject* turning = nullptr;  // the wheel's turning object

    void onCreate() override;
    void onFrame() override;

    // The name under the pointer as the wheel stands now ("" when no team is named there).
    std::string current() const;

private:
    UITextLabel* label_ = nullptr;
};

}  // namespace rz
