// Stretches a bar of the wheel screen across the controls' column that UIController measured
// (the canvas width in portrait), again whenever the screen fit changes it.
#pragma once
#include "platform/core/Behaviour.h"

namespace rz {

class LinearTimer : public Behaviour {
public:
    void onFirstFrame() override;
    void onFrame() override;
};

}  // namespace rz
