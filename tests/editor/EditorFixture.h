// The editor scene built headless in its own data directory, driven by name as a user would:
// the launch scene's start-up load (Variable) runs first, then the editor scene is built.
// Each start is a new engine with a new game state, so tests do not see each other.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/ListTeamController.h"
#include "editor/PanelRight.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/script/ScriptDriver.h"
#include "platform/services/Files.h"
#include "platform/ui/UITextLabel.h"
#include "scenes/EditorScene.h"
#include "scenes/SceneSetup.h"
#include "shell/AdsManager.h"
#include "state/GameState.h"
#include "state/SavedWheel.h"
#include "state/SavedWheelFile.h"
#include "state/Variable.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "wheel/slots/SelectGroupPanel.h"

namespace rztest {

class EditorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        options = testOptions(dir);
        options.ads = "none";
        options.locale = "en_US";  // the search lower-cases by locale; tests pick theirs
    }

    // Writes a saved wheel file before the app starts.
    void saveBeforeStart(int slot, std::vector<std::string> items) {
        rz::SavedWheel w;
        for (auto& t : items) w.Add(t);
        rz::Files files(dir.path());
        ASSERT_TRUE(rz::SavedWheelFile::BinarySerialize(files, w, rz::SavedWheelFile::fileNameOfSlot(slot)).ok);
    }

    // Starts the app straight into the editor (after the start-up load), and runs its first frame.
    // `beforeEditor` runs in the launch step, for objects the wheel scene would bring (adverts).
    void start(const std::function<void(rz::Engine&)>& beforeEditor = {}) {
        engine.reset();
        engine = std::make_unique<rz::Engine>(options);
        engine->registerScene(0, [beforeEditor](rz::Engine& e) {
            e.createObject("Variable").add<rz::Variable>();
            if (beforeEditor) beforeEditor(e);
        });
        engine->registerScene(1, buildEditorScene);
        engine->loadSceneNow(0);
        engine->runFrame();
        engine->loadSceneNow(1);
        engine->runFrame();
    }

    // Starts the app as it ships (every scene registered) on the wheel scene, for its first frames.
    void launch() {
        engine.reset();
        engine = std::make_unique<rz::Engine>(options);
        registerScenes(*engine);
        engine->loadSceneNow(0);
        engine->runFrames(2);
    }

    // Runs one script line (tap, type, frames ...) and fails the test when it fails.
    void run(const std::string& line) {
        std::ostringstream out, err;
        ASSERT_EQ(rz::ScriptDriver(*engine, out, err).runText(line + "\n", "test"), 0) << err.str();
    }

    rz::SceneObject& find(const std::string& name) {
        rz::SceneObject* o = engine->findAnyByName(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }

    // Rows of a list panel that are still there (not hidden for removal), top first.
    std::vector<rz::SceneObject*> rows(const std::string& panel) {
        std::vector<rz::SceneObject*> out;
        for (rz::SceneObject* c : find(panel).children())
            if (c->activeSelf() && !c->inRemoval()) out.push_back(c);
        return out;
    }

    static std::string labelOf(rz::SceneObject& row, const std::string& child) {
        rz::SceneObject* o = row.findDescendant(child);
        auto* l = o ? o->get<rz::UITextLabel>() : nullptr;
        return l ? l->text() : "<none>";
    }

    // The team numbers of a list panel's rows, top first ("Number" left, "ButtonIndex" right).
    std::vector<std::string> numbers(const std::string& panel) {
        const std::string child = panel == rz::PanelRight::ObjectName ? "ButtonIndex" : "Number";
        std::vector<std::string> out;
        for (rz::SceneObject* r : rows(panel)) out.push_back(labelOf(*r, child));
        return out;
    }

    std::vector<std::string> fileOf(int slot) {
        auto r = rz::SavedWheelFile::BinaryDeserialize(engine->files(), rz::SavedWheelFile::fileNameOfSlot(slot));
        if (r.missing) return {"<missing>"};
        if (!r.ok) return {"<unreadable>"};
        return r.wheel.items();
    }

    rz::GameState& state() const { return rz::GameState::of(*engine); }
    std::vector<std::string> itemsOf(int slot) const { return state().slot(slot)->items(); }

    TempDir dir;
    rz::EngineOptions options;
    std::unique_ptr<rz::Engine> engine;
};

}  // namespace rztest
