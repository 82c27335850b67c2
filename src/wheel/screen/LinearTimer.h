// Stretches a bar of the wheel screen to the canvas width that UIController measured.
#pragma once
#include "platform/core/Behaviour.h"

namespace rz {

class LinearTimer : public Behaviour {
public:
    void onFirstFrame() override;
};

}  // namespace rz
