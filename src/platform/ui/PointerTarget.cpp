/*
 * Registers each target with the engine when attached, and removes it on destruction.
 */
#include "platform/PointerTarget.h"

#include "platform/Engine.h"

namespace rz {

PointerTarget::~PointerTarget() { engine().removePointerTarget(this); }

void PointerTarget::onAttached() { engine().addPointerTarget(this); }

}  // namespace rz
