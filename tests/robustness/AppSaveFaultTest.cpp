// The save faults of SaveFaults.h hit the app's own saves in its real scenes.
//
// Editor: a team tap and a delete while the fault is there, then the fault goes away. The
// slot file keeps its old bytes all along; the saved wheel in memory holds the panel's
// contents (the tapped team on top, then the deletion); the app keeps running; a deletion
// whose save failed is retried each frame and goes through once the fault is gone, and the
// next tap saves too.
//
// Fight mode: a custom-wheel spin whose winner is removed while the fault is there. The
// file keeps its old bytes, the saved wheel in memory has lost the winner, and the next
// spin after the fault saves the shortened wheel.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/Catalogue.h"
#include "editor/PanelRight.h"
#include "platform/core/DebugLog.h"
#include "platform/core/Engine.h"
#include "platform/services/PreferencesStore.h"
#include "platform/script/ScriptDriver.h"
#include "robustness/support/SaveFaults.h"
#include "scenes/SceneSetup.h"
#include "state/GameState.h"
#include "state/SavedWheelFile.h"
#include "support/EngineFixture.h"
#include "support/FileBytes.h"

namespace {

namespace fs = std::filesystem;
using Items = std::vector<std::string>;
using rztest::saveFaults::Fault;
using rztest::saveFaults::Guard;
using rztest::saveFaults::Place;

using rztest::slurp;

std::string quoted(const std::string& s) {
    std::string q = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') q += '\\';
        q += c;
    }
    return q + "\"";
}

// Every fault of the table that stops a save of a few teams (about 120 bytes).
std::vector<Fault> editorFaults() {
    std::vector<Fault> v;
    for (const Fault& f : rztest::saveFaults::faults())
        if (f.byteLimit < 100) v.push_back(f);
    return v;
}

class AppSaveFaults : public ::testing::TestWithParam<Fault> {
protected:
    void SetUp() override {
        dataDir = dir.file("data");
        fs::create_directory(dataDir);
        if (GetParam().smallDisk) {
            disk = std::make_unique<rztest::SmallDisk>(dataDir, 64 * 1024);
            if (!disk->available()) GTEST_SKIP() << "no small file system for this case: " << disk->why();
        }
    }
    void TearDown() override {
        engine.reset();
        disk.reset();
    }
    // The app as it ships on the data directory, in its wheel scene.
    void startWheelScene() {
        rz::EngineOptions o = rztest::testOptions(dir);
        o.dataDir = dataDir;
        o.ads = "none";
        engine = std::make_unique<rz::Engine>(o);
        registerScenes(*engine);
        engine->loadSceneNow(0);
        engine->runFrames(2);
    }
    // The same, in the editor.
    void startApp() {
        startWheelScene();
        run("scene 1");
        run("frames 2");
    }
    // Runs script lines; the result is checked by the caller (a fault may be armed).
    std::string run(const std::string& lines) {
        std::ostringstream out, err;
        rz::ScriptDriver(*engine, out, err).runText(lines + "\n", "test");
        return err.str();
    }
    Items fileOf(int slot) {
        rz::Files files(dataDir);
        const auto r = rz::SavedWheelFile::BinaryDeserialize(files, rz::SavedWheelFile::fileNameOfSlot(slot));
        EXPECT_TRUE(r.ok) << r.error;
        return r.wheel.items();
    }
    rztest::TempDir dir;
    std::string dataDir;
    std::unique_ptr<rztest::SmallDisk> disk;
    rz::GameState& state() const { return rz::GameState::of(*engine); }
    std::unique_ptr<rz::Engine> engine;
};

