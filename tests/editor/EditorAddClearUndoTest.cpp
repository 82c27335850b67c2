// A whole league in one tap, a cleared wheel and the undo that follows a clear or a delete,
// driven by name and checked in the slot's file through the app's decoder.
#include "editor/ClearWheelConfirm.h"
#include "editor/EditorFixture.h"
#include "editor/FullWheelNotice.h"
#include "editor/PickedMarks.h"
#include "editor/UndoNotice.h"
#include "platform/ui/ButtonControl.h"

namespace {

using Numbers = std::vector<std::string>;

class EditorAddClearUndoTest : public rztest::EditorFixture {
protected:
    // The team numbers of a catalogue list as taps in list order leave them: last on top.
    static Numbers tappedInOrder(const char* listName) {
        Numbers out;
        for (const rz::teams& t : rz::Catalogue::standard().catalogue->byName(listName)->listTeam)
            out.insert(out.begin(), std::to_string(t.countTeam));
        return out;
    }
    static Numbers join(Numbers a, const Numbers& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    bool shown(const std::string& name) { return find(name).shownInHierarchy(); }
    // A tap on the delete control of the picked row `row` (0 = top).
    void deleteRow(std::size_t row) {
        auto picked = rows(rz::PanelRight::ObjectName);
        ASSERT_LT(row, picked.size());
        picked[row]->findDescendant("DeleteButton")->get<rz::ButtonControl>()->click();
        run("frames 1");
    }
};

TEST_F(EditorAddClearUndoTest, AddAllAddsTwoLeaguesAsTapsInListOrderWould) {
    saveBeforeStart(2, {"7"});
    start();
    run("tap SelectGroup");
    run("tap SelectGroup2");
    EXPECT_FALSE(shown("AddLeagueButton"));  // the league list
    run("tap \"League Serie A\"");
    ASSERT_TRUE(shown("AddLeagueButton"));
    run("tap AddLeagueButton");
    const Numbers serieA = join(tappedInOrder("serieAData"), {"7"});
    EXPECT_EQ(fileOf(2), serieA);
    EXPECT_EQ(numbers(rz::PanelRight::ObjectName), serieA);
    EXPECT_EQ(labelOf(*rows("panelLeft").front(), rz::PickedMarks::MarkTextName), "\u2713");
    // The hand-off holds the last team added, as after the last of the taps.
    EXPECT_EQ(rz::GameState::of(*engine).picked.name, "Monza");

    run("tap backButton");
    EXPECT_FALSE(shown("AddLeagueButton"));
    run("tap \"League Ligue 1\"");
    run("tap AddLeagueButton");
    EXPECT_EQ(fileOf(2), join(tappedInOrder("ligue1Data"), serieA));
    EXPECT_EQ(itemsOf(2), fileOf(2));
    EXPECT_EQ(fileOf(1), Numbers{"<missing>"});  // only the edited slot is written
    EXPECT_FALSE(shown(rz::FullWheelNotice::ObjectName));

    // Search results are no league: no "Add all" there.
    run("type inputTeamName real");
    EXPECT_FALSE(shown("AddLeagueButton"));
}

TEST_F(EditorAddClearUndoTest, AddAllOnANearlyFullWheelAddsWhatFitsAndSaysHowManyDidNot) {
    Numbers nearlyFull(rz::SavedWheel::MaxEntries - 5, "1");
    saveBeforeStart(1, nearlyFull);
    start();
    run("tap \"League Serie A\"");
    run("tap AddLeagueButton");
    const Numbers saved = fileOf(1);
    ASSERT_EQ(saved.size(), rz::SavedWheel::MaxEntries);
    EXPECT_EQ(Numbers(saved.begin(), saved.begin() + 5), (Numbers{"83", "82", "81", "80", "79"}));
    ASSERT_TRUE(shown(rz::FullWheelNotice::ObjectName));
    EXPECT_EQ(labelOf(find(rz::FullWheelNotice::ObjectName), "FullWheelNoticeText"),
              "Wheel 1 is full: 5 teams added, 15 teams did not fit (1000 at most).");
    // Full already: nothing more is added or written.
    run("seconds 3.1");
    run("tap AddLeagueButton");
    EXPECT_EQ(fileOf(1), saved);
    EXPECT_EQ(labelOf(find(rz::FullWheelNotice::ObjectName), "FullWheelNoticeText"),
              "Wheel 1 is full: 0 teams added, 20 teams did not fit (1000 at most).");
}

TEST_F(EditorAddClearUndoTest, ClearAsksOnceEmptiesTheSlotAndUndoWithinFiveSecondsWritesItBack) {
    const Numbers wheel{"79", "12", "79", "436"};
    saveBeforeStart(3, wheel);
    start();
    run("tap SelectGroup");
    run("tap SelectGroup3");
    run("tap ClearWheelButton");
    ASSERT_TRUE(shown("ClearWheelConfirm"));
    EXPECT_EQ(labelOf(find("ClearWheelConfirm"), "ClearWheelTitle"), "Clear wheel 3?");
    EXPECT_EQ(fileOf(3), wheel) << "nothing is cleared before the answer";
    run("tap ConfirmClearButton");
    EXPECT_FALSE(shown("ClearWheelConfirm"));
    EXPECT_EQ(fileOf(3), Numbers{});
    EXPECT_TRUE(rows(rz::PanelRight::ObjectName).empty());
    ASSERT_TRUE(shown("UndoNotice"));
    EXPECT_EQ(labelOf(find("UndoNotice"), "UndoNoticeText"), "Wheel 3 cleared");
    run("seconds 4.5");
    ASSERT_TRUE(shown("UndoButton"));
    run("tap UndoButton");
    EXPECT_EQ(fileOf(3), wheel);
    EXPECT_EQ(itemsOf(3), wheel);
    EXPECT_EQ(numbers(rz::PanelRight::ObjectName), wheel);
    EXPECT_FALSE(shown("UndoNotice"));
}

TEST_F(EditorAddClearUndoTest, UndoIsGoneAfterFiveSecondsAndTheClearStays) {
    saveBeforeStart(1, {"5", "6"});
    start();
    run("tap ClearWheelButton");
    run("tap ConfirmClearButton");
    run("seconds 5.05");
    EXPECT_FALSE(shown("UndoNotice"));
    EXPECT_FALSE(find(rz::PanelRight::ObjectName).get<rz::UndoNotice>()->offered());
    find(rz::PanelRight::ObjectName).get<rz::UndoNotice>()->Undo();  // too late: does nothing
    run("frames 2");
    EXPECT_EQ(fileOf(1), Numbers{});
    EXPECT_TRUE(rows(rz::PanelRight::ObjectName).empty());
}

TEST_F(EditorAddClearUndoTest, ClearCanBeCancelledAndAnEmptyWheelAsksNothing) {
    saveBeforeStart(1, {"5", "6"});
    start();
    run("tap ClearWheelButton");
    run("tap CancelClearButton");
    EXPECT_FALSE(shown("ClearWheelConfirm"));
    run("tap ClearWheelButton");
    run("key back down");
    run("key back up");
    EXPECT_FALSE(shown("ClearWheelConfirm"));
    EXPECT_EQ(fileOf(1), (Numbers{"5", "6"}));
    EXPECT_FALSE(shown("UndoNotice"));
    run("tap SelectGroup");
    run("tap SelectGroup2");  // nothing on it
    run("tap ClearWheelButton");
    EXPECT_FALSE(shown("ClearWheelConfirm"));
}

TEST_F(EditorAddClearUndoTest, UndoFollowsASingleDeleteAndPutsTheTeamBackInItsPlace) {
    const Numbers wheel{"1", "2", "3"};
    saveBeforeStart(1, wheel);
    start();
    deleteRow(1);
    ASSERT_TRUE(shown("UndoNotice"));
    EXPECT_EQ(labelOf(find("UndoNotice"), "UndoNoticeText"), "Aston Villa removed");
    run("seconds 0.2");
    EXPECT_EQ(fileOf(1), (Numbers{"1", "3"}));  // the delete's own save has run
    run("tap UndoButton");
    EXPECT_EQ(fileOf(1), wheel);
    EXPECT_EQ(numbers(rz::PanelRight::ObjectName), wheel);

    // Undo in the same frame as the delete, before its delayed save: the list is back as well.
    deleteRow(0);
    run("tap UndoButton");
    run("seconds 0.2");
    EXPECT_EQ(fileOf(1), wheel);

    // A second delete replaces the first one's offer: undo brings back only the second.
    deleteRow(0);
    deleteRow(0);
    EXPECT_EQ(labelOf(find("UndoNotice"), "UndoNoticeText"), "Aston Villa removed");
    run("tap UndoButton");
    run("seconds 0.2");
    EXPECT_EQ(fileOf(1), (Numbers{"2", "3"}));
}

TEST_F(EditorAddClearUndoTest, AnyOtherChangeOfTheWheelEndsTheOffer) {
    saveBeforeStart(1, {"1", "2", "3"});
    saveBeforeStart(2, {"9"});
    start();
    // A team tapped after the delete: undoing would lose it, so the offer ends.
    deleteRow(0);
    run("tap \"League Serie A\"");
    run("tap \"Team Inter\"");
    run("frames 1");
    EXPECT_FALSE(shown("UndoNotice"));
    EXPECT_EQ(fileOf(1), (Numbers{"79", "2", "3"}));
    // Another slot chosen after a clear: the offer ends and slot 1 stays empty.
    run("tap ClearWheelButton");
    run("tap ConfirmClearButton");
    run("tap SelectGroup");
    run("tap SelectGroup2");
    run("frames 1");
    EXPECT_FALSE(shown("UndoNotice"));
    EXPECT_EQ(fileOf(1), Numbers{});
    EXPECT_EQ(fileOf(2), Numbers{"9"});
}

}  // namespace
