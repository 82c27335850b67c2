// The picked-team panel and its saving, driven through the editor scene: filling from the
// edited slot, deleting with a delayed save, failed saves that keep the old file, choosing
// another group, re-entry and a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "editor/EditorFixture.h"
#include "platform/services/Files.h"
#include "platform/ui/ButtonControl.h"
#include "state/GameState.h"

namespace {

using rztest::EditorFixture;
using Items = std::vector<std::string>;

class EditorPanelRightTest : public EditorFixture {
protected:
    Items panel() { return numbers(rz::PanelRight::ObjectName); }
    std::string bytesOf(const std::string& name) {
        std::ifstream f(dir.file(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
};

TEST_F(EditorPanelRightTest, FillsFromSlotOneTopFirst) {
    struct Case { Items saved; Items shown; Items names; };
    // Every element gets a button carrying its text as read; one that no team stands for
    // (above 436, unreadable, 0, past its list's end) shows the template's own name, and the
    // filling goes on.
    for (const Case& c : {Case{{}, {}, {}}, Case{{"5", "30", "1"}, {"5", "30", "1"}, {"Brighton", "Bremen", "Arsenal"}},
                          Case{{"5", "437", "7"}, {"5", "437", "7"}, {"Brighton", "", "Crystal"}},
                          Case{{"5", "abc", "7"}, {"5", "abc", "7"}, {"Brighton", "", "Crystal"}},
                          Case{{"0", "5"}, {"0", "5"}, {"", "Brighton"}}}) {
        SetUp();
        saveBeforeStart(1, c.saved);
        start();
        EXPECT_EQ(panel(), c.shown);
        const auto buttons = rows(rz::PanelRight::ObjectName);
        ASSERT_EQ(buttons.size(), c.names.size());
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const std::string name = labelOf(*buttons[i], "Name");
            if (c.names[i].empty())
                EXPECT_EQ(buttons[i]->name(), "Picked") << i << " keeps the template's content";
            else
                EXPECT_NE(name.find(c.names[i]), std::string::npos) << name;
        }
        EXPECT_EQ(itemsOf(1), c.saved);  // filling never changes the saved wheel
    }
    SetUp();
    saveBeforeStart(1, {"5", "30"});
    start();
    const auto buttons = rows(rz::PanelRight::ObjectName);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(labelOf(*buttons[0], "Name"), "Brighton & Hove Albion");
    EXPECT_EQ(buttons[1]->name(), "Picked SV Werder Bremen");
    EXPECT_EQ(state().selectedGroup, 1);
}

TEST_F(EditorPanelRightTest, DeleteLeavesTheFileForATenthOfASecond) {
    saveBeforeStart(1, {"5", "30", "1"});
    start();
    run("tap DeleteButton");  // the top button's delete control
    EXPECT_EQ(panel(), (Items{"30", "1"}));
    EXPECT_EQ(find(rz::PanelRight::ObjectName).childCount(), 2u);  // gone at the end of the tap's frame
    EXPECT_EQ(fileOf(1), (Items{"5", "30", "1"}));
    run("seconds 0.08");
    EXPECT_EQ(fileOf(1), (Items{"5", "30", "1"}));
    run("seconds 0.05");
    EXPECT_EQ(fileOf(1), (Items{"30", "1"}));
    EXPECT_EQ(itemsOf(1), (Items{"30", "1"}));
    EXPECT_FALSE(state().deleteButtonflag);
}

TEST_F(EditorPanelRightTest, ASaveWritesThePanelsEntriesWhateverItsLabelsRead) {
    saveBeforeStart(1, {"5", "30"});
    start();
    // The number labels only show the entries: changing one changes nothing that is saved.
    auto buttons = rows(rz::PanelRight::ObjectName);
    ASSERT_EQ(buttons.size(), 2u);
    buttons[0]->findDescendant("ButtonIndex")->get<rz::UITextLabel>()->setText("999");
    run("tap \"League Premier League\"");
    run("tap \"Team Arsenal\"");
    EXPECT_EQ(fileOf(1), (Items{"1", "5", "30"}));
    EXPECT_EQ(itemsOf(1), (Items{"1", "5", "30"}));
}

TEST_F(EditorPanelRightTest, ADeleteTakesOutTheEntryOfItsOwnRow) {
    struct Case { Items saved; std::vector<std::size_t> deleted; Items left; };
    // Rows are told apart by themselves, not by their number: of two copies of a team, the
    // tapped one goes. Deletes in one frame are all saved by the one save after the delay.
    for (const Case& c : {Case{{"7", "5", "7"}, {0}, {"5", "7"}}, Case{{"7", "5", "7"}, {2}, {"7", "5"}},
                          Case{{"7", "5", "7"}, {2, 0}, {"5"}}, Case{{"437", "5"}, {1}, {"437"}},
                          Case{{"5"}, {0}, {}}}) {
        SetUp();
        saveBeforeStart(1, c.saved);
        start();
        const auto buttons = rows(rz::PanelRight::ObjectName);
        ASSERT_EQ(buttons.size(), c.saved.size());
        for (std::size_t i : c.deleted)
            buttons[i]->findDescendant("DeleteButton")->get<rz::ButtonControl>()->click();
        run("frames 1");
        EXPECT_EQ(panel(), c.left);
        EXPECT_EQ(fileOf(1), c.saved);  // not yet
        run("seconds 0.2");
        EXPECT_EQ(fileOf(1), c.left);
        // A team added afterwards goes on top of what is left.
        run("tap \"League Premier League\"");
        run("tap \"Team Arsenal\"");
        Items expected{"1"};
        expected.insert(expected.end(), c.left.begin(), c.left.end());
        EXPECT_EQ(fileOf(1), expected);
    }
}

TEST_F(EditorPanelRightTest, FailedSaveAfterDeleteKeepsTheOldFileAndIsRetried) {
    for (auto stage : {rz::FileFaults::Stage::Create, rz::FileFaults::Stage::WritePartway, rz::FileFaults::Stage::Rename}) {
        SCOPED_TRACE(static_cast<int>(stage));
        SetUp();
        saveBeforeStart(1, {"5", "30", "1"});
        start();
        const std::string before = bytesOf("arr1.bin");
        engine->files().faults().failAt = stage;
        run("tap DeleteButton");
        run("seconds 0.3");
        EXPECT_EQ(bytesOf("arr1.bin"), before);  // the old file is whole
        EXPECT_EQ(itemsOf(1), (Items{"30", "1"}));
        EXPECT_TRUE(state().deleteButtonflag);  // still waiting to be saved
        engine->files().faults().failAt = rz::FileFaults::Stage::None;
        run("frames 1");
        EXPECT_FALSE(state().deleteButtonflag);
        EXPECT_EQ(fileOf(1), (Items{"30", "1"}));
        EXPECT_TRUE(engine->log().contains("saving slot 1 failed"));
    }
}

TEST_F(EditorPanelRightTest, FailedTeamSaveKeepsTheOldFileAndTheListInMemory) {
    saveBeforeStart(1, {"5"});
    start();
    const std::string before = bytesOf("arr1.bin");
    engine->files().faults().byteLimit = 10;  // a full disk
    run("tap \"League Premier League\"");
    run("tap \"Team Arsenal\"");
    EXPECT_EQ(bytesOf("arr1.bin"), before);
    EXPECT_EQ(itemsOf(1), (Items{"1", "5"}));
    EXPECT_EQ(panel(), (Items{"1", "5"}));
    engine->files().faults().byteLimit = -1;
    run("tap \"Team Aston Villa\"");
    EXPECT_EQ(fileOf(1), (Items{"2", "1", "5"}));
}

TEST_F(EditorPanelRightTest, ElementsNoTeamStandsForSurviveTwoVisitsOfTheEditor) {
    // Written by another version or by hand: 437 names no team of this catalogue.
    saveBeforeStart(1, {"7", "437", "9", "10"});
    start();
    run("tap \"League Premier League\"");
    run("tap \"Team Everton\"");
    EXPECT_EQ(fileOf(1), (Items{"8", "7", "437", "9", "10"}));
    // The second visit fills the whole panel, and its save writes the element back as read.
    run("scene 1");
    run("frames 1");
    EXPECT_EQ(panel(), (Items{"8", "7", "437", "9", "10"}));
    run("tap DeleteButton");  // Everton, on top
    run("seconds 0.2");
    EXPECT_EQ(fileOf(1), (Items{"7", "437", "9", "10"}));
    engine.reset();
    start();  // a new process, with a new game state
    EXPECT_EQ(itemsOf(1), (Items{"7", "437", "9", "10"}));
    EXPECT_EQ(panel(), (Items{"7", "437", "9", "10"}));
}

TEST_F(EditorPanelRightTest, ChoosingAGroupRefillsAndWritesNothing) {
    saveBeforeStart(1, {"5", "30"});
    saveBeforeStart(2, {"100", "101", "102"});
    start();
    const std::string one = bytesOf("arr1.bin"), two = bytesOf("arr2.bin");
    run("tap SelectGroup");
    EXPECT_TRUE(find("SelectGroupPanel").shownInHierarchy());
    run("tap SelectGroup2");
    EXPECT_FALSE(find("SelectGroupPanel").shownInHierarchy());
    EXPECT_EQ(state().selectedGroup, 2);
    EXPECT_EQ(labelOf(find("SelectGroup"), "groupButtonText"), "Wheel 2");
    EXPECT_EQ(panel(), (Items{"100", "101", "102"}));
    run("frames 2");
    EXPECT_EQ(bytesOf("arr1.bin"), one);
    EXPECT_EQ(bytesOf("arr2.bin"), two);
    EXPECT_FALSE(std::filesystem::exists(dir.file("arr3.bin")));
    // Edits now go to slot 2.
    run("tap \"League Serie A\"");
    run("tap \"Team Inter\"");
    EXPECT_EQ(fileOf(2), (Items{"79", "100", "101", "102"}));
    EXPECT_EQ(bytesOf("arr1.bin"), one);
    // An empty slot shows an empty panel.
    run("tap SelectGroup");
    run("tap SelectGroup4");
    EXPECT_TRUE(panel().empty());
}

TEST_F(EditorPanelRightTest, AVisitFromDefaultModeStartsOnTheGroupLastEditedAndARestartReloads) {
    saveBeforeStart(1, {"5"});
    start();
    EXPECT_EQ(state().selectedGroup, 1);  // nothing edited yet
    EXPECT_EQ(labelOf(find("SelectGroup"), "groupButtonText"), "Wheel 1");
    run("tap SelectGroup");
    run("tap SelectGroup4");
    run("tap \"League Serie A\"");
    run("tap \"Team Inter\"");
    EXPECT_EQ(fileOf(4), (Items{"79"}));
    run("scene 1");
    run("frames 1");
    EXPECT_EQ(state().selectedGroup, 4);
    EXPECT_EQ(panel(), (Items{"79"}));
    EXPECT_EQ(labelOf(find("SelectGroup"), "groupButtonText"), "Wheel 4");

    // A new process: the lists come back from the files, and the editor starts on wheel 1.
    engine.reset();
    start();
    EXPECT_EQ(itemsOf(4), (Items{"79"}));
    EXPECT_EQ(panel(), (Items{"5"}));
    run("tap SelectGroup");
    run("tap SelectGroup4");
    EXPECT_EQ(panel(), (Items{"79"}));
}

}  // namespace
