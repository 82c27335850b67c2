// The app opened with a shared wheel's link (--link, as the page hands over its fragment):
// the popup shows the link's teams and what it skipped, writes nothing until a slot is
// picked, saves the picked slot as an editor save would and shows once per link.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "editor/WheelShare.h"
#include "platform/draw/TextMesh.h"
#include "platform/services/Services.h"
#include "shell/ImportLinkPopup.h"
#include "shell/WheelSceneFixture.h"
#include "state/SavedWheelFile.h"
#include "state/StartWheel.h"
#include "state/GameState.h"

namespace {

using Numbers = std::vector<std::string>;

// Opens the app with a link in its options and reads the popup's texts, the slot files and the
// game state to see what the link did. The helpers save and fileOf open the data directory through
// their own rz::Files, so a slot can be prepared before the app starts and read while it runs. The
// tests check the files both before and after the popup is answered, since nothing may be written
// until a slot is picked. An answered link is also expected to be gone from the services, which
// keeps it from being offered again.
class ImportLinkTest : public rztest::WheelSceneTest {
protected:
    void startWithLink(const std::string& link) {
        rz::EngineOptions o = options();
        o.ads = "none";
        o.openedLink = link;
        start(o);
        run("frames 1\n");
    }
    // Call it before startWithLink. A failed ASSERT here leaves just this helper; the calling test
    // goes on.
    void save(int slot, const Numbers& items) {
        rz::SavedWheel w;
        for (const auto& t : items) w.Add(t);
        rz::Files files(dir.path());
        ASSERT_TRUE(rz::SavedWheelFile::BinarySerialize(files, w, rz::SavedWheelFile::fileNameOfSlot(slot)).ok);
    }
    // A slot's file through the app's decoder.
    Numbers fileOf(int slot) {
        rz::Files files(dir.path());
        auto r = rz::SavedWheelFile::BinaryDeserialize(files, rz::SavedWheelFile::fileNameOfSlot(slot));
        // The two marker values keep an absent file and an undecodable one apart from a wheel that
        // was saved empty.
        if (r.missing) return {"<missing>"};
        return r.ok ? r.wheel.items() : Numbers{"<unreadable>"};
    }
};

TEST_F(ImportLinkTest, AGoodLinkIsAddedAsThePickedWheelAndOfferedOnce) {
    save(2, {"1", "2"});
    {
        rz::Files files(dir.path());
        rz::SavedWheel fightStart;
        // Gives slot 2 a kept fight start, so that the IsKept check after the pick has something
        // to see removed.
        fightStart.Add("3");
        ASSERT_TRUE(rz::StartWheel::KeepFirst(files, 2, fightStart).ok);
    }
    startWithLink("https://example.org/razuvad/#wheel=79,82,79");
    ASSERT_TRUE(shown("ImportLinkPopup"));
    // 79 stands twice in the link and Inter twice in the text: duplicates are kept, in the link's
    // order.
    EXPECT_EQ(textOf("ImportLinkTeams"), "3 teams: Inter, Napoli, Inter");
    EXPECT_EQ(textOf("ImportLinkSkipped"), "");
    EXPECT_EQ(textOf("ImportLinkWheel1"), "Add as Wheel 1 (empty now)");
    EXPECT_EQ(textOf("ImportLinkWheel2"), "Add as Wheel 2 (2 teams now)");
    // The outer parentheses keep the preprocessor from splitting the braced list at its comma; a
    // list of one needs none.
    EXPECT_EQ(fileOf(2), (Numbers{"1", "2"})) << "nothing is written before a slot is picked";
    EXPECT_EQ(fileOf(1), Numbers{"<missing>"});

    run("tap ImportLinkWheel2\n");
    EXPECT_FALSE(shown("ImportLinkPopup"));
    // The link's teams replace the slot's old 1 and 2; they are not appended.
    EXPECT_EQ(fileOf(2), (Numbers{"79", "82", "79"}));
    EXPECT_EQ(rz::GameState::of(*engine).slot(2)->items(), (Numbers{"79", "82", "79"}));
    EXPECT_FALSE(rz::StartWheel::IsKept(engine->files(), 2)) << "an edited slot ends its kept fight start";
    EXPECT_EQ(fileOf(1), Numbers{"<missing>"});
    EXPECT_EQ(engine->services().openedLink(), "");

    // The custom wheel shows the added teams on that slot.
    run("tap CustomButtonScenes\nframes 2\ntap buttonSave2\nframes 2\n");
    // A multiset compares without regard to the order of the children but still counts Inter
    // twice.
    std::multiset<std::string> names;
    for (rz::SceneObject* c : find("pieChartCtrl")->children())
        if (!c->removalPending())
            if (const auto* t = c->getInChildren<rz::TextMesh>()) names.insert(t->text());
    EXPECT_EQ(names, (std::multiset<std::string>{"Inter", "Inter", "Napoli"}));
    // Back from another scene, the answered link is not offered again.
    run("scene 1\nframes 2\nscene 0\nframes 2\n");
    EXPECT_FALSE(shown("ImportLinkPopup"));
}

TEST_F(ImportLinkTest, WhatALinkSkipsIsToldAndNothingIsWrittenUntilAPick) {
    struct Case {
        std::string link;
        const char* teams;
        const char* skipped;
        bool canAdd;
    };
    std::string tooLong = "#wheel=1";
    // One number from the line above plus MaxEntries more is one past the limit: with 1000 entries
    // allowed, 1001 are sent and 1 is skipped.
    for (std::size_t i = 1; i <= rz::SavedWheel::MaxEntries; ++i) tooLong += ",2";
    // The popup names six teams and counts the rest, so 8 teams give "2 more" and 1000 give "994
    // more". "#wheel=" is a readable wheel without teams, while "#wheel" lacks the equals sign and
    // "1%zz" has a broken percent escape, so neither can be read. The slot buttons are offered
    // when at least one team is left.
    const Case cases[] = {
        {"#wheel=79,437,abc,82", "2 teams: Inter, Napoli", "Skipped: 437 (no such team), abc (not a number)", true},
        {"#wheel=437", "This link holds no team.", "Skipped: 437 (no such team)", false},
        {"#wheel=", "This link holds no team.", "", false},
        {"#wheel", "This link holds no wheel that can be read.", "", false},
        {"#wheel=1%zz", "This link holds no wheel that can be read.", "", false},
        {"#wheel=1,2,3,4,5,6,7,8",
         "8 teams: Arsenal, Aston Villa, AFC Bournemouth, Brentford, Brighton & Hove Albion, "
         "Chelsea and 2 more",
         "", true},
        {tooLong, "1000 teams: Arsenal, Aston Villa, Aston Villa, Aston Villa, Aston Villa, Aston Villa and 994 more",
         "Skipped: 1 past the wheel's limit", true},
    };
    for (const Case& c : cases) {
        // Cut to 40 characters because the longest link has 2008.
        SCOPED_TRACE(c.link.substr(0, 40));
        startWithLink(c.link);
        ASSERT_TRUE(shown("ImportLinkPopup"));
        EXPECT_EQ(textOf("ImportLinkTeams"), c.teams);
        EXPECT_EQ(textOf("ImportLinkSkipped"), c.skipped);
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(shown("ImportLinkWheel" + std::to_string(k)), c.canAdd);
        // Leaves time for a write that must not happen; the files are checked here and again after
        // Cancel.
        run("frames 30\n");
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(fileOf(k), Numbers{"<missing>"});
        run("tap ImportLinkCancel\n");
        EXPECT_FALSE(shown("ImportLinkPopup"));
        EXPECT_EQ(engine->services().openedLink(), "");
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(fileOf(k), Numbers{"<missing>"});
    }
    // The back key answers as Cancel does.
    startWithLink("#wheel=5");
    run("key back down\nkey back up\n");
    EXPECT_FALSE(shown("ImportLinkPopup"));
    EXPECT_EQ(fileOf(1), Numbers{"<missing>"});
}

TEST_F(ImportLinkTest, NoLinkNoPopupAndASharedWheelsLinkComesBackAsTheSameWheel) {
    start();
    run("frames 2\n");
    EXPECT_FALSE(shown("ImportLinkPopup"));
    // The link "Share wheel" gives for a wheel, opened by another app, adds that wheel.
    rz::SavedWheel& shared = *rz::GameState::of(*engine).slot(3);
    shared.Add("436");
    shared.Add("1");
    // An entry that is no team number is left out of the link, so the wheel comes back as 436 and
    // 1, in that order.
    shared.Add("not a team");
    const std::string link = rz::WheelShare::linkOf("https://example.org/app/", &shared);
    EXPECT_EQ(link, "https://example.org/app/#wheel=436,1");
    startWithLink(link);
    // Slot 4 is picked, not the slot 3 the link came from, so the file read below can come only
    // from the import.
    run("tap ImportLinkWheel4\n");
    EXPECT_EQ(fileOf(4), (Numbers{"436", "1"}));
}

}  // namespace
