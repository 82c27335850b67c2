// Base of the UI controls that take pointer input (button controls, input fields, scroll
// views, tap-blocking images): hit testing through the object's UI rectangle and the clipping
// of its scroll views, above the world and ordered by canvas sort order. Wheel turns that land
// on a control inside a scroll view scroll the view.
#pragma once
#include "platform/input/PointerTarget.h"

namespace rz {

class ScrollView;

class UIControl : public PointerTarget {
public:
    static constexpr int CanvasLayerBase = 1000;

    bool containsScreenPoint(Vec2 px) const override;
    Vec2 screenCenter() const override;
    int layer() const override;
    void onWheel(float lines) override;

    // The nearest scroll view above this control's object (not on the object itself).
    ScrollView* enclosingScrollView() const;
};

}  // namespace rz
