// A headless engine running the real wheel scene in its own data directory, with a stand-in
// editor scene (scene 1) that offers the two ways back. Class-wide app state is reset before
// each test, as a fresh process would have it.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/PreferencesStore.h"
#include "platform/ObjectDump.h"
#include "platform/SceneObject.h"
#include "platform/ScriptDriver.h"
#include "scenes/WheelScene.h"
#include "shell/AdsManager.h"
#include "shell/ScenesController.h"
#include "state/SaveData.h"
#include "state/Variable.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "wheel/Controller.h"
#include "wheel/SpawnPlayer.h"
#include "wheel/UIController.h"

namespace rztest {

inline void resetAppState() {
    rz::AdsManager::WheelModeScenes = 0;
    rz::AdsManager::bannerLoadStatus = false;
    rz::UIController::spinForce = 0;
    rz::SpawnPlayer::playerIsClub = false;
    rz::Controller::isTouch = false;
    rz::SaveData::scaleObject = 1.0f;
    rz::Variable::soundState = rz::Variable::fightModeState = rz::Variable::autoRotateState = 0;
    rz::Variable::arr1 = rz::SavedWheel{};
    rz::Variable::arr2 = rz::SavedWheel{};
    rz::Variable::arr3 = rz::SavedWheel{};
    rz::Variable::arr4 = rz::SavedWheel{};
}

class WheelSceneTest : public ::testing::Test {
protected:
    void SetUp() override { resetAppState(); }
    void TearDown() override {
        engine.reset();
        resetAppState();
    }

    rz::EngineOptions options() const { return testOptions(dir); }

    // Starts (or restarts, as a new process would) the app on this test's data directory.
    void start(rz::EngineOptions o) {
        engine.reset();
        resetAppState();
        engine = std::make_unique<rz::Engine>(o);
        engine->registerScene(0, buildWheelScene);
        engine->registerScene(1, [](rz::Engine& e) { e.createObject("ScenesController").add<rz::ScenesController>(); });
        engine->loadSceneNow(0);
        engine->runFrame();
    }
    void start() { start(options()); }

    // Runs script lines; fails the test with the driver's message on any failure.
    void run(const std::string& script) {
        std::ostringstream out, err;
        int rc = rz::ScriptDriver(*engine, out, err).runText(script);
        ASSERT_EQ(rc, 0) << err.str();
    }
    // Stores a preference in the data directory, as an earlier run of the app would have.
    void setPref(const std::string& key, int value) {
        rz::Files files(dir.path());
        rz::DebugLog log;
        log.setEcho(false);
        rz::PreferencesStore prefs(files, log);
        prefs.load();
        prefs.set(key, value);
    }
    rz::SceneObject* find(const std::string& name) const { return engine->findAnyByName(name); }
    bool shown(const std::string& name) const {
        rz::SceneObject* o = find(name);
        return o && o->shownInHierarchy();
    }
    std::string textOf(const std::string& name) const {
        rz::SceneObject* o = find(name);
        const std::string* t = o ? rz::ObjectDump::textOf(*o) : nullptr;
        return t ? *t : std::string("<no text>");
    }
    double now() const { return engine->clock().time(); }
    // Runs frames until the app clock reaches t.
    void runUntilClock(double t) {
        while (engine->clock().time() < t - 1e-9) engine->runFrame();
    }

    TempDir dir;
    std::unique_ptr<rz::Engine> engine;
};

}  // namespace rztest
