#include "platform/FrameTicker.h"

#include "platform/Engine.h"

namespace rz {

void FrameTicker::onFrame() {
    if (step_) step_(engine().clock().deltaTime());
}

}  // namespace rz
