// A behaviour that calls a function in every each-frame step with the frame's duration.
// Controls that are not behaviours themselves (a scroll view's inertia) use one as their
// companion on the same object; scene set-ups use it for small animations.
#pragma once
#include <functional>

#include "platform/core/Behaviour.h"

namespace rz {

class FrameTicker : public Behaviour {
public:
    explicit FrameTicker(std::function<void(float)> step) : step_(std::move(step)) {}
    void onFrame() override;

private:
    std::function<void(float)> step_;
};

}  // namespace rz
