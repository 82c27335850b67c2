// Pointer routing of the core: a tap delivers press, release, then click to the topmost
// target; a release outside the pressed target is no click; the back key's frame states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/PointerTarget.h"
#include "platform/core/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

// A rectangle in screen pixels that records what reaches it.
class Pad : public rz::PointerTarget {
public:
    Pad(float x0, float y0, float x1, float y1, std::vector<std::string>* log, std::string id)
        : x0_(x0), y0_(y0), x1_(x1), y1_(y1), log_(log), id_(std::move(id)) {}
    // Half-open on both axes: a pad from 0 to 100 takes 0 but not 100, so pads laid edge to edge
    // never share a point.
    bool containsScreenPoint(rz::Vec2 p) const override { return p.x >= x0_ && p.x < x1_ && p.y >= y0_ && p.y < y1_; }
    rz::Vec2 screenCenter() const override { return {(x0_ + x1_) / 2, (y0_ + y1_) / 2}; }
    bool interactable() const override { return enabled; }
    void onPress(rz::Vec2) override { log_->push_back(id_ + ":press"); }
    void onRelease(rz::Vec2) override { log_->push_back(id_ + ":release"); }
    void onClick() override { log_->push_back(id_ + ":click"); }
    // Feeds interactable() only. containsScreenPoint() ignores it, so a disabled pad is still hit
    // at its place.
    bool enabled = true;

private:
    float x0_, y0_, x1_, y1_;
    // Not owned. The pads of a test write to the same list, so it also shows the order of calls
    // between different pads.
    std::vector<std::string>* log_;
    std::string id_;
};

class InputTest : public ::testing::Test {
protected:
    // Queues both events before running one frame, so press, release and click all have to come
    // out of that single frame.
    void tap(rz::Vec2 p) {
        engine.input().queuePointer({rz::PointerEvent::Kind::Down, p, 0});
        engine.input().queuePointer({rz::PointerEvent::Kind::Up, p, 0});
        engine.runFrame();
    }
    // Declared before the engine, whose options are built from it, and so destroyed after it.
    rztest::TempDir dir;
    rz::Engine engine{rztest::testOptions(dir)};
    std::vector<std::string> log;
};

TEST_F(InputTest, TapDeliversPressReleaseClickToTheTopmostTarget) {
    engine.createObject("under").add<Pad>(0.f, 0.f, 100.f, 100.f, &log, "under");
    engine.createObject("over").add<Pad>(50.f, 50.f, 150.f, 150.f, &log, "over");
    // (75, 75) lies in both pads, and the one created later gets it; (10, 10) lies only in the
    // first.
    tap({75, 75});
    tap({10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"over:press", "over:release", "over:click", "under:press",
                                             "under:release", "under:click"}));
}

TEST_F(InputTest, HiddenTargetsAreSkippedAndDisabledOnesSwallowTheTap) {
    engine.createObject("under").add<Pad>(0.f, 0.f, 100.f, 100.f, &log, "under");
    auto& overObj = engine.createObject("over");
    auto& over = overObj.add<Pad>(0.f, 0.f, 100.f, 100.f, &log, "over");
    overObj.setActive(false);
    tap({5, 5});
    overObj.setActive(true);
    // The pad still covers the point, so this second tap ends there: neither pad logs anything,
    // and the log keeps only the three entries of the first tap.
    over.enabled = false;
    tap({5, 5});
    EXPECT_EQ(log, (std::vector<std::string>{"under:press", "under:release", "under:click"}));
}

TEST_F(InputTest, ReleaseOutsideThePressedTargetIsNoClick) {
    engine.createObject("b").add<Pad>(0.f, 0.f, 100.f, 100.f, &log, "b");
    engine.input().queuePointer({rz::PointerEvent::Kind::Down, {5, 5}, 0});
    // The release still goes to the pad that was pressed, although (500, 500) is far outside it;
    // only the click is withheld.
    engine.input().queuePointer({rz::PointerEvent::Kind::Up, {500, 500}, 0});
    engine.runFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"b:press", "b:release"}));
}

TEST_F(InputTest, BackKeyHasDownHeldAndUpPerFrame) {
    engine.input().queueKey(rz::Key::Back, true);
    engine.runFrame();
    EXPECT_TRUE(engine.input().keyDown(rz::Key::Back));
    EXPECT_TRUE(engine.input().keyHeld(rz::Key::Back));
    // No key event is queued for this frame: down lasts one frame, while held stays until the
    // release is queued.
    engine.runFrame();
    EXPECT_FALSE(engine.input().keyDown(rz::Key::Back));
    EXPECT_TRUE(engine.input().keyHeld(rz::Key::Back));
    engine.input().queueKey(rz::Key::Back, false);
    engine.runFrame();
    EXPECT_TRUE(engine.input().keyUp(rz::Key::Back));
    EXPECT_FALSE(engine.input().keyHeld(rz::Key::Back));
}

}  // namespace
