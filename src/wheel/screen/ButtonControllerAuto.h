// The same highlight as the wheel-slot buttons for a pair of buttons, with no state of its
// own: one of the two in the highlight colour, the other dim.
#pragma once
#include "platform/core/Behaviour.h"

namespace rz {

class SceneObject;

class ButtonControllerAuto : public Behaviour {
public:
    SceneObject* button1 = nullptr;  // carries a UI image
    SceneObject* button2 = nullptr;

    void onFirstFrame() override;

    void HighLightButton1();
    void HighLightButton2();
};

}  // namespace rz
