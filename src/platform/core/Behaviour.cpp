/*
 * Turns shown and enabled changes into creation, enabling and disabling steps. Both setEnabled and
 * the engine's creation pass end in refreshShown, which compares the new state with live_, so
 * repeated calls run no step twice.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace rz {

Behaviour::~Behaviour() {
    subscriptions_.clear();  // before the derived part's listeners could be called again
    // A later instance may have taken the slot over; its entry must survive this one's end.
    if (registeredSlot_ && *registeredSlot_ == static_cast<void*>(this)) *registeredSlot_ = nullptr;
    engine().routines().stopAll(this);
    engine().unregisterBehaviour(this);
}

bool Behaviour::activeAndEnabled() const { return live_; }

void Behaviour::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    refreshShown(object().shownInHierarchy());
}

void Behaviour::refreshShown(bool shown) {
    if (!created_) {
        if (!shown || engine().buildDepth_ > 0) return;  // a build finishes creation later
        created_ = true;
        onCreate();
        // onCreate may have requested removal, as registerAs does for a duplicate; onEnabled is
        // then skipped.
        if (object().removalPending()) return;
    }
    bool nowLive = shown && enabled_;
    if (nowLive == live_) return;
    // Set before the hooks, so a nested setEnabled inside them compares against the new state.
    live_ = nowLive;
    if (live_) {
        if (!started_) engine().mayStart_ = true;
        onEnabled();
    } else {
        onDisabled();
        // After onDisabled, so routines started there are stopped too.
        stopAllRoutines();
    }
}

void Behaviour::startRoutine(Routine routine) {
    if (object().inRemoval()) return;
    engine().routines().start(this, std::move(routine), engine().clock().time(), engine().clock().frame());
}

void Behaviour::stopAllRoutines() { engine().routines().stopAll(this); }

bool Behaviour::registeredGone(const Behaviour* other) const { return other->object().inRemoval(); }

void Behaviour::removeOwnObject() { object().remove(); }

}  // namespace rz
