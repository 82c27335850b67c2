// The most teams a wheel slot holds: at SavedWheel::MaxEntries the editor adds no more and
// says so on screen, without touching the file; after a delete it takes one again. A slot
// file with far more entries is kept aside at start and the slot opens empty at once.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "editor/EditorFixture.h"
#include "editor/FullWheelNotice.h"
#include "platform/core/DebugLog.h"
#include "support/FileBytes.h"

namespace {

using rz::SavedWheel;

using rztest::slurp;

// `count` entries of teams 1 to 20 in turn.
std::vector<std::string> entries(std::size_t count) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < count; ++i) out.push_back(std::to_string(1 + i % 20));
    return out;
}

class EditorFullWheelTest : public rztest::EditorFixture {};

TEST_F(EditorFullWheelTest, AFullWheelTakesNoMoreTeamsSaysSoAndTakesOneAgainAfterADelete) {
    saveBeforeStart(3, entries(SavedWheel::MaxEntries));
    start();
    run("tap SelectGroup");
    run("tap SelectGroup3");
    ASSERT_EQ(rows(rz::PanelRight::ObjectName).size(), SavedWheel::MaxEntries);
    const std::string before = slurp(dir.file("arr3.bin"));
    run("tap \"League Premier League\"");
    const std::string arsenal = numbers("panelLeft").front();

    run("tap \"Team Arsenal\"");
    EXPECT_EQ(rows(rz::PanelRight::ObjectName).size(), SavedWheel::MaxEntries);
    EXPECT_EQ(slurp(dir.file("arr3.bin")), before) << "a refused tap writes nothing";
    EXPECT_EQ(itemsOf(3), entries(SavedWheel::MaxEntries));
    ASSERT_TRUE(find(rz::FullWheelNotice::ObjectName).shownInHierarchy());
    EXPECT_EQ(labelOf(find(rz::FullWheelNotice::ObjectName), "FullWheelNoticeText"),
              "Wheel 3 is full: " + std::to_string(SavedWheel::MaxEntries) +
                  " teams at most. Delete one to add another.");
    run("seconds 3.1");
    EXPECT_FALSE(find(rz::FullWheelNotice::ObjectName).shownInHierarchy());

    run("tap DeleteButton");
    run("seconds 0.2");
    EXPECT_EQ(fileOf(3).size(), SavedWheel::MaxEntries - 1);
    run("tap \"Team Arsenal\"");
    const std::vector<std::string> saved = fileOf(3);
    ASSERT_EQ(saved.size(), SavedWheel::MaxEntries);
    EXPECT_EQ(saved.front(), arsenal);
    EXPECT_FALSE(find(rz::FullWheelNotice::ObjectName).shownInHierarchy());
}

// 20,000 entries, as a file written by hand or by another tool might hold: the start-up load
// keeps the file aside whole and says why, and the editor opens on an empty slot in its first
// frame instead of building 20,000 rows.
TEST_F(EditorFullWheelTest, ASlotFileOfTwentyThousandEntriesIsKeptAsideAndTheSlotOpensEmpty) {
    saveBeforeStart(1, entries(20000));
    saveBeforeStart(2, {"5", "6"});
    const std::string original = slurp(dir.file("arr1.bin"));
    start();
    EXPECT_TRUE(engine->log().contains("arr1.bin holds 20000 entries, more than the " +
                                       std::to_string(SavedWheel::MaxEntries) + " a wheel holds; slot 1 starts empty"));
    EXPECT_TRUE(rows(rz::PanelRight::ObjectName).empty());
    EXPECT_TRUE(itemsOf(1).empty());
    EXPECT_EQ(itemsOf(2), (std::vector<std::string>{"5", "6"}));
    EXPECT_EQ(slurp(dir.file("arr1.bin.unreadable")), original);
    EXPECT_FALSE(std::filesystem::exists(dir.file("arr1.bin")));
}

}  // namespace
