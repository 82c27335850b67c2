// Input of one frame: pointer events queued by the display or a script, typed text, and the
// state of the keys. dispatch() (frame step 4) routes pointer events: a press goes to the
// topmost target under the pointer, drags and the release go to the pressed target, and a
// release inside it is followed by a click. Typed text and editing keys go to the focused
// target. Keys have down, held and up states per frame; while a field has focus the keys go to
// it alone. A back key press first closes the topmost open popup, and then counts for nothing
// else until it is let go; a reader that acted on a press consumes it the same way, so a key
// still held after a change of scene does not act again there. Keys bound to controls press
// and release them (PointerTarget).
// Popups are not input's own: whoever owns them hands input a modal blocker.
#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/input/Key.h"
#include "platform/input/PointerEvent.h"

namespace rz {

class Engine;
class PointerTarget;

class Input {
public:
    void queuePointer(PointerEvent e) { pointer_.push_back(e); }
    // Text and keys reach the focused target in the order they were queued.
    void queueText(const std::string& utf8) { keys_.push_back({Key::Return, false, true, utf8}); }
    void queueKey(Key k, bool down) { keys_.push_back({k, down, false, {}}); }
    // The system's text entry was closed by the user (a phone keyboard dismissed): the focused
    // field ends editing, in order with the text queued before.
    void queueEndEditing() { keys_.push_back({Key::Return, false, false, {}, true}); }

    // The system's text entry (the on-screen keyboard, where there is one) follows the focused
    // field: the display backend says how it is opened, with the field's text, and closed.
    using TextEntry = std::function<void(bool open, const std::string& text)>;
    void setTextEntry(TextEntry entry) { textEntry_ = std::move(entry); }
    void openTextEntry(const std::string& text) const { if (textEntry_) textEntry_(true, text); }
    void closeTextEntry() const { if (textEntry_) textEntry_(false, {}); }

    // Frame step 4.
    void dispatch(Engine& engine);
    // Events wait for the next dispatch.
    bool hasQueued() const { return !pointer_.empty() || !keys_.empty(); }

    bool keyDown(Key k) const { return down_.count(k) != 0; }   // went down this frame
    bool keyHeld(Key k) const { return held_.count(k) != 0; }
    bool keyUp(Key k) const { return up_.count(k) != 0; }        // went up this frame
    // The press has done its work: the key reads as neither down nor held (nor up when it is
    // let go) until it has gone up and down again.
    void consume(Key k);

    PointerTarget* pressed() const { return pressed_; }
    PointerTarget* focused() const { return focused_; }
    void setFocus(PointerTarget* t);
    void forget(PointerTarget* t);  // a target is going away

    // What the keys must respect of the popups: whether one is open (keys bound to controls
    // then press nothing), and closing the topmost one the back key closes (true when one was
    // closed: the back key is then spent). Without a blocker nothing is modal.
    struct ModalBlocker {
        std::function<bool()> anyOpen;
        std::function<bool()> closeTopmostForBack;
    };
    void setModalBlocker(ModalBlocker blocker) { modal_ = std::move(blocker); }

private:
    struct KeyEvent {
        Key key;
        bool down;
        bool isText;
        std::string text;
        bool endEditing = false;
    };
    std::vector<PointerEvent> pointer_;
    std::vector<KeyEvent> keys_;  // keys and typed text, in order
    void keyToBindings(Engine& engine, Key k, bool down);
    std::set<Key> down_, held_, up_;
    std::set<Key> spent_;  // went down to close a popup; ignored until it goes up
    std::map<Key, PointerTarget*> keyPressed_;  // the control a bound key holds down
    PointerTarget* pressed_ = nullptr;
    PointerTarget* focused_ = nullptr;
    TextEntry textEntry_;
    ModalBlocker modal_;
};

}  // namespace rz
