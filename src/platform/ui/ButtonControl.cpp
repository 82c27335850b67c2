/*
 * Tracks one pointer from press to release and either clicks or gives the gesture to the enclosing
 * scroll view. Once handed off, drags go to the view, and the mark stays set until the next press,
 * so onClick is refused whether it comes before or after onRelease.
 */
#include "platform/ui/ButtonControl.h"

#include <nlohmann/json.hpp>

#include "platform/ui/ScrollView.h"
#include "platform/ui/UiStyle.h"

namespace rz {

void ButtonControl::fire(const Handlers& handlers) {
    Handlers copy = handlers;  // a handler may add or remove handlers
    for (auto& h : copy)
        if (*h) (*h)();
}

void ButtonControl::click() {
    if (enabled_) fire(click_);
}

void ButtonControl::onPress(Vec2 px) {
    pressed_ = true;
    inside_ = true;
    handedOff_ = false;
    pressAt_ = px;
    fire(press_);
}

void ButtonControl::onDrag(Vec2 px) {
    if (handedOff_) {
        if (ScrollView* sv = enclosingScrollView()) sv->dragTo(px);
        return;
    }
    // Only the feedback follows this: sliding off restores the normal look, and sliding back
    // darkens the button again.
    inside_ = containsScreenPoint(px);
    if ((px - pressAt_).length() > ScrollView::DragSlop) {
        if (ScrollView* sv = enclosingScrollView()) {
            handedOff_ = true;
            pressed_ = false;
            // Starts at the original press point, so the distance moved before the handover is
            // passed on too.
            sv->beginDrag(pressAt_);
            sv->dragTo(px);
        }
    }
}

void ButtonControl::onRelease(Vec2 px) {
    if (handedOff_)
        if (ScrollView* sv = enclosingScrollView()) sv->endDrag(px);
    pressed_ = false;
    // Runs after a handed-off drag as well, so the press handlers' work can be undone.
    fire(release_);
}

void ButtonControl::onClick() {
    if (handedOff_) return;
    click();
}

float ButtonControl::effectScale() const { return pressed_ && inside_ ? UiStyle::PressedScale : 1.0f; }

Color ButtonControl::effectTint() const {
    if (!enabled_) return UiStyle::DisabledTint;
    return pressed_ && inside_ ? UiStyle::PressedTint : Color::white();
}

void ButtonControl::describe(nlohmann::json& out) const { out["interactable"] = enabled_; }

}  // namespace rz
