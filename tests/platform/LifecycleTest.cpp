// Frame order, first-frame order, when-enabled, removal at the end of the frame and the
// one-instance registration, checked with a behaviour that records what it is told; and one
// frame through every step of the written frame order, with a recording display.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/DisplayBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/physics/TriggerCollider.h"
#include "platform/ui/ButtonControl.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "support/EngineFixture.h"

namespace {

std::vector<std::string>* journal = nullptr;

class Recorder : public rz::Behaviour {
public:
    explicit Recorder(std::string id) : id_(std::move(id)) {}
    void onCreate() override { note("create"); }
    void onEnabled() override { note("enabled"); }
    void onDisabled() override { note("disabled"); }
    void onFirstFrame() override { note("first"); }
    void onFrame() override { note("frame"); }
    void onDestroy() override { note("destroy"); }
    void note(const std::string& what) {
        if (journal) journal->push_back(id_ + ":" + what);
    }

private:
    std::string id_;
};

class Single : public rz::Behaviour {
public:
    static inline Single* instance = nullptr;
    void onCreate() override { registerAs(instance); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal = &log; }
    void TearDown() override { journal = nullptr; }
    rztest::TempDir dir;
    rz::Engine engine{rztest::testOptions(dir)};
    std::vector<std::string> log;
};

TEST_F(LifecycleTest, FirstFrameStepsRunInCreationOrderBeforeEachFrameSteps) {
    engine.build([&] {
        engine.createObject("b").add<Recorder>("b");
        engine.createObject("a").add<Recorder>("a");
    });
    EXPECT_EQ(log, (std::vector<std::string>{"b:create", "b:enabled", "a:create", "a:enabled"}));
    log.clear();
    engine.runFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"b:first", "a:first", "b:frame", "a:frame"}));
}

// Made in an each-frame step: its first-frame and each-frame steps come in the same frame,
// before the draw (so it is drawn set up), then one each-frame step per frame.
TEST_F(LifecycleTest, BehaviourMadeDuringAFrameStartsBeforeThatFramesDraw) {
    struct Spawner : rz::Behaviour {
        bool done = false;
        void onFrame() override {
            if (done) return;
            done = true;
            engine().createObject("late").add<Recorder>("late");
        }
    };
    engine.createObject("s").add<Spawner>();
    engine.runFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"late:create", "late:enabled", "late:first", "late:frame"}));
    log.clear();
    engine.runFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"late:frame"}));
}

TEST_F(LifecycleTest, HiddenObjectIsCreatedWhenFirstShownAndEnabledOnEachReactivation) {
    rz::SceneObject* parent = nullptr;
    engine.build([&] {
        parent = &engine.createObject("panel");
        parent->setActive(false);
        engine.createObject("child", parent).add<Recorder>("c");
    });
    engine.runFrame();
    EXPECT_TRUE(log.empty());
    parent->setActive(true);
    engine.runFrame();
    parent->setActive(false);
    parent->setActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c:create", "c:enabled", "c:first", "c:frame", "c:disabled",
                                             "c:enabled"}));
}

TEST_F(LifecycleTest, RemovalTakesEffectAtTheEndOfTheFrame) {
    rz::SceneObject& parent = engine.createObject("parent");
    rz::SceneObject& child = engine.createObject("kid", &parent);
    struct Remover : rz::Behaviour {
        rz::SceneObject* target = nullptr;
        bool foundAfter = false, stillChild = false;
        void onFrame() override {
            if (!target) return;
            target->remove();
            foundAfter = engine().findByName("kid") != nullptr;
            stillChild = target->childCount() == 1;
            target = nullptr;
        }
    };
    auto& r = engine.createObject("remover").add<Remover>();
    r.target = &parent;
    engine.runFrame();
    (void)child;
    EXPECT_TRUE(r.foundAfter);
    EXPECT_TRUE(r.stillChild);
    EXPECT_EQ(engine.findByName("parent"), nullptr);
    EXPECT_EQ(engine.findByName("kid"), nullptr);
}

TEST_F(LifecycleTest, SecondInstanceRemovesItsOwnObject) {
    rz::SceneObject& first = engine.createObject("first");
    auto& a = first.add<Single>();
    rz::SceneObject& second = engine.createObject("second");
    second.add<Single>();
    EXPECT_EQ(Single::instance, &a);
    EXPECT_TRUE(second.removalPending());
    engine.runFrame();
    EXPECT_EQ(engine.findByName("second"), nullptr);
    first.remove();
    engine.runFrame();
    EXPECT_EQ(Single::instance, nullptr);
}

