// A typed announcement: listeners are called in the order they began to listen, each with the
// same event. listen() returns a Subscription that ends the listening when it goes (a
// behaviour keeps its subscriptions, see Behaviour::listen, so a listener stops hearing when
// its object is destroyed). Listeners may start or stop listening during an announcement:
// one that stops is not called again, one that starts hears the next announcement.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace rz {

// Ends one listener's listening when destroyed or reset; movable, not copyable. Safe when the
// signal has already gone.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            cancel_ = std::exchange(other.cancel_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    void reset() {
        if (auto cancel = std::exchange(cancel_, {})) cancel();
    }
    bool active() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

template <class Event>
class Signal {
public:
    using Listener = std::function<void(const Event&)>;

    Signal() : core_(std::make_shared<Core>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Subscription listen(Listener fn) {
        const std::uint64_t id = core_->nextId++;
        core_->entries.push_back({id, std::move(fn), true});
        std::weak_ptr<Core> weak = core_;
        return Subscription([weak, id] {
            if (auto core = weak.lock()) core->drop(id);
        });
    }

    void announce(const Event& event) {
        // By index over the listeners present now: a listener may add entries while it runs.
        const std::shared_ptr<Core> core = core_;
        ++core->depth;
        const std::size_t n = core->entries.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (!core->entries[i].live) continue;
            Listener fn = core->entries[i].fn;  // a copy: the entry may be dropped while it runs
            fn(event);
        }
        if (--core->depth == 0) core->compact();
    }

    std::size_t listenerCount() const {
        std::size_t n = 0;
        for (const Entry& e : core_->entries) n += e.live ? 1 : 0;
        return n;
    }

private:
    struct Entry {
        std::uint64_t id;
        Listener fn;
        bool live;
    };
    struct Core {
        std::vector<Entry> entries;
        std::uint64_t nextId = 1;
        int depth = 0;  // announcements under way
        void drop(std::uint64_t id) {
            for (Entry& e : entries)
                if (e.id == id) e.live = false;
            if (depth == 0) compact();
        }
        void compact() { std::erase_if(entries, [](const Entry& e) { return !e.live; }); }
    };
    std::shared_ptr<Core> core_;
};

}  // namespace rz