TEST_P(AppSaveFaults, TapAndDeleteDuringTheFaultLoseNothingAndCatchUpAfterIt) {
    const Fault& fault = GetParam();
    const auto& cat = *rz::Catalogue::standard().catalogue;
    const auto& league = cat.leagues().front();
    const auto& teams = cat.byName(league.list)->listTeam;
    ASSERT_GE(teams.size(), 4u);
    const auto num = [&](std::size_t i) { return std::to_string(teams[i].countTeam); };
    {
        rz::Files files(dataDir);
        rz::SavedWheel w;
        w.Add(num(2));
        w.Add(num(3));
        ASSERT_TRUE(rz::SavedWheelFile::BinarySerialize(files, w, "arr1.bin").ok);
    }
    startApp();
    ASSERT_EQ(state().arr1.items(), (Items{num(2), num(3)}));
    ASSERT_EQ(run("tap " + quoted("League " + league.season.nameSeason)), "");
    const std::string oldBytes = slurp(dataDir + "/arr1.bin");
    std::vector<std::string> namesBefore;
    for (const auto& e : fs::directory_iterator(dataDir)) namesBefore.push_back(e.path().filename().string());

    // While the fault is there: a tap, then a delete. Only values are taken here; the
    // checks come after the fault is gone (it may stop the test's own output files too).
    std::string tapError, deleteError;
    std::string bytesAfterTap, bytesAfterDelete;
    Items memoryAfterTap, memoryAfterDelete;
    bool waitingAfterDelete = false;
    {
        Place place{*engine, dataDir, disk.get()};
        Guard armed = fault.arm(place);
        tapError = run("tap " + quoted("Team " + teams[0].nameTeam));
        bytesAfterTap = slurp(dataDir + "/arr1.bin");
        memoryAfterTap = state().arr1.items();
        deleteError = run("tap DeleteButton\nseconds 0.3");
        bytesAfterDelete = slurp(dataDir + "/arr1.bin");
        memoryAfterDelete = state().arr1.items();
        waitingAfterDelete = state().deleteButtonflag;
        run("frames 10");  // retried and failing every frame
    }
    EXPECT_EQ(tapError, "");
    EXPECT_EQ(deleteError, "");
    EXPECT_EQ(bytesAfterTap, oldBytes);
    EXPECT_EQ(bytesAfterDelete, oldBytes);
    EXPECT_EQ(memoryAfterTap, (Items{num(0), num(2), num(3)}));
    EXPECT_EQ(memoryAfterDelete, (Items{num(2), num(3)}));
    EXPECT_TRUE(waitingAfterDelete) << "a deletion whose save failed must stay pending";
    EXPECT_TRUE(engine->log().contains("saving slot 1 failed")) << fault.name;
    EXPECT_TRUE(engine->log().contains(fault.why)) << fault.name;
    std::vector<std::string> namesNow;
    for (const auto& e : fs::directory_iterator(dataDir)) namesNow.push_back(e.path().filename().string());
    std::sort(namesBefore.begin(), namesBefore.end());
    std::sort(namesNow.begin(), namesNow.end());
    EXPECT_EQ(namesNow, namesBefore) << "a failed save leaves no file behind";

    // The fault is gone: the pending deletion is saved on the next frame, the next tap too.
    ASSERT_EQ(run("frames 1"), "");
    EXPECT_FALSE(state().deleteButtonflag);
    EXPECT_EQ(fileOf(1), (Items{num(2), num(3)}));
    ASSERT_EQ(run("tap " + quoted("Team " + teams[1].nameTeam)), "");
    EXPECT_EQ(fileOf(1), (Items{num(1), num(2), num(3)}));
    EXPECT_EQ(state().arr1.items(), (Items{num(1), num(2), num(3)}));

    // And the next start of the app loads it.
    engine.reset();
    startApp();
    EXPECT_EQ(state().arr1.items(), (Items{num(1), num(2), num(3)}));
    EXPECT_FALSE(engine->log().contains("unreadable"));
}

