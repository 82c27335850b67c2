// The headless script driver, in-process against a small scene and as the real binary.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/ui/PointerTarget.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/core/SceneObject.h"
#include "platform/script/ScriptDriver.h"
#include "support/EngineFixture.h"

namespace {

// A square control with a counter label: each click adds one.
class Counter : public rz::PointerTarget {
public:
    bool containsScreenPoint(rz::Vec2 p) const override { return p.x >= 0 && p.x < 10 && p.y >= 0 && p.y < 10; }
    rz::Vec2 screenCenter() const override { return {5, 5}; }
    void onClick() override { text = std::to_string(++clicks); }
    const std::string* shownText() const override { return &text; }
    int clicks = 0;
    std::string text = "0";
};

class ScriptDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.createObject("Counter").add<Counter>();
        auto& w = engine.createObject("Wheel");
        w.setTag("Spin");
        w.add<rz::RigidBody2D>(rz::BodyDef{1, 1, 2.0f, true});
    }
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
        err.str("");
        EXPECT_EQ(run(c.script), 1) << c.script;
        EXPECT_NE(err.str().find(c.fragment), std::string::npos) << err.str();
    }
}

TEST_F(ScriptDriverTest, RestRunsUntilTheBodyStops) {
    auto* body = engine.findByName("Wheel")->get<rz::RigidBody2D>();
    body->addTorqueImpulse(3);
    EXPECT_EQ(run("rest Wheel 30\n"), 0) << err.str();
    EXPECT_EQ(body->angularVelocity(), 0.0f);
    body->setAngularDrag(0);
    body->addTorqueImpulse(3);
    EXPECT_EQ(run("rest Wheel 1\n"), 1);
    EXPECT_NE(err.str().find("still turning"), std::string::npos);
}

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
    out = runBinary("--size 12", status);
    EXPECT_NE(status, 0);
    EXPECT_NE(out.find("--size needs WxH"), std::string::npos) << out;
}

}  // namespace
