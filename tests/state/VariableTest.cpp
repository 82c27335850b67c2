// The start-up load driven through a real engine: the launch object's first-frame step
// reads the four slot files and the three settings, and carries on past missing and
// undecodable files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/services/PreferencesStore.h"
#include "state/GameState.h"
#include "state/PreferenceKeys.h"
#include "state/SavedWheelCodec.h"
#include "state/SavedWheelFile.h"
#include "state/Variable.h"
#include "support/EngineFixture.h"

namespace {

using rz::SavedWheel;
using rz::Variable;

// Built through Add so that capacity grows as in a list filled by hand: three texts take it from 0
// to 4, the value a later test expects back from the file.
SavedWheel wheelOf(std::initializer_list<const char*> texts) {
    SavedWheel w;
    for (const char* t : texts) w.Add(t);
    return w;
}

class VariableTest : public ::testing::Test {
protected:
    // Each engine's state starts with stale content that the load must replace.
    void SetUp() override { stale(); }
    // 999 and 7 are values no test expects after a load, so a slot or setting the load left alone
    // fails its check.
    void stale() {
        for (int k = 1; k <= 4; ++k) *state().slot(k) = wheelOf({"999"});
        state().soundState = state().fightModeState = state().autoRotateState = 7;
    }
    rz::GameState& state() { return rz::GameState::of(*engine); }
    // A failed ASSERT returns only from this helper, so the test body goes on after it with the
    // failure recorded.
    void writeSlot(int k, const SavedWheel& w) {
        ASSERT_TRUE(rz::SavedWheelFile::BinarySerialize(files(), w, rz::SavedWheelFile::fileNameOfSlot(k)).ok);
    }
    void writeRaw(const std::string& name, const std::string& bytes) {
        std::ofstream(dir.file(name), std::ios::binary) << bytes;
    }
    rz::Files& files() { return engine->files(); }
    // The new engine is constructed before the assignment destroys the old one. It comes with a
    // game state of its own, so the stale content has to be put in again.
    void startEngine() {
        engine = std::make_unique<rz::Engine>(rztest::testOptions(dir));
        stale();
    }
    // The component's first-frame step runs inside runFrame, so the load has finished when this
    // returns. Files and preferences must be in place before the call.
    void launch() {
        engine->build([&] { engine->createObject("Variable").add<Variable>(); });
        engine->runFrame();
    }
    // Declared before engine, whose initialiser reads it; members are destroyed in reverse order,
    // so the directory outlives the engine that works in it.
    rztest::TempDir dir;
    std::unique_ptr<rz::Engine> engine = std::make_unique<rz::Engine>(rztest::testOptions(dir));
};

TEST_F(VariableTest, FreshInstallGivesEmptyListsAndSettingsOff) {
    launch();
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(state().slot(k)->empty()) << k;
        // Clearing the stale list would keep its capacity of 4, so 0 shows that the list was
        // replaced and not merely emptied.
        EXPECT_EQ(state().slot(k)->capacity(), 0) << k;
    }
    EXPECT_EQ(state().soundState, 0);
    EXPECT_EQ(state().fightModeState, 0);
    EXPECT_EQ(state().autoRotateState, 0);
    EXPECT_EQ(state().registered.variable, engine->findByName("Variable")->get<Variable>());
    EXPECT_TRUE(engine->findByName("Variable")->keptAcrossLoads());
}

TEST_F(VariableTest, OnlySlotTwoSavedLoadsSlotTwoAndTheSettings) {
    writeSlot(2, wheelOf({"12", "40", "7"}));
    engine->prefs().set(rz::PreferenceKeys::SoundState, 1);
    engine->prefs().set(rz::PreferenceKeys::FightModeState, 1);
    engine->prefs().set(rz::PreferenceKeys::AutoRotateState, 1);
    startEngine();  // a new process reads the stored preferences
    launch();
    EXPECT_TRUE(state().arr1.empty());
    EXPECT_EQ(state().arr2.items(), (std::vector<std::string>{"12", "40", "7"}));
    // The capacity comes from the file: three Adds had grown it to 4, while a list sized by its
    // items would have 3.
    EXPECT_EQ(state().arr2.capacity(), 4);
    EXPECT_TRUE(state().arr3.empty());
    EXPECT_TRUE(state().arr4.empty());
    EXPECT_EQ(state().soundState, 1);
    EXPECT_EQ(state().fightModeState, 1);
    EXPECT_EQ(state().autoRotateState, 1);
}

