/*
 * Queues events and runs them from one endless routine. post() stamps an event with its due time
 * and everyFrame() adds a standing one; on each pass Pump() drops those whose owner has expired,
 * runs the due ones in posting order, then the repeating ones.
 */
#include "platform/ads/internal/AdsEventPump.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace rz {

AdsEventPump& AdsEventPump::of(Engine& engine) {
    if (SceneObject* o = engine.findAnyByName(ObjectName))
        if (auto* p = o->get<AdsEventPump>()) return *p;
    AdsEventPump* made = nullptr;
    // The result is read after build() returns, so the function must have run by then.
    engine.build([&] {
        SceneObject& o = engine.createObject(ObjectName);
        o.keepAcrossLoads();
        made = &o.add<AdsEventPump>();
    });
    return *made;
}

void AdsEventPump::post(std::weak_ptr<void> owner, std::function<void()> fn, double delaySeconds) {
    posted_.push_back({std::move(owner), std::move(fn), engine().clock().time() + delaySeconds});
}

void AdsEventPump::everyFrame(std::weak_ptr<void> owner, std::function<void()> fn) {
    repeating_.push_back({std::move(owner), std::move(fn), 0});
}

void AdsEventPump::onEnabled() {
    startRoutine(Pump());
}

Routine AdsEventPump::Pump() {
    for (;;) {
        co_await NextFrame{};
        const double now = engine().clock().time();
        // Take the due events out first: handlers post new ones (a fresh advert's load).
        std::vector<Item> due;
        for (auto it = posted_.begin(); it != posted_.end();) {
            if (it->owner.expired()) {
                it = posted_.erase(it);
            } else if (it->due <= now + 1e-9) {
                due.push_back(std::move(*it));
                it = posted_.erase(it);
            } else {
                ++it;
            }
        }
        // An earlier handler in this batch may have destroyed a later event's owner, so each owner
        // is tested again.
        for (Item& e : due) {
            auto keep = e.owner.lock();  // the owner stays alive while its handler runs
            if (keep) e.fn();
        }
        std::erase_if(repeating_, [](const Item& i) { return i.owner.expired(); });
        // A copy is walked because a handler may call everyFrame(), and growing the list would
        // break the loop.
        auto repeating = repeating_;
        for (Item& e : repeating) {
            auto keep = e.owner.lock();
            if (keep) e.fn();
        }
    }
}

}  // namespace rz
