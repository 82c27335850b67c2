// Base of the app's scripted classes. The engine calls the steps in the frame order written
// in Engine.h: onCreate when the object is first shown (or at once when it is shown at
// creation), onEnabled each time it becomes shown and enabled, onFirstFrame once before its
// first onFrame, onFrame every frame while shown and enabled, onTriggerContact when a
// trigger collider on its object touches another collider, onDestroy once before its object
// is freed (removal, scene change, engine shutdown).
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"

namespace rz {

class TriggerCollider;

class Behaviour : public Component {
public:
    ~Behaviour() override;

    virtual void onCreate() {}
    virtual void onEnabled() {}
    virtual void onDisabled() {}
    virtual void onFirstFrame() {}
    virtual void onFrame() {}
    virtual void onTriggerContact(TriggerCollider& /*other*/) {}
    // Last word before the object goes, for work that must not be lost with it (a pending
    // save). Every object going in the same pass still exists; it must not change the hierarchy.
    virtual void onDestroy() {}
    // Whether a routine of this behaviour running in a frame is a reason to draw that frame
    // (see Engine.h). A pump that only polls, and shows its effects through the scene, says no.
    virtual bool routinesRedraw() const { return true; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool activeAndEnabled() const;

    // Starts a timed routine owned by this behaviour; it runs at once up to its first wait.
    void startRoutine(Routine routine);
    void stopAllRoutines();

    // Registration of a class's one live instance: if `slot` is empty (or holds an instance
    // whose object is being removed) this behaviour takes it and true is returned; otherwise
    // this behaviour's own scene object is removed and false is returned. The slot is cleared
    // when the registered behaviour goes away.
    template <class T>
    bool registerAs(T*& slot) {
        if (slot != nullptr && slot != this && !registeredGone(slot)) {
            removeOwnObject();
            return false;
        }
        slot = static_cast<T*>(this);
        registeredSlot_ = reinterpret_cast<void**>(&slot);
        return true;
    }

    // Listens to `signal` for as long as this behaviour lives: `fn` is called with each event
    // announced, and no more once the behaviour has gone. The signal must outlive the
    // behaviour or end first; either is safe.
    template <class Event, class Fn>
    void listen(Signal<Event>& signal, Fn&& fn) {
        subscriptions_.push_back(signal.listen(std::forward<Fn>(fn)));
    }

private:
    friend class Engine;
    friend class SceneObject;
    bool registeredGone(const Behaviour* other) const;
    void removeOwnObject();
    void refreshShown(bool shown);

    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;  // shown and enabled as last told
    std::uint64_t creationIndex_ = 0;
    void** registeredSlot_ = nullptr;
    std::vector<Subscription> subscriptions_;
};

}  // namespace rz
