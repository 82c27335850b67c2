// The game state's fight-mode removal and "Play again": which element goes, what is saved,
// the fight's start kept once, the undo of the last removal, and the cases that stop or
// change nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DebugLog.h"
#include "platform/core/Engine.h"
#include "platform/services/Files.h"
#include "state/GameState.h"
#include "state/SavedWheelFile.h"
#include "state/StartWheel.h"
#include "support/TempDir.h"

namespace {

using Items = std::vector<std::string>;

// Gives each test a game state on its own empty directory, with helpers that read the saved wheel
// and the kept start back from disk, apart from what the state holds in memory.
class GameStateFight : public ::testing::Test {
protected:
    GameStateFight() : files(dir.path()), state(files, log) { log.setEcho(false); }
    // Replaces the slot's elements in memory only and writes no file. The slot must be 1 to 4, as
    // the pointer is used unchecked.
    void fill(int slot, const Items& items) {
        rz::SavedWheel& w = *state.slot(slot);
        w = {};
        for (const auto& t : items) w.Add(t);
    }
    // The bracketed markers keep a missing or unreadable file apart from a wheel that was saved
    // empty, which gives an empty list.
    Items fileOf(int slot) {
        auto r = rz::SavedWheelFile::BinaryDeserialize(files, rz::SavedWheelFile::fileNameOfSlot(slot));
        if (r.missing) return {"<missing>"};
        return r.ok ? r.wheel.items() : Items{"<unreadable>"};
    }
    Items startOf(int slot) {
        auto r = rz::StartWheel::Read(files, slot);
        return r.ok ? r.wheel.items() : Items{"<none>"};
    }
    // The order of these four members matters: files needs the directory's path, and state is
    // built from files and log, so each must come after what it uses.
    rztest::TempDir dir;
    rz::Files files;
    rz::DebugLog log;
    rz::GameState state;
};

TEST_F(GameStateFight, RemoveWinnerTakesTheFirstMatchSavesAndKeepsTheStart) {
    // The winner is given as a number while the elements are texts. The search goes from the
    // front, so 4 in "4", "7", "4" takes the first and leaves "7", "4". It stops at an element it
    // cannot read, unless the match came earlier.
    struct Case {
        const char* name;
        Items before;
        std::int32_t number;
        Items after;   // in memory and, when saved, in the file
        bool stopped, removed, wasLast;
    };
    const Case cases[] = {
        {"the first of two equal elements goes", {"4", "7", "4"}, 4, {"7", "4"}, false, true, false},
        {"a winner in the middle", {"1", "2", "3"}, 2, {"1", "3"}, false, true, false},
        {"the last team", {"9"}, 9, {}, false, true, true},
        {"no element of that number: saved as it is", {"1", "2"}, 5, {"1", "2"}, false, false, false},
        {"a number above the catalogue's", {"437", "1"}, 437, {"1"}, false, true, false},
        {"an unreadable element before the winner stops it", {"1", "x", "2"}, 2, {"1", "x", "2"}, true, false, false},
        {"an unreadable element after the winner does not", {"2", "x"}, 2, {"x"}, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own directory and state, since a file or start left by an earlier
        // case would upset the checks for missing ones.
        rztest::TempDir fresh;
        rz::Files f(fresh.path());
        rz::DebugLog quiet;
        quiet.setEcho(false);
        rz::GameState s(f, quiet);
        for (const auto& t : c.before) s.slot(3)->Add(t);
        const rz::GameState::Removal r = s.removeWinner(3, c.number);
        EXPECT_EQ(r.stopped, c.stopped);
        EXPECT_EQ(r.removed, c.removed);
        EXPECT_EQ(r.wasLast, c.wasLast);
        // Finding no match still saves: 5 in "1", "2" gives saved without removed. Only a stopped
        // search leaves the file unwritten.
        EXPECT_EQ(r.saved, !c.stopped);
        EXPECT_EQ(s.slot(3)->items(), c.after);
        auto file = rz::SavedWheelFile::BinaryDeserialize(f, rz::SavedWheelFile::fileNameOfSlot(3));
        EXPECT_EQ(file.missing, c.stopped) << "written unless stopped";
        if (file.ok) { EXPECT_EQ(file.wheel.items(), c.after); }
        // Saving alone keeps no start; an element must really have gone.
        EXPECT_EQ(rz::StartWheel::IsKept(f, 3), c.removed) << "the start is kept by a removal";
        if (c.removed) { EXPECT_EQ(rz::StartWheel::Read(f, 3).wheel.items(), c.before); }
    }
}

TEST_F(GameStateFight, LaterRemovalsOfOneFightKeepItsFirstStartAndPlayAgainRestoresIt) {
    fill(1, {"5", "6", "7"});
    ASSERT_TRUE(state.removeWinner(1, 6).removed);
    // The second removal finds a start already kept and leaves it. Had it kept its own, Play again
    // would bring back only "5", "7".
    ASSERT_TRUE(state.removeWinner(1, 5).removed);
    EXPECT_EQ(state.arr1.items(), (Items{"7"}));
    EXPECT_EQ(startOf(1), (Items{"5", "6", "7"}));
    EXPECT_EQ(fileOf(2), Items{"<missing>"}) << "other slots untouched";

    ASSERT_TRUE(state.restoreStart(1));
    EXPECT_EQ(state.arr1.items(), (Items{"5", "6", "7"}));
    // Play again writes the slot's file as well, so memory and disk agree afterwards.
    EXPECT_EQ(fileOf(1), (Items{"5", "6", "7"}));
}

TEST_F(GameStateFight, PlayAgainWithoutAKeptStartChangesNothingAndSaysWhy) {
    fill(2, {"1", "2"});
    EXPECT_FALSE(state.restoreStart(2));
    EXPECT_EQ(state.arr2.items(), (Items{"1", "2"}));
    EXPECT_TRUE(log.contains("nothing to play again on slot 2"));
    // Slots outside 1 to 4 are refused in the same way as a slot without a start.
    EXPECT_FALSE(state.restoreStart(0));
    EXPECT_FALSE(state.restoreStart(5));
}

TEST_F(GameStateFight, UndoTakesBackOnlyTheLastRemovalWhileTheWheelIsAsItLeftIt) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing; they reach
        // the state through their argument.
        void (*between)(rz::GameState&);  // what happens after the removal of "6", before the undo
        bool undone;
        Items after;  // slot 1 after the undo, in memory and in its file
    };
    // Each removal replaces what can be undone. After "6" and then "5" go, undo brings back "5"
    // and gives "5", "7". A removal of 99 finds nothing, yet afterwards "6" can no longer be
    // brought back.
    const Case cases[] = {
        {"nothing", [](rz::GameState&) {}, true, {"5", "6", "7"}},
        {"a team added", [](rz::GameState& s) {
             // The wheel is now "5", "7", "9" and no longer as the removal left it, so undo must
             // refuse. Saving it lets the file match the expected list too.
             s.arr1.Add("9");
             s.SaveSlot(1);
         }, false, {"5", "7", "9"}},
        {"Play again", [](rz::GameState& s) { s.restoreStart(1); }, false, {"5", "6", "7"}},
        {"another removal", [](rz::GameState& s) { s.removeWinner(1, 5); }, true, {"5", "7"}},
        {"a removal that found nothing", [](rz::GameState& s) { s.removeWinner(1, 99); }, false, {"5", "7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one state and directory, so the start kept by the previous case is
        // dropped and the slot is filled and saved afresh.
        rz::StartWheel::End(files, 1);
        fill(1, {"5", "6", "7"});
        ASSERT_TRUE(state.SaveSlot(1));
        ASSERT_TRUE(state.removeWinner(1, 6).removed);
        c.between(state);
        EXPECT_FALSE(state.canUndoRemoval(2)) << "only the slot it was made in";
        EXPECT_EQ(state.undoRemoval(1), c.undone);
        EXPECT_EQ(state.arr1.items(), c.after);
        EXPECT_EQ(fileOf(1), c.after);
        // A second undo fails in every case, whether the first one worked or was refused.
        EXPECT_FALSE(state.undoRemoval(1)) << "once";
    }
}

TEST_F(GameStateFight, SlotsOutsideOneToFourHoldNothingAndChangeNothing) {
    for (int k : {0, 5, -1}) {
        EXPECT_EQ(state.slot(k), nullptr);
        // With no such slot there is nothing unsaved, so both calls report true, while a removal
        // there reports nothing done at all.
        EXPECT_TRUE(state.SaveSlot(k));
        EXPECT_TRUE(state.IsSaved(k));
        const rz::GameState::Removal r = state.removeWinner(k, 1);
        EXPECT_FALSE(r.removed || r.saved || r.stopped);
    }
}

TEST(GameStateEngine, EachEngineHasItsOwnStateMadeOnFirstUseAndFreedWithIt) {
    rztest::TempDir dir;
    rz::EngineOptions o;
    o.headless = true;
    o.dataDir = dir.path();
    o.quietLog = true;
    // Both engines use the same data directory, so a difference between their states cannot come
    // from different files.
    rz::Engine a(o), b(o);
    // The state is made by the first call of GameState::of, not by the engine's constructor; later
    // calls return the same object.
    EXPECT_EQ(a.gameContext(), nullptr);
    rz::GameState& sa = rz::GameState::of(a);
    EXPECT_EQ(&rz::GameState::of(a), &sa);
    EXPECT_NE(&rz::GameState::of(b), &sa);
    // Changed in memory only and never saved, so the second engine has to show its untouched
    // defaults.
    sa.arr1.Add("3");
    sa.soundState = 1;
    EXPECT_TRUE(rz::GameState::of(b).arr1.empty());
    EXPECT_EQ(rz::GameState::of(b).soundState, 0);
}

}  // namespace