TEST_F(LifecycleTest, KeptObjectsSurviveASceneLoad) {
    engine.registerScene(0, [](rz::Engine& e) {
        e.createObject("scene0");
        if (!e.findByName("keeper")) e.createObject("keeper").keepAcrossLoads();
    });
    engine.registerScene(1, [](rz::Engine& e) { e.createObject("scene1"); });
    engine.loadSceneNow(0);
    engine.loadScene(1);
    EXPECT_NE(engine.findByName("scene0"), nullptr);  // until the end of the frame
    engine.runFrame();
    EXPECT_EQ(engine.findByName("scene0"), nullptr);
    EXPECT_NE(engine.findByName("scene1"), nullptr);
    EXPECT_NE(engine.findByName("keeper"), nullptr);
    EXPECT_EQ(engine.currentScene(), 1);
}

TEST_F(LifecycleTest, DestroyRunsBeforeTheObjectGoesLaterCreatedFirstWhileAllStillExist) {
    // A removal, the old scene on a load, and whatever is left at shutdown.
    struct Witness : Recorder {
        using Recorder::Recorder;
        void onDestroy() override { note(std::string("destroy, other ") + (other && other->object().name() == "b" ? "there" : "gone")); }
        Recorder* other = nullptr;
    };
    engine.registerScene(0, [](rz::Engine& e) { e.createObject("s").add<Recorder>("s"); });
    engine.loadSceneNow(0);
    rz::SceneObject& a = engine.createObject("a");
    Witness* w = nullptr;
    engine.build([&] {
        a.add<Recorder>("a");
        w = &engine.createObject("w", &a).add<Witness>("w");
    });
    w->other = &engine.createObject("b", &a).add<Recorder>("b");
    engine.createObject("hidden").setActive(false);
    engine.findAnyByName("hidden")->add<Recorder>("never");  // never created: no last word either
    rz::SceneObject& kept = engine.createObject("k");
    kept.keepAcrossLoads();
    kept.add<Recorder>("k");
    engine.runFrame();
    log.clear();
    a.remove();
    engine.runFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"s:frame", "a:frame", "w:frame", "b:frame", "k:frame", "b:destroy",
                                             "w:destroy, other there", "a:destroy"}));
    log.clear();
    engine.loadSceneNow(0);
    EXPECT_EQ(log, (std::vector<std::string>{"s:destroy", "s:create", "s:enabled"}));
    log.clear();
    {
        rz::Engine gone(rztest::testOptions(dir));
        gone.createObject("x").add<Recorder>("x");
        gone.createObject("y").add<Recorder>("y");
    }
    EXPECT_EQ(log, (std::vector<std::string>{"x:create", "x:enabled", "y:create", "y:enabled", "y:destroy", "x:destroy"}));
}

TEST_F(LifecycleTest, FindByNameAndTagSeeShownObjectsOnly) {
    rz::SceneObject& a = engine.createObject("A");
    a.setTag("Check");
    rz::SceneObject& b = engine.createObject("B", &a);
    b.setTag("Check");
    EXPECT_EQ(engine.findAllByTag("Check").size(), 2u);
    a.setActive(false);
    EXPECT_EQ(engine.findByName("B"), nullptr);
    EXPECT_EQ(engine.findByTag("Check"), nullptr);
    EXPECT_EQ(engine.findAnyByName("B"), &b);
    EXPECT_FALSE(b.shownInHierarchy());
    EXPECT_TRUE(b.activeSelf());
}

TEST_F(LifecycleTest, ReparentingKeepsOrDropsTheWorldPlacement) {
    rz::SceneObject& p = engine.createObject("p");
    p.setLocalPosition({2, 1, 0});
    p.setLocalRotation({0, 0, 90});
    p.setLocalScale({2, 2, 1});
    rz::SceneObject& o = engine.createObject("o");
    o.setLocalPosition({2, 3, 0});
    o.setParent(&p, true);
    EXPECT_NEAR(o.worldPosition().x, 2, 1e-5);
    EXPECT_NEAR(o.worldPosition().y, 3, 1e-5);
    EXPECT_NEAR(o.localPosition().x, 1, 1e-5);  // (0,2) in p's frame, rotated back and halved
    EXPECT_NEAR(o.localPosition().y, 0, 1e-5);
    EXPECT_NEAR(o.localRotation().z, -90, 1e-4);
    EXPECT_NEAR(o.localScale().x, 0.5, 1e-5);
    rz::SceneObject& q = engine.createObject("q");
    q.setLocalPosition({1, 0, 0});
    q.setParent(&p, false);
    EXPECT_NEAR(q.worldPosition().x, 2, 1e-5);
    EXPECT_NEAR(q.worldPosition().y, 3, 1e-5);
}

