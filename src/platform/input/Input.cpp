/*
 * Turns the queued events of a frame into key states and calls on pointer targets. dispatch works
 * through the keys first, so they meet the focus as it stood before this frame's presses, and then
 * through the pointer events. pressed_, focused_ and keyPressed_ hold plain pointers, so forget
 * has to be called for a target before it is destroyed.
 */
#include "platform/input/Input.h"

#include "platform/core/Engine.h"
#include "platform/input/PointerTarget.h"
#include "platform/core/SceneObject.h"

namespace rz {

void Input::setFocus(PointerTarget* t) {
    if (t == focused_) return;
    PointerTarget* old = focused_;
    // Changed before the callbacks, so a handler that asks for the focus sees the new target.
    focused_ = t;
    if (old) old->onFocus(false);
    if (focused_) focused_->onFocus(true);
}

void Input::consume(Key k) {
    // Being absent from held_ also suppresses the up state later, and spent_ keeps repeats of the
    // press from setting either state again.
    down_.erase(k);
    held_.erase(k);
    spent_.insert(k);
}

void Input::forget(PointerTarget* t) {
    if (pressed_ == t) pressed_ = nullptr;
    if (focused_ == t) focused_ = nullptr;
    std::erase_if(keyPressed_, [t](const auto& kv) { return kv.second == t; });
}

void Input::keyToBindings(Engine& engine, Key k, bool down) {
    if (down) {
        if (modal_.anyOpen && modal_.anyOpen()) return;  // a popup is modal
        PointerTarget* best = nullptr;
        // On equal layers the later target in the engine's list wins, because of the >=.
        for (PointerTarget* t : engine.pointerTargets())
            if (t->boundTo(k) && t->object().shownInHierarchy() && t->interactable() &&
                (!best || t->layer() >= best->layer()))
                best = t;
        if (!best) return;
        // Recorded before onPress, so that if the handler makes the target go away, forget can
        // drop the entry.
        keyPressed_[k] = best;
        best->onPress(best->screenCenter());
        return;
    }
    auto it = keyPressed_.find(k);
    if (it == keyPressed_.end()) return;
    PointerTarget* t = it->second;
    keyPressed_.erase(it);
    t->onRelease(t->screenCenter());
    // the release handler may have removed or hidden the target
    bool alive = false;
    // Compares addresses alone, since t may already be destroyed and must not be followed until it
    // is found.
    for (auto* p : engine.pointerTargets())
        if (p == t) alive = true;
    if (alive && t->object().shownInHierarchy() && t->interactable()) t->onClick();
}

void Input::dispatch(Engine& engine) {
    down_.clear();
    up_.clear();
    std::vector<KeyEvent> keys;
    keys.swap(keys_);
    for (auto& k : keys) {
        if (k.endEditing) {
            setFocus(nullptr);
        } else if (k.isText) {
            if (focused_) focused_->onText(k.text);
        } else if (!k.down) {
            spent_.erase(k.key);
            // A press and release queued in one frame leave the key in down_ and up_ but not in
            // held_.
            if (held_.erase(k.key)) up_.insert(k.key);
            keyToBindings(engine, k.key, false);  // a consumed key still lets its control go
        } else if (focused_ && k.key != Key::Back) {
            focused_->onKey(k.key);
        } else {
            if (held_.count(k.key) || spent_.count(k.key)) continue;  // a repeat
            // Back gets here even while a field has focus, as the branch above lets it pass.
            if (k.key == Key::Back && modal_.closeTopmostForBack && modal_.closeTopmostForBack()) {
                spent_.insert(k.key);
                continue;
            }
            down_.insert(k.key);
            held_.insert(k.key);
            keyToBindings(engine, k.key, true);
        }
    }
    std::vector<PointerEvent> events;
    events.swap(pointer_);
    for (auto& e : events) {
        switch (e.kind) {
            case PointerEvent::Kind::Down: {
                PointerTarget* t = engine.hitTest(e.position.x, e.position.y);
                // A disabled target counts as no target, so pressing it also takes the focus from
                // whatever had it.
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