TEST_P(AppSaveFaults, FightModeRemovalDuringTheFaultKeepsTheFileAndTheNextSpinSavesIt) {
    const Fault& fault = GetParam();
    const Items three{"59", "60", "61"};
    {
        rz::Files files(dataDir);
        rz::SavedWheel w;
        for (const auto& t : three) w.Add(t);
        ASSERT_TRUE(rz::SavedWheelFile::BinarySerialize(files, w, "arr1.bin").ok);
        rz::DebugLog log;
        rz::PreferencesStore prefs(files, log);
        ASSERT_TRUE(prefs.set("FightModeState", 1));
    }
    startWheelScene();
    ASSERT_EQ(state().fightModeState, 1);
    ASSERT_EQ(run("tap CustomButtonScenes\nframes 2\ntap buttonSave1\nframes 1"), "");
    const std::string oldBytes = slurp(dataDir + "/arr1.bin");

    std::string spinError;
    std::string bytesAfterSpin;
    Items memoryAfterSpin;
    {
        Place place{*engine, dataDir, disk.get()};
        Guard armed = fault.arm(place);
        spinError = run("tap SpinButtonCustom\nrest WheelControllerCustom 60\nframes 2");
        bytesAfterSpin = slurp(dataDir + "/arr1.bin");
        memoryAfterSpin = state().arr1.items();
        run("frames 10");
    }
    EXPECT_EQ(spinError, "");
    EXPECT_EQ(bytesAfterSpin, oldBytes);
    ASSERT_EQ(memoryAfterSpin.size(), 2u) << "the winner leaves the saved wheel in memory";
    EXPECT_TRUE(std::includes(three.begin(), three.end(), memoryAfterSpin.begin(), memoryAfterSpin.end()));
    EXPECT_TRUE(engine->log().contains(fault.why)) << fault.name;
    EXPECT_EQ(fileOf(1), three);

    // The fault is gone: the next spin removes its winner and the file follows.
    ASSERT_EQ(run("frames 30\ntap SpinButtonCustom\nrest WheelControllerCustom 60\nframes 2"), "");
    ASSERT_EQ(state().arr1.size(), 1u);
    EXPECT_EQ(fileOf(1), state().arr1.items());
}

// A settings switch flipped while the fault stops the preferences file: the setting shows its
// new value, the file keeps the old one, and once the fault is gone the change lands, on the
// next frame or, when the app closes at once, as it quits.
TEST_P(AppSaveFaults, ASettingFlippedDuringTheFaultIsWrittenOnceTheFaultIsGone) {
    const Fault& fault = GetParam();
    if (!fault.stopsSmallWrites) GTEST_SKIP() << "the preferences file fits under this fault";
    for (const bool quitAtOnce : {false, true}) {
        SCOPED_TRACE(quitAtOnce ? "the app quits as the fault goes" : "the app runs on");
        engine.reset();
        fs::remove(dataDir + "/preferences.json");
        startWheelScene();
        ASSERT_EQ(run("tap ButtonSetting\nframes 1"), "");
        const std::string before = slurp(dataDir + "/preferences.json");  // the start counter is stored
        ASSERT_NE(before.find("playAppTime"), std::string::npos);
        bool pendingDuring = false;
        int inMemory = -1;
        std::string fileDuring;
        {
            Place place{*engine, dataDir, disk.get()};
            Guard armed = fault.arm(place);
            run("tap SwitchSound\nseconds 0.5\nframes 10");
            inMemory = engine->prefs().get("SoundState");
            pendingDuring = engine->prefs().pending();
            fileDuring = slurp(dataDir + "/preferences.json");
        }
        EXPECT_EQ(inMemory, 1) << "the switch flipped on screen";
        EXPECT_TRUE(pendingDuring);
        EXPECT_EQ(fileDuring, before);
        EXPECT_TRUE(engine->log().contains("preferences: not saved")) << fault.name;
        if (quitAtOnce) {
            engine.reset();
        } else {
            ASSERT_EQ(run("frames 1"), "");
            EXPECT_FALSE(engine->prefs().pending());
        }
        std::map<std::string, int> stored;
        std::string error;
        ASSERT_TRUE(rz::PreferencesStore::decode(slurp(dataDir + "/preferences.json"), stored, error)) << error;
        EXPECT_EQ(stored["SoundState"], 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Robustness, AppSaveFaults, ::testing::ValuesIn(editorFaults()),
                         [](const ::testing::TestParamInfo<Fault>& i) { return i.param.name; });

}  // namespace
