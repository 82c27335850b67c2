/*
 * Passes the engine clock's frame duration to the stored function, if set.
 */
#include "platform/core/FrameTicker.h"

#include "platform/core/Engine.h"

namespace rz {

void FrameTicker::onFrame() {
    if (step_) step_(engine().clock().deltaTime());
}

}  // namespace rz
