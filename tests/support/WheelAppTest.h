// The helpers every test of the running wheel scene uses: its data directory and engine,
// script lines, preferences written as an earlier run would, and looking objects up.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "platform/core/DebugLog.h"
#include "platform/core/Engine.h"
#include "platform/services/Files.h"
#include "platform/script/ObjectDump.h"
#include "platform/services/PreferencesStore.h"
#include "platform/core/SceneObject.h"
#include "platform/script/ScriptDriver.h"
#include "state/GameState.h"
#include "support/TempDir.h"

namespace rztest {

class WheelAppTest : public ::testing::Test {
protected:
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
    // The running app's game state.
    rz::GameState& state() const { return rz::GameState::of(*engine); }
    bool shown(const std::string& name) const {
        rz::SceneObject* o = find(name);
        return o && o->shownInHierarchy();
    }
    std::string textOf(const std::string& name) const {
        rz::SceneObject* o = find(name);
        const std::string* t = o ? rz::ObjectDump::textOf(*o) : nullptr;
        return t ? *t : std::string("<no text>");
    }

    TempDir dir;
    std::unique_ptr<rz::Engine> engine;
};

}  // namespace rztest
