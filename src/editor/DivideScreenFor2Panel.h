// Splits the editor screen into its two halves once, before the first frame: each half's
// x scale becomes (screen pixels / its width) x 0.5, so a half whose rectangle is measured in
// screen pixels is drawn half the screen wide. The halves are not re-scaled later.
#pragma once
#include "platform/core/Behaviour.h"

namespace rz {

class UIRect;

class DivideScreenFor2Panel : public Behaviour {
public:
    UIRect* leftPanel = nullptr;
    UIRect* rightPanel = nullptr;

    void onFirstFrame() override;
};

}  // namespace rz
