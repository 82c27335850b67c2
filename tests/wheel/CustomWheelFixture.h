// A headless engine running the real wheel scene in custom mode on its own data directory,
// with saved wheels and settings written there first as an earlier run would have left them.
// Each start is a new engine with its own game state, as a fresh process has it.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/TeamNumber.h"
#include "platform/backend/HeadlessDisplay.h"
#include "platform/core/Engine.h"
#include "platform/draw/Camera.h"
#include "platform/draw/TextMesh.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/core/SceneObject.h"
#include "scenes/SceneSetup.h"
#include "state/GameState.h"
#include "state/SavedWheelFile.h"
#include "support/EngineFixture.h"
#include "support/WheelApp.h"
#include "support/WheelAppTest.h"
#include "wheel/custom/WheelController.h"

namespace rztest {

class CustomWheelTest : public WheelAppTest {
protected:
    void TearDown() override {
        engine.reset();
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

    // Starts the app in custom mode (the mode an earlier visit left) and runs its first frame.
    void start(rz::EngineOptions o) {
        engine.reset();
        engine = startWheelScene(o, 1);
    }
    void start() { start(testOptions(dir)); }
    // The app as it ships (every scene registered, the real editor too), opened in custom mode,
    // for its first two frames.
    void launch() {
        engine.reset();
        rz::EngineOptions o = testOptions(dir);
        o.ads = "none";
        o.locale = "en_US";
        engine = std::make_unique<rz::Engine>(o);
        registerScenes(*engine);
        rz::GameState::of(*engine).WheelModeScenes = 1;
        engine->loadSceneNow(0);
        engine->runFrames(2);
    }
    // The same with frames drawn into an off-screen display (pixel() reads the last one).
    void startDrawn(rz::EngineOptions o) {
        engine.reset();
        engine = startWheelScene(o, 1, true, true);
    }
    rz::Color pixel(int x, int y) const {
        auto* d = dynamic_cast<rz::HeadlessDisplay*>(engine->display());
        return d ? d->pixel(x, y) : rz::Color{};
    }
    // The pixel at a world point, through the main camera.
    rz::Color pixelAt(rz::Vec3 world) const {
        const rz::Vec2 p = engine->mainCamera()->worldToScreenPoint(world);
        return pixel(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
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
    // A slice name as one line (a long name on a wheel of few teams goes on two).
    static std::string nameOf(const rz::SceneObject& o) {
        const auto* t = o.getInChildren<rz::TextMesh>();
        std::string s = t ? t->text() : std::string();
        for (char& c : s)
            if (c == '\n') c = ' ';
        return s;
    }
    // Turns the resting wheel to g and lets the result check run as if a spin had ended there.
    void restAt(float g) {
        body().setRotation(g);
        controller().getResultFlag = true;
        engine->runFrame();
    }
};

}  // namespace rztest
