// A component that takes pointer input: controls (buttons, input fields, scroll views) and
// anything that blocks taps from reaching what lies under it. Input hit-tests the shown
// targets; the topmost one under the pointer gets the events, which it only acts on when it
// is interactable (a disabled control swallows the tap and does nothing). A target bound to
// a key is pressed while the key is down and released (then clicked) when it goes up, as if
// tapped, when it is shown, interactable, no field has focus and no popup is open.
#pragma once
#include <string>
#include <vector>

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

    void bindKey(Key k) { keys_.push_back(k); }
    bool boundTo(Key k) const {
        for (Key b : keys_)
            if (b == k) return true;
        return false;
    }

private:
    std::vector<Key> keys_;
};

}  // namespace rz
