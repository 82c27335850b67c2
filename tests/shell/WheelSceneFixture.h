// A headless engine running the real wheel scene in its own data directory, with a stand-in
// editor scene (scene 1) that offers the two ways back. Each start is a new engine with its
// own game state, as a fresh process would have it.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "support/EngineFixture.h"
#include "support/WheelApp.h"
#include "support/WheelAppTest.h"

namespace rztest {

class WheelSceneTest : public WheelAppTest {
protected:
    void TearDown() override {
        engine.reset();
    }

    rz::EngineOptions options() const { return testOptions(dir); }

    // Starts (or restarts, as a new process would) the app on this test's data directory.
    void start(rz::EngineOptions o) {
        engine.reset();
        engine = startWheelScene(o, 0);
    }
    void start() { start(options()); }

    double now() const { return engine->clock().time(); }
    // Runs frames until the app clock reaches t.
    void runUntilClock(double t) {
        while (engine->clock().time() < t - 1e-9) engine->runFrame();
    }
};

}  // namespace rztest
