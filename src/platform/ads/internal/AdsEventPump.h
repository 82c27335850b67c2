// Delivers the advertising SDK's events on the frame loop, the way a phone SDK posts them
// to the main thread: never inside the call that caused them, in the next routine phase
// (after every each-frame step of the frame), optionally after a delay. An event whose
// owner (a handle's liveness token) has gone is dropped, so destroying a handle inside an
// event handler is safe. One pump object ("AdsEvents") per engine, kept across loads.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace rz {

class Engine;

class AdsEventPump : public Behaviour {
public:
    static constexpr const char* ObjectName = "AdsEvents";

    // The engine's pump, made on first use.
    static AdsEventPump& of(Engine& engine);

    // Runs fn in the first routine phase at least delaySeconds from now, unless owner has
    // expired by then.
    void post(std::weak_ptr<void> owner, std::function<void()> fn, double delaySeconds = 0);
    // Runs fn in every frame's routine phase while owner lives.
    void everyFrame(std::weak_ptr<void> owner, std::function<void()> fn);
    std::size_t pending() const { return posted_.size(); }

    void onEnabled() override;
    // Polls every frame; what its handlers change is seen in the scene by itself.
    bool routinesRedraw() const override { return false; }

private:
    struct Item {
        std::weak_ptr<void> owner;
        std::function<void()> fn;
        double due;
    };
    Routine Pump();
    std::vector<Item> posted_;
    std::vector<Item> repeating_;
    bool pumping_ = false;
};

}  // namespace rz
