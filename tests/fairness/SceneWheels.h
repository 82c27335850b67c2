// The wheels' physics as the wheel scene sets them up: builds the real wheel scene in a
// headless engine (no display), starts a spin of each wheel the way its spin button does,
// and reads the bodies' inertia and the drag they spin with. The fairness test and the
// fairness study spin bare bodies with exactly these settings (SpinRig.h); the test also
// checks that a bare body comes to rest where the scene's wheel does.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "../support/WheelApp.h"
#include "SpinRig.h"
#include "platform/core/Engine.h"
#include "platform/services/Files.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/core/SceneObject.h"
#include "state/GameState.h"
#include "state/SavedWheelFile.h"
#include "wheel/default/Controller.h"
#include "wheel/screen/UIController.h"
#include "wheel/custom/WheelController.h"

namespace rzfair {

// The real wheel scene in its own engine and temporary data directory.
class WheelSceneRun {
public:
    // wheelMode 0 opens the default wheel, 1 the custom wheel; saved wheel 1 holds team
    // numbers 1 .. customTeams.
    explicit WheelSceneRun(int wheelMode = 0, int customTeams = 0) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "razuvad-fair-XXXXXX").string();
        if (mkdtemp(tmpl.data())) dir_ = tmpl;
        if (customTeams > 0) {
            rz::SavedWheel w;
            for (int i = 1; i <= customTeams; ++i) w.Add(std::to_string(i));
            rz::Files files(dir_);
            rz::SavedWheelFile::BinarySerialize(files, w, rz::SavedWheelFile::fileNameOfSlot(1));
        }
        rz::EngineOptions o;
        o.headless = true;
        o.dataDir = dir_;
        o.seed = 5;
        o.quietLog = true;
        o.sound = false;
        o.ads = "none";
        engine_ = rztest::startWheelScene(o, wheelMode, false);
    }
    ~WheelSceneRun() {
        engine_.reset();
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    WheelSceneRun(const WheelSceneRun&) = delete;
    WheelSceneRun& operator=(const WheelSceneRun&) = delete;

    rz::Engine& engine() { return *engine_; }
    const std::string& dataDir() const { return dir_; }
    rz::SceneObject* object(const std::string& name) { return engine_->findAnyByName(name); }
    rz::RigidBody2D* body(const std::string& name) {
        rz::SceneObject* o = object(name);
        return o ? o->get<rz::RigidBody2D>() : nullptr;
    }

    // Starts a spin of the custom wheel with `force`, as its spin button does in force-meter
    // mode with the meter at `force`.
    bool spinCustom(float force) { return spin<rz::WheelController>("WheelControllerCustom", force); }
    bool spinDefault(float force) { return spin<rz::Controller>("WheelControllerDefault", force); }

private:
    template <class C>
    bool spin(const std::string& wheel, float force) {
        rz::SceneObject* o = object(wheel);
        C* c = o ? o->get<C>() : nullptr;
        if (!c) return false;
        rz::GameState::of(*engine_).autoRotateState = 1;
        rz::GameState::of(*engine_).spinForce = force;
        c->getTouch();
        return true;
    }

    std::string dir_;
    std::unique_ptr<rz::Engine> engine_;
};

struct SceneWheelSettings {
    bool ok = false;
    std::string error;
    WheelSettings custom;
    WheelSettings defaultWheel;
};

// Inertia of each wheel's body, and the drag it turns with once a spin has begun (the custom
// wheel's spin sets its drag; the default wheel keeps its body's).
inline SceneWheelSettings readSceneWheels() {
    SceneWheelSettings s;
    WheelSceneRun run;
    rz::RigidBody2D* custom = run.body("WheelControllerCustom");
    rz::RigidBody2D* def = run.body("WheelControllerDefault");
    if (!custom || !def) {
        s.error = "the wheel scene has no WheelControllerCustom or WheelControllerDefault body";
        return s;
    }
    // a spin with no force sets the drag and leaves the wheel at rest
    if (!run.spinCustom(0.0f) || !run.spinDefault(0.0f)) {
        s.error = "the wheels have no spin controller";
        return s;
    }
    s.custom = {custom->inertia(), custom->angularDrag(), 1.0f};
    s.defaultWheel = {def->inertia(), def->angularDrag(), 1.0f};
    s.ok = true;
    return s;
}

}  // namespace rzfair
