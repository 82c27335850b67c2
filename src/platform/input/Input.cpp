#include "platform/input/Input.h"

#include "platform/core/Engine.h"
#include "platform/ui/PointerTarget.h"
#include "platform/core/SceneObject.h"

namespace rz {

void Input::setFocus(PointerTarget* t) {
    if (t == focused_) return;
    PointerTarget* old = focused_;
    focused_ = t;
    if (old) old->onFocus(false);
    if (focused_) focused_->onFocus(true);
}

void Input::forget(PointerTarget* t) {
    if (pressed_ == t) pressed_ = nullptr;
    if (focused_ == t) focused_ = nullptr;
}

void Input::dispatch(Engine& engine) {
    down_.clear();
    up_.clear();
    std::vector<KeyEvent> keys;
    keys.swap(keys_);
    for (auto& k : keys) {
        if (k.isText) {
            if (focused_) focused_->onText(k.text);
        } else if (k.down) {
            if (!held_.count(k.key)) down_.insert(k.key);
            held_.insert(k.key);
            if (focused_ && k.key != Key::Back) focused_->onKey(k.key);
        } else {
            if (held_.erase(k.key)) up_.insert(k.key);
        }
    }
    std::vector<PointerEvent> events;
    events.swap(pointer_);
    for (auto& e : events) {
        position_ = e.position;
        switch (e.kind) {
            case PointerEvent::Kind::Down: {
                pointerDown_ = true;
                PointerTarget* t = engine.hitTest(e.position.x, e.position.y);
                if (t && !t->interactable()) t = nullptr;
                pressed_ = t;
                setFocus(t && t->focusable() ? t : nullptr);
                if (t) t->onPress(e.position);
                break;
            }
            case PointerEvent::Kind::Move:
                if (pressed_) pressed_->onDrag(e.position);
                break;
            case PointerEvent::Kind::Up: {
                pointerDown_ = false;
                PointerTarget* t = pressed_;
                pressed_ = nullptr;
                if (t) {
                    t->onRelease(e.position);
                    // the release handler may have removed or hidden the target
                    bool alive = false;
                    for (auto* p : engine.pointerTargets())
                        if (p == t) alive = true;
                    if (alive && t->object().shownInHierarchy() && t->interactable() &&
                        t->containsScreenPoint(e.position))
                        t->onClick();
                }
                break;
            }
            case PointerEvent::Kind::Wheel: {
                PointerTarget* t = engine.hitTest(e.position.x, e.position.y);
                if (t) t->onWheel(e.wheel);
                break;
            }
        }
    }
}

}  // namespace rz
