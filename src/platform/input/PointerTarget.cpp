/*
 * Keeps the engine's list of targets in step with their attachment and destruction.
 */
#include "platform/input/PointerTarget.h"

#include "platform/core/Engine.h"

namespace rz {

PointerTarget::~PointerTarget() { engine().removePointerTarget(this); }

void PointerTarget::onAttached() { engine().addPointerTarget(this); }

}  // namespace rz
