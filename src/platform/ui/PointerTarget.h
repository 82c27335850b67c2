// A component that takes pointer input: controls (buttons, input fields, scroll views) and
// anything that blocks taps from reaching what lies under it. Input hit-tests the shown
// targets; the topmost one under the pointer gets the events, which it only acts on when it
// is interactable (a disabled control swallows the tap and does nothing).
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/input/Key.h"
#include "platform/core/Vec2.h"

namespace rz {

class PointerTarget : public Component {
public:
    ~PointerTarget() override;
    void onAttached() override;

    virtual bool containsScreenPoint(Vec2 px) const = 0;
    virtual Vec2 screenCenter() const = 0;
    virtual bool interactable() const { return true; }
    virtual int layer() const { return 0; }  // higher layers are above lower ones
    virtual bool focusable() const { return false; }
    // False for targets that only block taps (a UI image): scripts aim at the control instead.
    virtual bool takesActions() const { return true; }

    virtual void onPress(Vec2 /*px*/) {}
    virtual void onDrag(Vec2 /*px*/) {}
    virtual void onRelease(Vec2 /*px*/) {}
    virtual void onClick() {}
    virtual void onWheel(float /*lines*/) {}
    virtual void onFocus(bool /*focused*/) {}
    virtual void onText(const std::string& /*utf8*/) {}
    virtual void onKey(Key /*key*/) {}
};

}  // namespace rz
