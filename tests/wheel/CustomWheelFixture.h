// A headless engine running the real wheel scene in custom mode on its own data directory,
// with saved wheels and settings written there first as an earlier run would have left them.
// Class-wide app state is reset before and after each test, as a fresh process has it.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/TeamNumber.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/ObjectDump.h"
#include "platform/PreferencesStore.h"
#include "platform/RigidBody2D.h"
#include "platform/SceneObject.h"
#include "platform/ScriptDriver.h"
#include "scenes/WheelScene.h"
#include "shell/AdsManager.h"
#include "shell/ScenesController.h"
#include "shell/WheelSceneFixture.h"
#include "state/SavedWheelFile.h"
#include "state/Variable.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "wheel/ButtonController.h"
#include "wheel/ButtonSaveManage.h"
#include "wheel/SelectGroupPanel.h"
#include "wheel/UIController.h"
#include "wheel/WheelController.h"

namespace rztest {

inline void resetCustomWheelState() {
    resetAppState();
    rz::ButtonController::buttonStateInManual = 0;
    rz::ButtonSaveManage::enableWheelFunction = false;
    rz::SelectGroupPanel::selectedGroup = 0;
}

class CustomWheelTest : public ::testing::Test {
protected:
    void SetUp() override { resetCustomWheelState(); }
    void TearDown() override {
        engine.reset();
        resetCustomWheelState();
    }

    // A saved wheel of these team-number texts in slot 1..4, written as the editor would.
    void writeWheel(int slot, const std::vector<std::string>& texts) {
        rz::SavedWheel w;
        for (const auto& t : texts) w.Add(t);
        rz::Files files(dir.path());
        ASSERT_TRUE(rz::SavedWheelFile::BinarySerialize(files, w, rz::SavedWheelFile::fileNameOfSlot(slot)));
    }
    void writeTeams(int slot, int count, int first = 1) {
        std::vector<std::string> texts;
        for (int i = 0; i < count; ++i) texts.push_back(rz::TeamNumber::write(first + i));
        writeWheel(slot, texts);
    }
    std::vector<std::string> fileOf(int slot) {
        rz::Files files(dir.path());
        auto r = rz::SavedWheelFile::BinaryDeserialize(files, rz::SavedWheelFile::fileNameOfSlot(slot));
        EXPECT_TRUE(r.ok) << r.error;
        return r.wheel.items();
    }
    void setPref(const std::string& key, int value) {
        rz::Files files(dir.path());
        rz::DebugLog log;
        log.setEcho(false);
        rz::PreferencesStore prefs(files, log);
        prefs.load();
        prefs.set(key, value);
    }

    // Starts the app in custom mode (the mode an earlier visit left) and runs its first frame.
    void start(rz::EngineOptions o) {
        engine.reset();
        resetCustomWheelState();
        rz::AdsManager::WheelModeScenes = 1;
        engine = std::make_unique<rz::Engine>(o);
        engine->registerScene(0, buildWheelScene);
        engine->registerScene(1, [](rz::Engine& e) { e.createObject("ScenesController").add<rz::ScenesController>(); });
        engine->loadSceneNow(0);
        engine->runFrame();
    }
    void start() { start(testOptions(dir)); }

    void run(const std::string& script) {
        std::ostringstream out, err;
        int rc = rz::ScriptDriver(*engine, out, err).runText(script);
        ASSERT_EQ(rc, 0) << err.str();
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
    rz::SceneObject& wheel() const { return *find("WheelControllerCustom"); }
    rz::SceneObject& pie() const { return *find("pieChartCtrl"); }
    rz::RigidBody2D& body() const { return *wheel().get<rz::RigidBody2D>(); }
    rz::WheelController& controller() const { return *wheel().get<rz::WheelController>(); }
    // The pie's children that are not on their way out: names and logos, in build order.
    std::vector<rz::SceneObject*> labels() const {
        std::vector<rz::SceneObject*> out;
        for (rz::SceneObject* c : pie().children())
            if (!c->removalPending()) out.push_back(c);
        return out;
    }
    // Turns the resting wheel to g and lets the result check run as if a spin had ended there.
    void restAt(float g) {
        body().setRotation(g);
        controller().getResultFlag = true;
        engine->runFrame();
    }

    TempDir dir;
    std::unique_ptr<rz::Engine> engine;
};

}  // namespace rztest
