// Faults while saving: a write that fails on create, part-way, on flush or on rename (the
// file layer's test switch), a disk that fills up (the switch's byte limit, a real tmpfs of
// a few pages, the process's file-size limit), a data directory or file system that is
// read-only. For each: the save reports the error and nothing else changes on disk (the
// previous slot file and preferences file stay whole and read back as before, no temporary
// file is left), the list and settings in memory hold the new content, the app keeps
// running, and once the fault is gone the next save succeeds and a fresh start loads it.
#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Files.h"
#include "platform/services/PreferencesStore.h"
#include "robustness/support/SaveFaults.h"
#include "state/GameState.h"
#include "state/PreferenceKeys.h"
#include "state/SavedWheelCodec.h"
#include "state/SavedWheelFile.h"
#include "state/Variable.h"
#include "support/EngineFixture.h"
#include "support/FileBytes.h"

namespace {

namespace fs = std::filesystem;
using rz::SavedWheel;
using rz::Variable;
using Stage = rz::FileFaults::Stage;
using rztest::saveFaults::Fault;
using rztest::saveFaults::Guard;
using rztest::saveFaults::Place;

SavedWheel wheelOf(std::initializer_list<const char*> texts) {
    SavedWheel w;
    for (const char* t : texts) w.Add(t);
    return w;
}

using rztest::slurp;

std::vector<std::string> namesIn(const std::string& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

class SaveFaults : public ::testing::TestWithParam<Fault> {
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
    rz::EngineOptions options() const {
        rz::EngineOptions o = rztest::testOptions(dir);
        o.dataDir = dataDir;
        return o;
    }
    void launch() {
        engine = std::make_unique<rz::Engine>(options());
        engine->build([&] { engine->createObject("Variable").add<Variable>(); });
        engine->runFrame();
    }
    rztest::TempDir dir;
    std::string dataDir;
    std::unique_ptr<rztest::SmallDisk> disk;
    rz::GameState& state() const { return rz::GameState::of(*engine); }
    std::unique_ptr<rz::Engine> engine;
};

TEST_P(SaveFaults, OldFilesStayWholeMemoryHoldsTheNewContentNextSaveSucceeds) {
    const Fault& fault = GetParam();
    const SavedWheel before = wheelOf({"12", "40", "7"});
    {
        rz::Engine previousRun(options());
        ASSERT_TRUE(rz::SavedWheelFile::BinarySerialize(previousRun, before, "arr1.bin").ok);
        ASSERT_TRUE(previousRun.prefs().set(rz::PreferenceKeys::SoundState, 1));
    }
    const std::string oldWheel = slurp(dataDir + "/arr1.bin");
    const std::string oldPrefs = slurp(dataDir + "/preferences.json");
    launch();
    ASSERT_EQ(state().arr1, before);
    const auto filesBefore = namesIn(dataDir);

    // The user's change: slot 1 now holds forty other teams (467 bytes), fight mode on.
    state().arr1.Clear();
    for (int t = 400; t > 360; --t) state().arr1.Add(std::to_string(t));
    ASSERT_EQ(rz::SavedWheelCodec::encode(state().arr1).size(), 467u);
    const SavedWheel after = state().arr1;
    rz::FileResult wheelWrite;
    bool prefsWritten = true;
    {
        Place place{*engine, dataDir, disk.get()};
        Guard armed = fault.arm(place);
        wheelWrite = rz::SavedWheelFile::BinarySerialize(*engine, state().arr1, "arr1.bin");
        prefsWritten = engine->prefs().set(rz::PreferenceKeys::FightModeState, 1);
    }

    EXPECT_FALSE(wheelWrite.ok);
    EXPECT_NE(wheelWrite.error.find(fault.why), std::string::npos) << wheelWrite.error;
    EXPECT_EQ(prefsWritten, !fault.stopsSmallWrites);
    EXPECT_TRUE(engine->log().contains("saved wheel not written")) << fault.name;
    EXPECT_TRUE(engine->log().contains(fault.why)) << fault.name;
    EXPECT_EQ(engine->log().contains("preferences: not saved"), fault.stopsSmallWrites) << fault.name;
    // On disk: exactly what was there, byte for byte, and nothing else.
    EXPECT_EQ(slurp(dataDir + "/arr1.bin"), oldWheel);
    if (fault.stopsSmallWrites) {
        EXPECT_EQ(slurp(dataDir + "/preferences.json"), oldPrefs);
    } else {
        EXPECT_EQ(slurp(dataDir + "/preferences.json"), rz::PreferencesStore::encode(engine->prefs().values()));
    }
    EXPECT_EQ(namesIn(dataDir), filesBefore);
    const auto onDisk = rz::SavedWheelFile::BinaryDeserialize(*engine, "arr1.bin");
    ASSERT_TRUE(onDisk.ok) << onDisk.error;
    EXPECT_EQ(onDisk.wheel, before);
    // In memory: the new content.
    EXPECT_EQ(state().arr1, after);
    EXPECT_EQ(engine->prefs().get(rz::PreferenceKeys::FightModeState), 1);
    EXPECT_EQ(engine->prefs().get(rz::PreferenceKeys::SoundState), 1);

    // The app keeps running; the next save, with the fault gone, succeeds.
    engine->runFrames(30);
    ASSERT_TRUE(rz::SavedWheelFile::BinarySerialize(*engine, state().arr1, "arr1.bin").ok);
    ASSERT_TRUE(engine->prefs().set(rz::PreferenceKeys::Background, 2));
    EXPECT_EQ(namesIn(dataDir), filesBefore);

    // A fresh start loads the new wheel and every setting, including the one whose write
    // failed (the store writes all its values each time).
    engine.reset();
    launch();
    EXPECT_EQ(state().arr1.items(), after.items());
    EXPECT_EQ(state().soundState, 1);
    EXPECT_EQ(state().fightModeState, 1);
    EXPECT_EQ(engine->prefs().get(rz::PreferenceKeys::Background), 2);
    EXPECT_TRUE(engine->log().lines().empty()) << engine->log().lines().front();
}

INSTANTIATE_TEST_SUITE_P(Robustness, SaveFaults, ::testing::ValuesIn(rztest::saveFaults::faults()),
                         [](const ::testing::TestParamInfo<Fault>& i) { return i.param.name; });

// A fault that hits only the first of several saves: the saves after it go through, and the
// file always holds either the last successful save or the one before.
TEST(SaveFaultsInABurst, OnlyTheFailedSaveIsMissingAndTheNextOneCatchesUp) {
    rztest::TempDir dir;
    rz::Engine engine(rztest::testOptions(dir));
    const std::vector<Stage> stages = {Stage::Create, Stage::WritePartway, Stage::Flush, Stage::Rename};
    SavedWheel wheel;
    SavedWheel lastWritten;
    int failures = 0;
    for (int i = 0; i < 40; ++i) {
        wheel.Add(std::to_string(1 + i * 10));
        if (i % 3 == 1) {
            engine.files().faults().failAt = stages[static_cast<std::size_t>(i / 3) % stages.size()];
            engine.files().faults().remaining = 1;
        }
        const bool ok = rz::SavedWheelFile::BinarySerialize(engine, wheel, "arr2.bin").ok;
        EXPECT_EQ(ok, i % 3 != 1) << i;
        if (ok) {
            lastWritten = wheel;
        } else {
            ++failures;
        }
        if (i >= 1) {
            EXPECT_EQ(engine.files().faults().remaining, 0) << "the switch fires once per arming";
        }
        const auto back = rz::SavedWheelFile::BinaryDeserialize(engine, "arr2.bin");
        ASSERT_TRUE(back.ok) << i << ": " << back.error;  // the first save went through
        EXPECT_EQ(back.wheel, lastWritten) << i;
    }
    EXPECT_EQ(failures, 13);
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"arr2.bin"}));
}

}  // namespace
