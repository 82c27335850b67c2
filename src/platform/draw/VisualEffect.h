// A component's say in how its object and subtree look: an extra scale about the object's
// pivot, a colour multiplier and whether the subtree is hidden altogether. Pressed buttons
// and the open/close animation of panels use it; drawing and hit testing both apply it, so
// what is tappable is what is seen.
#pragma once
#include "platform/core/Color.h"

namespace rz {

class VisualEffect {
public:
    virtual ~VisualEffect() = default;
    virtual float effectScale() const { return 1.0f; }
    virtual Color effectTint() const { return Color::white(); }
    virtual bool effectHides() const { return false; }
};

}  // namespace rz