TEST_F(LifecycleTest, SiblingOrderMoves) {
    rz::SceneObject& p = engine.createObject("p");
    rz::SceneObject& a = engine.createObject("a", &p);
    rz::SceneObject& b = engine.createObject("b", &p);
    rz::SceneObject& c = engine.createObject("c", &p);
    c.moveToFirst();
    a.moveToLast();
    EXPECT_EQ(p.children(), (std::vector<rz::SceneObject*>{&c, &b, &a}));
    EXPECT_EQ(b.siblingIndex(), 1);
    b.setSiblingIndex(0);
    EXPECT_EQ(p.child(0), &b);
}

TEST_F(LifecycleTest, RemovingSomeChildrenOfSeveralParentsKeepsTheOthersInOrder) {
    // Every other child of two parents goes in one frame, with a grandchild of a staying one.
    rz::SceneObject& p = engine.createObject("p");
    rz::SceneObject& q = engine.createObject("q");
    std::vector<rz::SceneObject*> pKids, qKids;
    for (int i = 0; i < 6; ++i) {
        pKids.push_back(&engine.createObject("p" + std::to_string(i), &p));
        qKids.push_back(&engine.createObject("q" + std::to_string(i), &q));
        pKids.back()->add<Recorder>("p" + std::to_string(i));
    }
    rz::SceneObject& grandchild = engine.createObject("g", qKids[1]);
    grandchild.add<Recorder>("g");
    engine.runFrame();
    log.clear();
    for (int i = 0; i < 6; i += 2) {
        qKids[static_cast<std::size_t>(i)]->remove();
        pKids[static_cast<std::size_t>(i)]->remove();
    }
    grandchild.remove();
    engine.runFrame();
    EXPECT_EQ(p.children(), (std::vector<rz::SceneObject*>{pKids[1], pKids[3], pKids[5]}));
    EXPECT_EQ(q.children(), (std::vector<rz::SceneObject*>{qKids[1], qKids[3], qKids[5]}));
    EXPECT_EQ(qKids[1]->childCount(), 0u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(p.child(i)->siblingIndex(), static_cast<int>(i));
    const std::vector<std::string> destroyed = {"g:destroy", "p4:destroy", "p2:destroy", "p0:destroy"};
    std::vector<std::string> seen;
    for (const std::string& e : log)
        if (e.find(":destroy") != std::string::npos) seen.push_back(e);
    EXPECT_EQ(seen, destroyed);
    EXPECT_EQ(engine.findByName("p2"), nullptr);
    EXPECT_NE(engine.findByName("p3"), nullptr);
}

TEST_F(LifecycleTest, CopyOfATemplateBuildsUnderTheParent) {
    rz::ObjectTemplate t{"Label", [](rz::SceneObject& o) {
                             o.setLocalPosition({1, 0, 0});
                             o.add<Recorder>("copy");
                         }};
    rz::SceneObject& parent = engine.createObject("wheel");
    parent.setLocalPosition({0, -1.67f, 0});
    rz::SceneObject& local = engine.copy(t, &parent, false);
    rz::SceneObject& world = engine.copy(t, &parent, true);
    EXPECT_EQ(local.parent(), &parent);
    EXPECT_NEAR(local.worldPosition().y, -1.67f, 1e-5);
    EXPECT_NEAR(world.worldPosition().y, 0, 1e-5);
    EXPECT_EQ(log, (std::vector<std::string>{"copy:create", "copy:enabled", "copy:create", "copy:enabled"}));
}

}  // namespace

