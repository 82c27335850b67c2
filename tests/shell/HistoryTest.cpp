// The history of results: every announced team is kept with its wheel, newest first in the
// popup, across a restart, at most 200, cleared on request; a damaged or foreign history.json
// is kept aside and history starts again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/services/FileFaults.h"
#include "platform/services/Files.h"
#include "platform/script/ObjectDump.h"
#include "shell/WheelSceneFixture.h"
#include "state/GameState.h"
#include "state/History.h"
#include "support/FileBytes.h"

namespace {

using rztest::slurp;

// Drives the app by script over one data directory and compares what it announces with what the
// popup lists and what history.json holds. A spin is heard through the results signal, so the
// expected team comes from the app itself and no test depends on which team wins. Calling start()
// again on the same directory plays a restart, which is how the tests tell stored history from
// history in memory. Files have to be planted before start(), and save faults set after it.
class History : public rztest::WheelSceneTest {
protected:
    std::string file() const { return dir.path() + "/history.json"; }
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a following start() reads the file.
    void write(const std::string& text) { std::ofstream(file(), std::ios::binary) << text; }

    // Spins the default wheel once and returns the team announced.
    std::string spinDefault() {
        std::vector<rz::WheelResult> heard;
        // The listener holds heard by reference; sub is declared after it and so is destroyed
        // first on return.
        rz::Subscription sub = state().results.listen([&](const rz::WheelResult& r) { heard.push_back(r); });
        run("tap SpinButtonDefault\nrest WheelControllerDefault 60\nframes 5\n");
        // EXPECT and the empty fallback are used because an ASSERT cannot return from a function
        // with a result.
        EXPECT_EQ(heard.size(), 1u);
        return heard.empty() ? std::string() : heard[0].name;
    }
    // The popup's rows as "name|wheel|count", top to bottom.
    std::vector<std::string> rows() {
        // Expects the popup to be closed on entry and closes it again at the end, so later taps
        // reach the wheel screen.
        run("tap HistoryButton\nframes 2\n");
        std::vector<std::string> out;
        for (rz::SceneObject* row : engine->findByName("HistoryListContent")->children()) {
            if (!row->activeSelf()) continue;
            auto text = [&](const char* name) {
                // A missing row part or text reads as "?", which fails the caller's comparison
                // instead of dereferencing null.
                rz::SceneObject* o = row->findDescendant(name);
                const std::string* t = o ? rz::ObjectDump::textOf(*o) : nullptr;
                return t ? *t : std::string("?");
            };
            // The detail's wheel: the text before " · time".
            const std::string detail = text("HistoryRowDetail");
            // With no separator in the detail, find gives npos and substr keeps the whole text.
            out.push_back(text("HistoryRowName") + "|" + detail.substr(0, detail.find(" \u00B7 ")) + "|" +
                          text("HistoryRowCount"));
        }
        run("tap CloseHistory\nframes 1\n");
        return out;
    }
};

TEST_F(History, ThreeSpinsAreListedNewestFirstAfterARestart) {
    start();
    const std::string a = spinDefault();
    run("tap ButtonNation\nframes 2\n");
    const std::string b = spinDefault();
    run("tap ButtonClub\nframes 2\n");
    const std::string c = spinDefault();
    start();  // a new process on the same data directory
    const std::vector<std::string> got = rows();
    // A row shows its team's total over the three spins, not a running number. If a and c are the
    // same team and b another, the rows of a and c both expect 2 and that of b expects 1.
    const auto count = [&](const std::string& team) {
        return std::to_string((team == a) + (team == b) + (team == c));
    };
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], c + "|Clubs|\u00D7" + count(c));
    EXPECT_EQ(got[1], b + "|Nations|\u00D7" + count(b));
    EXPECT_EQ(got[2], a + "|Clubs|\u00D7" + count(a));
}

TEST_F(History, ClearEmptiesTheListAndTheFile) {
    start();
    spinDefault();
    run("tap HistoryButton\nframes 1\ntap ClearHistoryButton\nframes 2\nexpect-active HistoryEmpty true\n");
    // The restart makes the two checks below read what was stored, not just the list that was
    // emptied in memory.
    start();
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(state().history.entries().empty());
}

TEST_F(History, ADamagedOrForeignFileIsKeptAsideAndHistoryStartsAgain) {
    const char* cases[] = {
        "{\"format\": \"razuvad-history\", \"version\": 1, \"results\": [",  // torn
        "{\"format\": \"someone-else\", \"version\": 1, \"results\": []}",   // foreign
        "{\"format\": \"razuvad-history\", \"version\": 2, \"results\": []}",  // a later version
        "{\"format\": \"razuvad-history\", \"version\": 1, \"results\": [{\"team\": 5}]}",
        "\x89PNG\r\n",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // Drops the copy set aside in the previous round, so the check below can be met only by
        // this round's file.
        std::filesystem::remove(file() + ".unreadable");
        write(text);
        start();
        EXPECT_TRUE(state().history.entries().empty());
        EXPECT_EQ(slurp(file() + ".unreadable"), text) << "kept aside untouched";
        // A spin after the bad file shows that history can be written again under the old name,
        // with this one result and nothing carried over.
        const std::string team = spinDefault();
        std::deque<rz::History::Entry> read;
        ASSERT_TRUE(rz::History::decode(slurp(file()), read));
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].team, team);
    }
}

TEST_F(History, KeepsTheLatestTwoHundred) {
    std::deque<rz::History::Entry> full;
    // Runs from Team 0 to Team 199, oldest first as the file keeps them. The spin adds a 201st
    // result, so Team 0 drops out and Team 1 becomes the front.
    for (int i = 0; i < 200; ++i) full.push_back({i + 1, "Team " + std::to_string(i), "Wheel 1", 1000 + i, ""});
    write(rz::History::encode(full));
    start();
    const std::string team = spinDefault();
    std::deque<rz::History::Entry> read;
    ASSERT_TRUE(rz::History::decode(slurp(file()), read));
    ASSERT_EQ(read.size(), 200u);
    EXPECT_EQ(read.front().team, "Team 1") << "the oldest went";
    EXPECT_EQ(read.back().team, team);
    // The seeded entries all say "Wheel 1", so this tells the new result from them.
    EXPECT_EQ(read.back().wheel, "Clubs");
}

}  // namespace

namespace {

TEST_F(History, AFailedWriteIsTriedAgainUntilItLands) {
    start();
    // Set after start() so that the fault meets the save of the spin. Nothing here clears it: the
    // file can land only once the fault has run out by itself.
    engine->files().faults().failAt = rz::FileFaults::Stage::Create;
    engine->files().faults().remaining = 3;
    const std::string team = spinDefault();
    // Proves that a save did fail; without this the decode below would pass even if no retry had
    // been needed.
    EXPECT_TRUE(engine->log().contains("history not saved"));
    run("frames 5\n");
    std::deque<rz::History::Entry> read;
    ASSERT_TRUE(rz::History::decode(slurp(file()), read));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].team, team);
}

}  // namespace