TEST_F(VariableTest, UndecodableFileIsEmptyForThisRunKeptAsideAndLogged) {
    // The length is given because the text holds zero bytes: 5 escaped bytes and the 7 letters
    // make 12. Without it the string would end at the first zero and be empty.
    const std::string damaged = std::string("\x00\x01\x00\x00\x00garbage", 12);
    writeRaw("arr1.bin", damaged);
    // A good slot after the damaged one, and a setting read as 1, show that the load went on past
    // the failure.
    writeSlot(3, wheelOf({"436"}));
    engine->prefs().set(rz::PreferenceKeys::FightModeState, 1);
    launch();
    EXPECT_TRUE(state().arr1.empty());
    EXPECT_EQ(state().arr3.items(), std::vector<std::string>{"436"});
    EXPECT_EQ(state().fightModeState, 1);
    EXPECT_EQ(state().soundState, 0);
    EXPECT_FALSE(std::filesystem::exists(dir.file("arr1.bin")));
    std::ifstream aside(dir.file("arr1.bin.unreadable"), std::ios::binary);
    ASSERT_TRUE(aside.good());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), damaged);
    EXPECT_TRUE(engine->log().contains("arr1.bin"));
    EXPECT_TRUE(engine->log().contains("arr1.bin.unreadable"));

    // The next save of slot 1 does not touch what was kept aside.
    state().arr1.Add("5");
    ASSERT_TRUE(rz::SavedWheelFile::BinarySerialize(files(), state().arr1, "arr1.bin").ok);
    EXPECT_TRUE(std::filesystem::exists(dir.file("arr1.bin.unreadable")));
}

TEST_F(VariableTest, EveryFileDamagedStillLoadsTheSettings) {
    for (int k = 1; k <= 4; ++k) writeRaw(rz::SavedWheelFile::fileNameOfSlot(k), "x");
    // A directory holds the name, so the damaged file has to go to the next one, ending in .1, and
    // the directory stays where it is.
    std::filesystem::create_directory(dir.file("arr4.bin.unreadable"));  // the first aside name is taken
    engine->prefs().set(rz::PreferenceKeys::AutoRotateState, 1);
    launch();
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(state().slot(k)->empty()) << k;
    EXPECT_EQ(state().autoRotateState, 1);
    EXPECT_TRUE(std::filesystem::exists(dir.file("arr4.bin.unreadable.1")));
}

TEST_F(VariableTest, SecondVariableRemovesItselfAndTheListsKeepTheirContent) {
    writeSlot(1, wheelOf({"1", "2"}));
    launch();
    Variable* first = state().registered.variable;
    // This is not saved, so the file still holds two texts. A second load would bring back 1, 2
    // and the last check would miss the 3.
    state().arr1.Add("3");  // changed in memory since the load
    engine->build([&] { engine->createObject("Variable again").add<Variable>(); });
    // One frame covers both the second component's first-frame step and the removal of its object,
    // which is why the lookup below already finds nothing.
    engine->runFrame();
    EXPECT_EQ(state().registered.variable, first);
    EXPECT_EQ(engine->findAnyByName("Variable again"), nullptr);
    EXPECT_EQ(state().arr1.items(), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(VariableTest, LoadRunsBeforeTheFirstFrameOfObjectsCreatedAfterIt) {
    writeSlot(1, wheelOf({"20", "21"}));
    // The count tells the outcomes apart: 0 if this step never ran, 1 if it saw the stale 999
    // before the load, 2 if it saw the loaded slot.
    struct Reader : rz::Behaviour {
        std::size_t seen = 0;
        void onFirstFrame() override { seen = rz::GameState::of(engine()).arr1.size(); }
    };
    Reader* reader = nullptr;
    engine->build([&] {
        // The order of creation is what is tested: the reader is created second, so its
        // first-frame step must come after the load.
        engine->createObject("Variable").add<Variable>();
        reader = &engine->createObject("Reader").add<Reader>();
    });
    engine->runFrame();
    EXPECT_EQ(reader->seen, 2u);
}

}  // namespace