namespace {

// One frame through every step of the frame order written in Engine.h. Each step is given
// exactly one thing to do in the measured frame and writes one line when it does it.
std::vector<std::string>* steps = nullptr;
void step(const std::string& what) {
    if (steps) steps->push_back(what);
}

// Reports the clock as the display sees it (the frame has begun), queues a tap at the screen
// centre the way a window delivers one, and reports drawing.
class RecordingDisplay : public rz::DisplayBackend {
public:
    bool tapNext = false;
    void pollEvents(rz::Engine& engine) override {
        step("events, frame " + std::to_string(engine.clock().frame()) + " at " +
             std::to_string(engine.clock().time()));
        if (!tapNext) return;
        tapNext = false;
        engine.input().queuePointer({rz::PointerEvent::Kind::Down, {50, 50}});
        engine.input().queuePointer({rz::PointerEvent::Kind::Up, {50, 50}});
    }
    bool draw(rz::Engine&, bool) override {
        step("draw");
        return true;
    }
    int width() const override { return 100; }
    int height() const override { return 100; }
};

class Steps : public rz::Behaviour {
public:
    void onFirstFrame() override { step("first-frame"); }
    void onFrame() override { step("each-frame"); }
    void onDestroy() override {
        if (object().name() == "goner") step("removal");
    }
    rz::Routine nextFrame() {
        co_await rz::NextFrame{};
        step("routine");
    }
    rz::Routine endOfFrame() {
        co_await rz::EndOfFrame{};
        step("end-of-frame");
        engine().loadScene(1);  // after the draw: a load pending at the draw would leave it out
    }
};

class Contact : public rz::Behaviour {
public:
    void onTriggerContact(rz::TriggerCollider&) override { step("physics"); }
};

TEST(FrameOrder, OneFrameRunsEveryWrittenStepOnceInOrder) {
    rztest::TempDir dir;
    rz::EngineOptions o = rztest::testOptions(dir);
    o.dt = 0.05;  // at least one fixed physics step in every frame
    rz::Engine engine(o);
    auto display = std::make_unique<RecordingDisplay>();
    RecordingDisplay& shown = *display;
    engine.setDisplay(std::move(display));
    engine.registerScene(1, [](rz::Engine&) { step("scene load"); });

    rz::SceneObject& canvas = engine.createObject("Canvas");
    canvas.add<rz::Canvas>();
    rz::UIRectDef whole;
    whole.sizeDelta = {4000, 4000};
    rz::SceneObject& button = engine.createObject("button", &canvas);
    button.add<rz::UIRect>(whole);
    button.add<rz::UIImage>();
    button.add<rz::ButtonControl>().addClickHandler([] { step("input"); });
    // A peg on a wheel turning at 900 degrees a second, from 0 degrees towards a pointer at 60:
    // it is at 36 degrees after frame 1's two fixed steps and passes the pointer in frame 2's.
    rz::SceneObject& wheel = engine.createObject("wheel");
    wheel.add<rz::RigidBody2D>(rz::BodyDef{1, 1, 0, false}).setAngularVelocity(900);
    rz::SceneObject& peg = engine.createObject("peg", &wheel);
    peg.setLocalPosition({1, 0, 0});
    peg.add<rz::TriggerCollider>().setCircle(0.05f);
    rz::SceneObject& pointer = engine.createObject("pointer");
    pointer.setLocalPosition({0.5f, 0.8660254f, 0});
    pointer.add<rz::TriggerCollider>().setCircle(0.05f);
    pointer.add<Contact>();
    engine.runFrame();  // frame 1

    // Between frames 1 and 2: a behaviour that has not had its first frame, two routines
    // waiting for the next frame and for its end (which asks for a scene load), a removal and
    // a tap for the display to deliver.
    Steps& later = engine.createObject("later").add<Steps>();
    later.startRoutine(later.nextFrame());
    later.startRoutine(later.endOfFrame());
    rz::SceneObject& goner = engine.createObject("goner");
    goner.add<Steps>().setEnabled(false);
    goner.remove();
    shown.tapNext = true;

    std::vector<std::string> seen;
    steps = &seen;
    engine.runFrame();
    steps = nullptr;
    EXPECT_EQ(seen, (std::vector<std::string>{"events, frame 2 at " + std::to_string(0.05), "first-frame", "input",
                                              "physics", "each-frame", "routine", "draw", "end-of-frame", "removal",
                                              "scene load"}));
}

}  // namespace

// A scene asked for during a frame replaces the old one at its end: the old scene's last
// picture is not drawn, the new scene's first frame is.
TEST(FrameOrder, AFrameThatEndsInASceneLoadIsNotDrawn) {
    rztest::TempDir dir;
    rz::Engine engine(rztest::testOptions(dir));
    auto display = std::make_unique<RecordingDisplay>();
    engine.setDisplay(std::move(display));
    engine.registerScene(1, [](rz::Engine& e) { e.createObject("new"); });
    std::vector<std::string> seen;
    steps = &seen;
    engine.runFrame();
    engine.loadScene(1);
    engine.requestRedraw();
    engine.runFrame();
    EXPECT_FALSE(engine.lastFrameDrawn());
    engine.runFrame();
    steps = nullptr;
    EXPECT_TRUE(engine.lastFrameDrawn());
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "draw"), 2);
    EXPECT_NE(engine.findByName("new"), nullptr);
}
