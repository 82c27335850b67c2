// Saves the user made in the editor land on disk however the editor is left: a delete that is
// still waiting for its 0.1 s when the user goes back to the wheel, changes group or quits,
// and a save that failed (a full disk) and is tried again until it lands. Checked by reading
// the files back in a new process, as a user would find them after a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/EditorFixture.h"
#include "platform/services/Files.h"

namespace {

using Items = std::vector<std::string>;

class EditorDelayedSaveTest : public rztest::EditorFixture {
protected:
    void openEditor() {
        run("tap ButtonEdit");
        run("frames 2");
        ASSERT_EQ(engine->currentScene(), 1);
    }
    // What a new process finds in slot k.
    Items afterRestart(int k) {
        launch();
        return itemsOf(k);
    }
    Items panel() { return numbers(rz::PanelRight::ObjectName); }
    bool markShown() { return find("NotSavedMark").shownInHierarchy(); }
};

TEST_F(EditorDelayedSaveTest, ADeleteIsSavedToItsSlotHoweverTheEditorIsLeftAtOnce) {
    struct Case {
        const char* how;
        std::function<void()> leave;
        int sceneAfter;
    };
    const Case cases[] = {
        {"back to the wheel", [this] { run("tap ButtonCustomWheel"); }, 0},
        {"another group", [this] { run("tap SelectGroup"); run("tap SelectGroup2"); }, 1},
        {"the window closed", [this] { engine->requestQuit(); engine.reset(); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        engine.reset();
        SetUp();
        std::filesystem::remove(dir.file("preferences.json"));  // a first start each time: no rating prompt
        saveBeforeStart(1, {"5", "30", "1"});
        saveBeforeStart(2, {"100", "101"});
        launch();
        openEditor();
        run("tap DeleteButton");  // team 5, on top
        c.leave();
        if (engine) {
            run("seconds 0.3");
            EXPECT_EQ(engine->currentScene(), c.sceneAfter);
            EXPECT_EQ(itemsOf(1), (Items{"30", "1"}));
            EXPECT_EQ(itemsOf(2), (Items{"100", "101"}));
            if (c.sceneAfter == 1) {
                EXPECT_EQ(panel(), (Items{"100", "101"}));
            }
        }
        EXPECT_EQ(afterRestart(1), (Items{"30", "1"}));
        EXPECT_EQ(itemsOf(2), (Items{"100", "101"})) << "the newly chosen slot is not written over";
    }
}

TEST_F(EditorDelayedSaveTest, AnAdditionThatCouldNotBeSavedIsMarkedAndTriedAgainUntilItLands) {
    saveBeforeStart(1, {"5"});
    launch();
    openEditor();
    EXPECT_FALSE(markShown());
    engine->files().faults().byteLimit = 10;  // a full disk
    run("tap \"League Premier League\"");
    run("tap \"Team Arsenal\"");
    run("frames 3");
    EXPECT_EQ(fileOf(1), (Items{"5"}));
    EXPECT_TRUE(markShown());
    EXPECT_EQ(find("NotSavedMark").get<rz::UITextLabel>()->text(), "not saved");
    // Another group shows its own state; slot 1 still waits.
    run("tap SelectGroup");
    run("tap SelectGroup2");
    run("frames 1");
    EXPECT_FALSE(markShown());
    run("tap SelectGroup");
    run("tap SelectGroup1");
    run("frames 1");
    EXPECT_TRUE(markShown());
    // Space comes back while the user is on the wheel screen.
    run("tap ButtonCustomWheel");
    run("frames 2");
    ASSERT_EQ(engine->currentScene(), 0);
    engine->files().faults().byteLimit = -1;
    run("frames 1");
    EXPECT_EQ(fileOf(1), (Items{"1", "5"}));
    openEditor();
    EXPECT_FALSE(markShown());
    EXPECT_EQ(afterRestart(1), (Items{"1", "5"}));
}

TEST_F(EditorDelayedSaveTest, TheMarkGoesWhenTheRetryLandsInTheEditor) {
    saveBeforeStart(1, {"5", "30"});
    launch();
    openEditor();
    engine->files().faults().failAt = rz::FileFaults::Stage::Rename;
    run("tap DeleteButton");
    run("seconds 0.3");
    EXPECT_TRUE(markShown());
    EXPECT_EQ(fileOf(1), (Items{"5", "30"}));
    engine->files().faults().failAt = rz::FileFaults::Stage::None;
    run("frames 2");
    EXPECT_FALSE(markShown());
    EXPECT_EQ(afterRestart(1), (Items{"30"}));
}

}  // namespace
