// Timed routines with a fixed frame duration: waits by the app clock, next frame, end of
// frame, wait until, stop all, several at once, and no resumption after removal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

// Records what happens in one list. Frame steps and routines both append to it, so the order of
// entries shows whether a routine resumed before or after the step of the same frame.
class Timed : public rz::Behaviour {
public:
    std::vector<std::string> events;
    bool flag = false;
    void onFrame() override { events.push_back("frame" + std::to_string(engine().clock().frame())); }

    // The text is taken by value so that the coroutine keeps its own copy; a reference to the
    // caller's temporary would dangle after the first wait.
    rz::Routine waitThenNote(double s, std::string what) {
        co_await rz::WaitSeconds(s);
        events.push_back(what + "@" + std::to_string(engine().clock().frame()));
    }
    rz::Routine endOfFrame() {
        events.push_back("eof-start");
        co_await rz::EndOfFrame{};
        events.push_back("eof@" + std::to_string(engine().clock().frame()));
    }
    rz::Routine until() {
        co_await rz::WaitUntil([this] { return flag; });
        events.push_back("until@" + std::to_string(engine().clock().frame()));
    }
    // Has no end of its own and runs until it is stopped. It counts once when started and once for
    // each resumption, so after n frames the counter is n + 1. The counter must outlive the
    // routine.
    rz::Routine loop(int* counter) {
        for (;;) {
            ++*counter;
            co_await rz::NextFrame{};
        }
    }
};

class RoutineTest : public ::testing::Test {
protected:
    // Declared before the engine so that the directory exists when the engine is built and is
    // removed only after the engine is destroyed.
    rztest::TempDir dir;
    rz::Engine engine{rztest::testOptions(dir)};
};

TEST_F(RoutineTest, WaitSecondsUsesTheSummedFrameDurations) {
    auto& t = engine.createObject("t").add<Timed>();
    engine.runFrame();  // frame 1, clock 0
    t.startRoutine(t.waitThenNote(0.1, "a"));
    engine.runFrames(10);
    // started at clock 0: 0.1 s is reached at frame 7 (6/60 = 0.1), after that frame's step
    std::vector<std::string> want;
    // Frame entries start with 'f', so the first letter is enough to pick out the routine's own
    // entry.
    for (auto& e : t.events)
        if (e[0] == 'a') want.push_back(e);
    EXPECT_EQ(want, (std::vector<std::string>{"a@7"}));
    // The entry just before the note must be the step of frame 7, which proves the routine resumed
    // after it. If the note were missing, the position would be the list's end and the check would
    // fail without reading past it.
    auto pos = std::find(t.events.begin(), t.events.end(), "a@7") - t.events.begin();
    EXPECT_EQ(t.events[static_cast<std::size_t>(pos - 1)], "frame7");
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrameAfterTheSteps) {
    auto& t = engine.createObject("t").add<Timed>();
    engine.runFrame();
    t.events.clear();
    t.startRoutine(t.endOfFrame());
    // The body runs up to its first wait inside startRoutine, before any frame.
    EXPECT_EQ(t.events, (std::vector<std::string>{"eof-start"}));
    engine.runFrame();
    EXPECT_EQ(t.events, (std::vector<std::string>{"eof-start", "frame2", "eof@2"}));
}

TEST_F(RoutineTest, WaitUntilIsTestedOncePerFrame) {
    auto& t = engine.createObject("t").add<Timed>();
    int tests = 0;
    // coroutine lambdas take what they use as parameters: captures die with the closure
    t.startRoutine([](Timed* self, int* count) -> rz::Routine {
        co_await rz::WaitUntil([self, count] { ++*count; return self->flag; });
        self->events.push_back("done");
    }(&t, &tests));
    engine.runFrames(3);
    // One test for each frame run: three frames give 3 and the fourth, with the flag set, gives 4.
    // The count then stays at 4 because the finished routine no longer asks.
    EXPECT_EQ(tests, 3);
    t.flag = true;
    engine.runFrame();
    EXPECT_EQ(tests, 4);
    EXPECT_EQ(t.events.back(), "done");
    engine.runFrame();
    EXPECT_EQ(tests, 4);
}

TEST_F(RoutineTest, SeveralRoutinesRunAtOnceAndStopAllEndsThem) {
    auto& t = engine.createObject("t").add<Timed>();
    int a = 0, b = 0;
    t.startRoutine(t.loop(&a));
    t.startRoutine(t.loop(&b));
    // Starting already ran the first pass, so three frames bring each counter to 1 + 3 = 4.
    EXPECT_EQ(a, 1);
    engine.runFrames(3);
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(engine.routines().count(&t), 2u);
    t.stopAllRoutines();
    engine.runFrames(3);
    EXPECT_EQ(a, 4);
    EXPECT_EQ(engine.routines().count(&t), 0u);
}

TEST_F(RoutineTest, RoutineOfARemovedBehaviourNeverResumes) {
    auto& obj = engine.createObject("t");
    auto& t = obj.add<Timed>();
    int n = 0;
    t.startRoutine(t.loop(&n));
    obj.remove();
    // The behaviour goes away at the end of this frame, so neither obj nor t is used after it. The
    // last check therefore takes the total size and not the count for &t.
    engine.runFrame();  // resumes once more: removal comes at the end of the frame
    EXPECT_EQ(n, 2);
    engine.runFrames(3);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(engine.routines().size(), 0u);
}

TEST_F(RoutineTest, HidingAnObjectEndsItsRoutines) {
    auto& obj = engine.createObject("t");
    auto& t = obj.add<Timed>();
    int n = 0;
    t.startRoutine(t.loop(&n));
    // Hiding ends the routine for good and showing the object again does not revive it, so n stays
    // at the 1 counted on starting.
    obj.setActive(false);
    obj.setActive(true);
    engine.runFrames(2);
    EXPECT_EQ(n, 1);
}

// The loop counts 1 on starting and 2 in the first frame, where it has its turn before the second
// routine stops everything. The stop must not destroy the coroutine that is calling it, since that
// one still uses self on the following line; it ends at its next wait instead.
TEST_F(RoutineTest, ARoutineMayStopItsOwnBehavioursRoutines) {
    auto& t = engine.createObject("t").add<Timed>();
    int n = 0;
    t.startRoutine(t.loop(&n));
    t.startRoutine([](Timed* self) -> rz::Routine {
        co_await rz::NextFrame{};
        self->stopAllRoutines();
        self->events.push_back("after-stop");  // the running routine goes on to its next wait
        co_await rz::NextFrame{};
        self->events.push_back("never");
    }(&t));
    engine.runFrames(3);
    EXPECT_EQ(std::count(t.events.begin(), t.events.end(), "after-stop"), 1);
    EXPECT_EQ(std::count(t.events.begin(), t.events.end(), "never"), 0);
    EXPECT_EQ(n, 2);
}

}  // namespace
