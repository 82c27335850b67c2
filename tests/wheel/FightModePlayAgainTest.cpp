// Fight mode keeps the wheel it started from: down to the last team, "Play again" in the
// add-group popup brings the whole wheel back, on screen and on disk; an edit of the slot in
// the editor makes the edited wheel the next start. Files are read back as a new process
// would find them.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CustomWheelFixture.h"
#include "scenes/SceneSetup.h"
#include "shell/AdsManager.h"
#include "state/GameState.h"
#include "state/StartWheel.h"

namespace {

using Items = std::vector<std::string>;

class FightModePlayAgain : public rztest::CustomWheelTest {
protected:
    // Spins end with the first slice under the pointer until the wheel is empty.
    void fightToTheEnd() {
        while (!state().arr1.empty()) {
            const std::size_t before = state().arr1.size();
            restAt(10);
            run("frames 1\n");
            ASSERT_EQ(state().arr1.size(), before - 1);
        }
    }
    bool startKept() const { return std::filesystem::exists(dir.file(rz::StartWheel::fileNameOfSlot(1))); }
    int names() const { return static_cast<int>(labels().size() / 2); }
};

TEST_F(FightModePlayAgain, DownToTheLastTeamThenPlayAgainBringsTheWholeWheelBack) {
    setPref("FightModeState", 1);
    writeWheel(1, {"5", "30", "1"});
    writeWheel(2, {"12"});
    launch();
    EXPECT_FALSE(startKept());
    restAt(10);
    EXPECT_EQ(fileOf(1), (Items{"30", "1"}));
    EXPECT_TRUE(startKept()) << "kept at the first winner";
    fightToTheEnd();
    EXPECT_TRUE(fileOf(1).empty());
    EXPECT_TRUE(shown("panelGroupButton"));
    EXPECT_TRUE(shown("addGroupButton2"));
    ASSERT_TRUE(shown("RestoreWheelButton"));
    EXPECT_EQ(textOf("RestoreWheelButton"), "Play again");

    run("tap RestoreWheelButton\nframes 1\n");
    EXPECT_FALSE(shown("panelGroupButton"));
    EXPECT_FALSE(shown("RestoreWheelButton"));
    EXPECT_FALSE(shown("alertPopup"));
    EXPECT_EQ(state().arr1.items(), (Items{"5", "30", "1"}));
    EXPECT_EQ(names(), 3);
    EXPECT_NEAR(body().rotation(), 0.0f, 1e-4);
    EXPECT_EQ(fileOf(2), (Items{"12"}));

    // A new process finds the whole wheel, and the next fight can end in Play again too.
    launch();
    EXPECT_EQ(state().arr1.items(), (Items{"5", "30", "1"}));
    EXPECT_EQ(names(), 3);
    fightToTheEnd();
    ASSERT_TRUE(shown("RestoreWheelButton"));
    run("tap RestoreWheelButton\nframes 1\n");
    EXPECT_EQ(fileOf(1), (Items{"5", "30", "1"}));
}

TEST_F(FightModePlayAgain, AnEditInTheEditorMakesTheEditedWheelTheNextStart) {
    setPref("FightModeState", 1);
    writeWheel(1, {"5", "30", "1"});
    launch();
    restAt(10);  // 5 leaves
    EXPECT_TRUE(startKept());
    run("tap ButtonEdit\nframes 2\n");
    ASSERT_EQ(engine->currentScene(), 1);
    run("tap \"League Premier League\"\ntap \"Team Everton\"\n");
    EXPECT_EQ(fileOf(1), (Items{"8", "30", "1"}));
    EXPECT_FALSE(startKept()) << "the edit ends the kept start";
    run("tap ButtonCustomWheel\nframes 2\n");
    ASSERT_EQ(engine->currentScene(), 0);
    fightToTheEnd();
    ASSERT_TRUE(shown("RestoreWheelButton"));
    run("tap RestoreWheelButton\nframes 1\n");
    EXPECT_EQ(state().arr1.items(), (Items{"8", "30", "1"}));
    launch();
    EXPECT_EQ(state().arr1.items(), (Items{"8", "30", "1"}));
}

TEST_F(FightModePlayAgain, WithoutAKeptStartThePopupOffersOnlyTheEditor) {
    setPref("FightModeState", 1);
    writeWheel(1, {"5"});
    launch();
    engine->files().faults().failAt = rz::FileFaults::Stage::Create;
    engine->files().faults().remaining = 1;  // the start cannot be kept; the slot is saved
    restAt(10);
    run("frames 1\n");
    EXPECT_TRUE(fileOf(1).empty());
    EXPECT_FALSE(startKept());
    EXPECT_TRUE(shown("addGroupButton2"));
    EXPECT_FALSE(shown("RestoreWheelButton"));
    EXPECT_TRUE(engine->log().contains("was not kept"));
}

// What lies at the start's name when the last team of a fight leaves: Play again is offered
// for a regular file only, and reads it under the slot file's own rules (at most 1000 entries,
// decodable); one the slot could not hold is kept aside, the slot stays empty, the offer goes
// and the next start loads every slot without a complaint.
TEST_F(FightModePlayAgain, PlayAgainIsOfferedForAKeptFileAndReadsItAsTheSlotFileIsRead) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> make;
        bool offered;
        std::optional<Items> restored;  // the slot after Play again; nullopt: refused
        const char* logged;             // "" for nothing
    };
    auto wheelOf = [](int count) {
        return [count](const std::string& path) {
            rz::SavedWheel w;
            for (int i = 0; i < count; ++i) w.Add(std::to_string(1 + i % 436));
            rz::Files files(fs::path(path).parent_path().string());
            ASSERT_TRUE(rz::SavedWheelFile::BinarySerialize(files, w, fs::path(path).filename().string()).ok);
        };
    };
    const Case cases[] = {
        {"a kept start of three teams", wheelOf(3), true, Items{"1", "2", "3"}, ""},
        {"a 20,000-entry start", wheelOf(20000), true, std::nullopt, "holds 20000 entries, more than the 1000"},
        {"a start that cannot be decoded", [](const std::string& p) { std::ofstream(p) << "torn"; }, true,
         std::nullopt, "is malformed"},
        {"a folder at the start's name", [](const std::string& p) { fs::create_directory(p); }, false, std::nullopt,
         "was not kept"},
        // The fight's first winner replaces a FIFO with the start it keeps.
        {"a FIFO at the start's name", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, true,
         Items{"7"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine.reset();
        fs::remove_all(dir.path());
        fs::create_directory(dir.path());
        setPref("FightModeState", 1);
        writeWheel(1, {"7"});
        const std::string start = dir.file(rz::StartWheel::fileNameOfSlot(1));
        ASSERT_NO_FATAL_FAILURE(c.make(start));
        launch();
        restAt(10);  // 7, the only team, leaves
        run("frames 1\n");
        ASSERT_TRUE(state().arr1.empty());
        ASSERT_TRUE(shown("addGroupButton2"));
        ASSERT_EQ(shown("RestoreWheelButton"), c.offered);
        if (!c.offered) {
            if (*c.logged) { EXPECT_TRUE(engine->log().contains(c.logged)); }
            continue;
        }
        run("tap RestoreWheelButton\nframes 1\n");
        if (c.restored) {
            EXPECT_EQ(state().arr1.items(), *c.restored);
            EXPECT_EQ(fileOf(1), *c.restored);
            EXPECT_FALSE(shown("RestoreWheelButton"));
            continue;
        }
        EXPECT_TRUE(engine->log().contains(c.logged));
        EXPECT_TRUE(state().arr1.empty());
        EXPECT_TRUE(fileOf(1).empty()) << "the slot file stays as it is";
        EXPECT_TRUE(fs::exists(start + ".unreadable")) << "kept aside";
        EXPECT_FALSE(fs::exists(fs::symlink_status(start)));
        EXPECT_TRUE(shown("addGroupButton2"));
        EXPECT_FALSE(shown("RestoreWheelButton")) << "nothing left to play again";
        launch();
        EXPECT_FALSE(engine->log().contains("unreadable")) << "the slot itself loads as it is";
        EXPECT_TRUE(state().arr1.empty());
    }
}

}  // namespace
