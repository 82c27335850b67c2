// Announcements and their listeners: order, ending a subscription (also from inside an
// announcement), listeners that start during one, a subscription that outlives its signal,
// and a behaviour's listening that ends with its object.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Signal.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

using Log = std::vector<std::string>;

TEST(Signal, ListenersHearEachAnnouncementInTheOrderTheyBeganAndNoMoreOnceTheirSubscriptionEnds) {
    rz::Signal<int> s;
    Log heard;
    rz::Subscription a = s.listen([&](int v) { heard.push_back("a" + std::to_string(v)); });
    rz::Subscription b = s.listen([&](int v) { heard.push_back("b" + std::to_string(v)); });
    s.announce(1);
    b.reset();
    s.announce(2);
    {
        rz::Subscription c = s.listen([&](int v) { heard.push_back("c" + std::to_string(v)); });
        s.announce(3);
    }  // c's subscription goes here
    s.announce(4);
    EXPECT_EQ(heard, (Log{"a1", "b1", "a2", "a3", "c3", "a4"}));
    EXPECT_EQ(s.listenerCount(), 1u);
    EXPECT_FALSE(b.active());
}

// What a listener does to the list while an announcement is under way takes effect for the
// listeners not yet called; one added hears the next announcement.
TEST(Signal, ChangesMadeByAListenerDuringAnAnnouncement) {
    for (const std::string what : {"drop self", "drop later", "add new", "move away"}) {
        SCOPED_TRACE(what);
        rz::Signal<int> s;
        Log heard;
        rz::Subscription first, later, added;
        first = s.listen([&](int v) {
            heard.push_back("first" + std::to_string(v));
            if (v != 1) return;
            if (what == "drop self") first.reset();
            if (what == "drop later") later.reset();
            if (what == "add new") added = s.listen([&](int w) { heard.push_back("added" + std::to_string(w)); });
            if (what == "move away") { rz::Subscription keep = std::move(first); keep.reset(); }
        });
        later = s.listen([&](int v) { heard.push_back("later" + std::to_string(v)); });
        s.announce(1);
        s.announce(2);
        const Log want = what == "drop self" || what == "move away" ? Log{"first1", "later1", "later2"}
                         : what == "drop later"                     ? Log{"first1", "first2"}
                                                                    : Log{"first1", "later1", "first2", "later2", "added2"};
        EXPECT_EQ(heard, want);
    }
}

TEST(Signal, ASubscriptionThatOutlivesItsSignalEndsQuietly) {
    rz::Subscription sub;
    {
        rz::Signal<std::string> s;
        sub = s.listen([](const std::string&) {});
        EXPECT_TRUE(sub.active());
    }
    sub.reset();  // the signal has gone: nothing to tell
    EXPECT_FALSE(sub.active());
}

class Listener : public rz::Behaviour {
public:
    rz::Signal<int>* signal = nullptr;
    Log* heard = nullptr;
    void start() {
        listen(*signal, [this](int v) { heard->push_back(object().name() + std::to_string(v)); });
    }
};

TEST(Signal, ABehaviourStopsListeningWhenItsObjectIsDestroyed) {
    rztest::TempDir dir;
    rz::Signal<int> s;
    Log heard;
    {
        rz::Engine engine(rztest::testOptions(dir));
        for (const char* name : {"kept", "removed"}) {
            auto& l = engine.createObject(name).add<Listener>();
            l.signal = &s;
            l.heard = &heard;
            l.start();
        }
        s.announce(1);
        engine.findAnyByName("removed")->remove();
        engine.runFrame();
        s.announce(2);
        EXPECT_EQ(s.listenerCount(), 1u);
    }  // the engine goes with the last listener
    s.announce(3);
    EXPECT_EQ(heard, (Log{"kept1", "removed1", "kept2"}));
    EXPECT_EQ(s.listenerCount(), 0u);
}

}  // namespace
