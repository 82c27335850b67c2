// The headless script driver, in-process against a small scene and as the real binary.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/input/PointerTarget.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/core/SceneObject.h"
#include "platform/script/ScriptDriver.h"
#include "support/EngineFixture.h"

namespace {

// A square control with a counter label: each click adds one.
class Counter : public rz::PointerTarget {
public:
    // The far edges are left out, so the square covers 0 up to but not including 10 on each axis.
    // screenCenter() must lie inside it for a press at the centre to count as on the control.
    bool containsScreenPoint(rz::Vec2 p) const override { return p.x >= 0 && p.x < 10 && p.y >= 0 && p.y < 10; }
    rz::Vec2 screenCenter() const override { return {5, 5}; }
    void onClick() override { text = std::to_string(++clicks); }
    // Hands out the address of the member, so the pointer follows later clicks and is good only
    // while the control lives.
    const std::string* shownText() const override { return &text; }
    int clicks = 0;
    std::string text = "0";
};

class ScriptDriverTest : public ::testing::Test {
protected:
    // Builds the scene the scripts speak of. The wheel has both a name and a tag, so a line can
    // reach it as Wheel or as #Spin.
    void SetUp() override {
        engine.createObject("Counter").add<Counter>();
        auto& w = engine.createObject("Wheel");
        w.setTag("Spin");
        w.add<rz::RigidBody2D>(rz::BodyDef{1, 1, 2.0f, true});
    }
    // Each call makes a new driver on the same engine and the same two streams. Scene state such
    // as clicks and rotation carries over from run to run, and so does old error text unless the
    // test clears it. The name given here is the one that messages put before the line number.
    int run(const std::string& script) { return rz::ScriptDriver(engine, out, err).runText(script, "t.txt"); }
    rztest::TempDir dir;
    rz::Engine engine{rztest::testOptions(dir)};
    std::ostringstream out, err;
};

TEST_F(ScriptDriverTest, RunsCommandsAndPassingExpectations) {
    EXPECT_EQ(run("# a comment\n"
                  "tap Counter\n"
                  "tap Counter\n"
                  "expect-text Counter 2\n"
                  "expect-active Counter true\n"
                  "expect-active Nothing false\n"
                  "rotate #Spin 45\n"
                  "frames 3\n"
                  "dump Wheel\n"),
              1)  // "Nothing" matches no object at all
        << err.str();
    EXPECT_NE(err.str().find("t.txt:6: expect-active Nothing false"), std::string::npos) << err.str();
    err.str("");
    EXPECT_EQ(run("rotate #Spin 45\nframes 3\ndump Wheel\n"), 0) << err.str();
    EXPECT_NE(out.str().find("\"bodyRotation\": 45"), std::string::npos) << out.str();
}

TEST_F(ScriptDriverTest, FailuresNameTheLine) {
    struct Case { const char* script; const char* fragment; };
    for (Case c : {Case{"tap Counter\nexpect-text Counter 5\n", "t.txt:2: expect-text Counter 5"},
                   Case{"spin-fast\n", "unknown command spin-fast"}, Case{"tap Ghost\n", "no shown object named Ghost"},
                   Case{"frames x\n", "frames needs a count"}, Case{"expect-text Counter \"open\n", "unclosed quote"}}) {
        // Cleared so that the fragment can only come from this case and not from an earlier one.
        err.str("");
        EXPECT_EQ(run(c.script), 1) << c.script;
        EXPECT_NE(err.str().find(c.fragment), std::string::npos) << err.str();
    }
}

TEST_F(ScriptDriverTest, RestRunsUntilTheBodyStops) {
    auto* body = engine.findByName("Wheel")->get<rz::RigidBody2D>();
    body->addTorqueImpulse(3);
    // The body's own drag brings it to a stop well before the limit, and the velocity ends at
    // exactly zero, not merely near it.
    EXPECT_EQ(run("rest Wheel 30\n"), 0) << err.str();
    EXPECT_EQ(body->angularVelocity(), 0.0f);
    // Without drag the wheel never slows down, so from here on only the time limit can end the
    // wait: 1.5 s when given, 60 s when left out.
    body->setAngularDrag(0);
    body->addTorqueImpulse(3);
    EXPECT_EQ(run("rest Wheel 1.5\n"), 1);
    EXPECT_NE(err.str().find("Wheel still turning after 1.5 s"), std::string::npos) << err.str();
    err.str("");
    EXPECT_EQ(run("rest Wheel\n"), 1);
    EXPECT_NE(err.str().find("Wheel still turning after 60 s"), std::string::npos) << err.str();
}

// Removes the object named "Wheel" in its third frame, as a scene change between frames would.
class WheelRemover : public rz::Behaviour {
public:
    // Acts on the third frame alone. The equality matters: a later frame would look the wheel up
    // again after it is gone and call remove() on a null pointer.
    void onFrame() override {
        if (++frames == 3) engine().findAnyByName("Wheel")->remove();
    }
    int frames = 0;
};

TEST_F(ScriptDriverTest, RestFailsTheLineWhenTheBodyGoesAwayBetweenFrames) {
    // With no drag the wheel cannot come to rest first, so the wait can end early only through the
    // removal. That comes in the third frame, long before the 5 s are up.
    engine.findByName("Wheel")->get<rz::RigidBody2D>()->setAngularDrag(0);
    engine.findByName("Wheel")->get<rz::RigidBody2D>()->addTorqueImpulse(3);
    engine.createObject("Remover").add<WheelRemover>();
    EXPECT_EQ(run("rest Wheel 5\n"), 1);
    EXPECT_NE(err.str().find("t.txt:1: rest Wheel 5\n  Wheel is gone after"), std::string::npos) << err.str();
    EXPECT_EQ(engine.findAnyByName("Wheel"), nullptr);
}

TEST_F(ScriptDriverTest, NumbersOutOfRangeOrNotFiniteFailTheLine) {
    struct Case { const char* line; const char* fragment; };
    // The limits are tried from just outside: 2147483648 is one more than the largest int. A nan
    // compares false with everything, so a check that only looks for too small or too large would
    // let it in. 1e300 is finite as a double but overflows a float.
    for (Case c : {Case{"frames 2147483648", "frames needs a count from 0 to 2147483647"},
                   Case{"frames -1", "frames needs a count"},
                   Case{"seconds nan", "seconds needs a duration"}, Case{"seconds inf", "seconds needs a duration"},
                   Case{"seconds -0.5", "seconds needs a duration"}, Case{"seconds 1e12", "seconds needs a duration"},
                   Case{"rotate Wheel nan", "rotate needs degrees"}, Case{"rotate Wheel -inf", "rotate needs degrees"},
                   Case{"rotate Wheel 1e300", "rotate needs degrees"}, Case{"rest Wheel nan", "rest needs seconds"},
                   Case{"rest Wheel 0", "rest needs seconds"}, Case{"rest Wheel 1e12", "rest needs seconds"},
                   Case{"scene -1", "scene needs a build index"},
                   Case{"scene 2147483648", "scene needs a build index"},
                   Case{"expect-sound tick -1", "expect-sound needs a count"}}) {
        SCOPED_TRACE(c.line);
        err.str("");
        // Taken before the line runs. Comparing for exact equality is right here, because a
        // refused line must not advance the clock at all.
        double clock = engine.clock().time();
        EXPECT_EQ(run(std::string(c.line) + "\n"), 1);
        EXPECT_NE(err.str().find(c.fragment), std::string::npos) << err.str();
        EXPECT_EQ(engine.clock().time(), clock) << "a refused line runs no frame";
    }
    // One refused angle that still reached the body would leave its rotation nan or infinite, and
    // this would show it after all the cases.
    float rotation = engine.findByName("Wheel")->get<rz::RigidBody2D>()->rotation();
    EXPECT_TRUE(std::isfinite(rotation));
}

// Runs the program through the shell with its error output joined to the normal output, so
// messages from both can be searched. The pipe is read to its end before closing. The status is
// the raw one from pclose, so an exact exit code has to be taken out with WEXITSTATUS; it is -1 if
// the pipe could not be opened.
std::string runBinary(const std::string& args, int& status) {
    std::string cmd = std::string(RAZUVAD_BINARY) + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf;
    while (p && fgets(buf.data(), buf.size(), p)) out += buf.data();
    status = p ? pclose(p) : -1;
    return out;
}

TEST(ScriptBinaryTest, TheBinaryRunsAScriptAndFailsOnAWrongExpectation) {
    rztest::TempDir dir;
    { std::ofstream(dir.file("ok.txt")) << "frames 2\nseconds 0.5\n"; }
    { std::ofstream(dir.file("bad.txt")) << "frames 1\nexpect-active NoSuchObject true\n"; }
    int status = 0;
    runBinary("--headless --data-dir " + dir.path() + " --script " + dir.file("ok.txt"), status);
    EXPECT_EQ(status, 0);
    std::string out = runBinary("--headless --data-dir " + dir.path() + " --script " + dir.file("bad.txt"), status);
    EXPECT_NE(status, 0);
    EXPECT_NE(out.find("bad.txt:2: expect-active NoSuchObject true"), std::string::npos) << out;
    // An advert closes and the editor replaces the wheel scene while `rest` waits on the wheel.
    { std::ofstream(dir.file("gone.txt")) << "seconds 91\ntap ButtonEdit\nframes 2\n"
                                             "expect-active InterstitialClose true\ntap InterstitialClose\n"
                                             "rest WheelControllerDefault 5\n"; }
    out = runBinary("--headless --ads house --dt 0.25 --data-dir " + dir.path() + " --script " + dir.file("gone.txt"),
                    status);
    // Asks for exactly 1, the code of a failed script line, since a crash while the wheel goes
    // away would also give a status other than zero.
    EXPECT_EQ(WEXITSTATUS(status), 1) << out;
    EXPECT_NE(out.find("gone.txt:6: rest WheelControllerDefault 5\n  WheelControllerDefault is gone after"),
              std::string::npos)
        << out;
    // A size without a height is refused with a message that names the expected form, and no
    // script is needed to see it.
    out = runBinary("--size 12", status);
    EXPECT_NE(status, 0);
    EXPECT_NE(out.find("--size needs WxH"), std::string::npos) << out;
}

}  // namespace
