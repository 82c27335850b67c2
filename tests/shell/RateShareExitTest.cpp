/*
 * Drives the wheel scene by short input scripts and checks the rating prompt, the two share
 * buttons, the sister-app button, the exit panel and the app's link settings. Each start() makes a
 * new engine on the same data directory, so stored preferences and config.json carry over from one
 * start to the next while engine state does not. Opened URLs, the clipboard and started share
 * intents are read back from the running engine, so they must be checked before the next start().
 * The AppConfig tests at the end need no scene: they call decode, load and encode directly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

#include "platform/ui/AnimationFlags.h"
#include "platform/input/Input.h"
#include "platform/script/ObjectDump.h"
#include "platform/services/Services.h"
#include "shell/ShareActivity.h"
#include "platform/services/ShareIntent.h"
#include "shell/AppConfig.h"
#include "shell/ExitPanel.h"
#include "shell/WheelSceneFixture.h"

namespace {

using rz::ShareIntent;

class RateShareExit : public rztest::WheelSceneTest {
protected:
    // The default of -1 tells a key that was never stored from one stored as 0.
    int pref(const std::string& key) { return engine->prefs().get(key, -1); }
};

// The starts share one directory, so the counter runs on through preferences: starts 1 to 5 store
// 1 to 5, the sixth prompts and stores 0, the seventh stores 1 again.
TEST_F(RateShareExit, TheRatingPromptComesAtTheSixthAndTwelfthStart) {
    for (int startNo = 1; startNo <= 12; ++startNo) {
        start();
        const bool due = startNo == 6 || startNo == 12;
        EXPECT_EQ(shown("ratePopup"), due) << "start " << startNo;
        EXPECT_EQ(pref("playAppTime"), due ? 0 : startNo % 6) << "start " << startNo;
        if (due) {
            run("tap ButtonLater\n");
            EXPECT_FALSE(shown("ratePopup"));
        }
    }
}

TEST_F(RateShareExit, RatingOpensTheStorePageAndThePromptNeverReturns) {
    // Five counted starts are already behind, so the next one is the sixth and prompts.
    setPref("playAppTime", 5);
    start();
    ASSERT_TRUE(shown("ratePopup"));
    run("tap ButtonRate\n");
    EXPECT_FALSE(shown("ratePopup"));
    EXPECT_EQ(pref("rated"), 1);
    ASSERT_EQ(engine->services().openedURLs().size(), 1u);
    EXPECT_EQ(engine->services().openedURLs()[0], rz::AppConfig{}.linkStore);
    // Seven starts are one more than a full round of six, so a counter that still ran would have
    // prompted within the loop.
    for (int i = 0; i < 7; ++i) {
        start();
        EXPECT_FALSE(shown("ratePopup"));
        EXPECT_EQ(pref("playAppTime"), 0) << "the counter stays as last stored";
    }
}

// Checks both layers: the outer chooser and the send intent it wraps as its target. The null check
// must come before the dereference; when it fails it leaves only this helper, and the calling test
// goes on.
void expectShareOf(const ShareIntent& chooser, const std::string& link) {
    EXPECT_EQ(chooser.action(), ShareIntent::ACTION_CHOOSER);
    EXPECT_EQ(chooser.extra(ShareIntent::EXTRA_TITLE), "Share Via");
    ASSERT_NE(chooser.target(), nullptr);
    const ShareIntent& send = *chooser.target();
    EXPECT_EQ(send.action(), ShareIntent::ACTION_SEND);
    EXPECT_EQ(send.type(), "text/plain");
    EXPECT_EQ(send.extra(ShareIntent::EXTRA_SUBJECT), "Razuvad");
    EXPECT_EQ(send.extra(ShareIntent::EXTRA_TEXT), link) << "the link is the only text";
    EXPECT_EQ(send.extras().size(), 2u);
}

TEST_F(RateShareExit, BothShareButtonsSendTheStoreLinkThroughTheChooser) {
    // an edited settings file gives the link
    {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // start() reads it. The link differs from the default, which shows that the file's value
        // is the one shared.
        std::ofstream(dir.file("config.json")) << R"({"linkStore": "https://example.org/store/apps/details?id=x.y"})";
    }
    setPref("playAppTime", 5);
    start();
    run("tap ButtonShareRate\n");
    rz::ShareActivity& activity = rz::ShareActivity::current(*engine);
    ASSERT_EQ(activity.started().size(), 1u);
    expectShareOf(activity.started()[0], "https://example.org/store/apps/details?id=x.y");
    EXPECT_TRUE(shown(rz::ShareActivity::SheetName));
    run("tap ShareCopyLink\n");
    EXPECT_FALSE(shown(rz::ShareActivity::SheetName));
    EXPECT_EQ(engine->services().clipboard(), "https://example.org/store/apps/details?id=x.y");

    // The rating prompt is closed first, then the scene's own share button is used. The list of
    // started intents grows, so the second share is at index 1.
    run("tap ButtonLater\ntap ButtonShare\n");
    ASSERT_EQ(activity.started().size(), 2u);
    expectShareOf(activity.started()[1], "https://example.org/store/apps/details?id=x.y");
    run("tap ShareEmail\n");
    // One URL in total: neither the two choosers nor the copying opened any.
    ASSERT_EQ(engine->services().openedURLs().size(), 1u);
    // The link is percent-encoded inside the body, so its own "?" and "=" cannot be taken for
    // parts of the mailto query: ":" becomes %3A, "/" %2F, "?" %3F and "=" %3D.
    EXPECT_EQ(engine->services().openedURLs()[0],
              "mailto:?subject=Razuvad&body=https%3A%2F%2Fexample.org%2Fstore%2Fapps%2Fdetails%3Fid%3Dx.y");
}

TEST_F(RateShareExit, TheSisterAppButtonOpensTheOtherStorePage) {
    start();
    run("tap GifButton\n");
    ASSERT_EQ(engine->services().openedURLs().size(), 1u);
    EXPECT_EQ(engine->services().openedURLs()[0], rz::AppConfig{}.linkStoreThangBan);
}

TEST_F(RateShareExit, HoldingBackOpensTheExitPanelAndCloseWinsOnlyUntilTheNextFrame) {
    start();
    auto* anim = find("ExitPanel")->get<rz::AnimationFlags>();
    ASSERT_NE(anim, nullptr);
    EXPECT_FALSE(anim->getBool("Open"));
    run("key back down\nframes 3\n");
    EXPECT_TRUE(anim->getBool("Open"));
    // Called directly, with no frame run, so the closed flag can be seen before the held key is
    // looked at again.
    find("ExitPanel")->get<rz::ExitPanel>()->ClosePanel();
    EXPECT_FALSE(anim->getBool("Open")) << "closed while the key is still held";
    run("frames 1\n");
    EXPECT_TRUE(anim->getBool("Open")) << "the held key opens it again";
    // The key has to be up for a frame before Stay is tapped; while it is held, the next frame
    // would open the panel again.
    run("key back up\nframes 1\ntap ButtonStay\nframes 20\n");
    EXPECT_FALSE(anim->getBool("Open"));
    EXPECT_FALSE(engine->quitRequested());
    run("key back down\nkey back up\nseconds 0.5\ntap ButtonExit\n");
    EXPECT_TRUE(engine->quitRequested());
}

// Where the host has nothing to quit to (a browser tab opened on the app) the panel offers
// Stay alone, in the middle of its card.
TEST_F(RateShareExit, WithNothingToQuitToTheExitPanelOffersStayAlone) {
    // The pass that can quit is the control: it shows that ButtonExit is missing because of
    // canQuit alone.
    for (bool canQuit : {true, false}) {
        SCOPED_TRACE(canQuit ? "can quit" : "nothing to quit to");
        rz::EngineOptions o = options();
        o.canQuit = canQuit;
        start(o);
        run("key back down\nkey back up\nseconds 0.5\n");
        ASSERT_TRUE(shown("ButtonStay"));
        EXPECT_EQ(shown("ButtonExit"), canQuit);
        // Takes the middle of the object's rectangle on the screen, so objects with different
        // parents can be compared. An x of 100 and a width of 50 give 125.
        auto centreX = [&](const char* name) {
            const nlohmann::json r = rz::ObjectDump::of(*find(name))["screenRect"];
            return r["x"].get<float>() + r["width"].get<float>() / 2;
        };
        if (!canQuit) {
            EXPECT_NEAR(centreX("ButtonStay"), centreX("ExitBox"), 1.0f);
        }
        run("tap ButtonStay\nframes 20\n");
        EXPECT_FALSE(engine->quitRequested());
    }
}

// `ok` is what decode returns and `linkStore` the value expected afterwards. A link of the wrong
// type still decodes and keeps the default; a text that is no JSON object fails, also with the
// default kept.
struct ConfigCase {
    const char* name;
    const char* text;
    bool ok;
    const char* linkStore;
};
// GoogleTest finds this through the type's namespace and prints the case's name instead of its raw
// bytes.
void PrintTo(const ConfigCase& c, std::ostream* os) { *os << c.name; }
class AppConfigDecode : public ::testing::TestWithParam<ConfigCase> {};
TEST_P(AppConfigDecode, ReadsTextsOverTheDefaults) {
    rz::AppConfig c;
    std::string error;
    EXPECT_EQ(rz::AppConfig::decode(GetParam().text, c, error), GetParam().ok) << error;
    EXPECT_EQ(c.linkStore, GetParam().linkStore);
    // No case's text mentions this id, so it has to keep its default whether decoding succeeds or
    // fails.
    EXPECT_EQ(c.interstitialId, rz::AppConfig{}.interstitialId);
}
// The case names become parts of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, AppConfigDecode,
    ::testing::Values(ConfigCase{"StoreLinkGiven", R"({"linkStore": "a"})", true, "a"},
                      ConfigCase{"EmptyObject", R"({})", true,
                                 "https://play.google.com/store/apps/details?id=io.razuvad.wheel"},
                      ConfigCase{"StoreLinkNotAText", R"({"linkStore": 5})", true,
                                 "https://play.google.com/store/apps/details?id=io.razuvad.wheel"},
                      ConfigCase{"ArrayInsteadOfObject", R"(["linkStore"])", false,
                                 "https://play.google.com/store/apps/details?id=io.razuvad.wheel"},
                      ConfigCase{"NotJson", "{not json", false,
                                 "https://play.google.com/store/apps/details?id=io.razuvad.wheel"}),
    [](const ::testing::TestParamInfo<ConfigCase>& i) { return std::string(i.param.name); });

TEST(AppConfigFile, AMissingFileIsWrittenWithTheDefaultsAndABadOneIsLeftAlone) {
    rztest::TempDir dir;
    rz::Files files(dir.path());
    rz::DebugLog log;
    log.setEcho(false);
    rz::AppConfig c = rz::AppConfig::load(files, log);
    EXPECT_EQ(c.linkStore, rz::AppConfig{}.linkStore);
    ASSERT_TRUE(files.exists(rz::AppConfig::FileName));
    rz::AppConfig again;
    std::string error;
    auto r = files.read(rz::AppConfig::FileName, 1 << 16);
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(rz::AppConfig::decode(std::string(r.bytes.begin(), r.bytes.end()), again, error));
    // Comparing the encoded texts covers every setting that encode writes, not the store link
    // alone.
    EXPECT_EQ(again.encode(), c.encode());

    // JSON cut off after the colon, as a half-written file would be.
    const std::string bad = "{\"linkStore\": ";
    ASSERT_TRUE(files.writeAtomic(rz::AppConfig::FileName, std::vector<unsigned char>(bad.begin(), bad.end())).ok);
    c = rz::AppConfig::load(files, log);
    EXPECT_EQ(c.linkStore, rz::AppConfig{}.linkStore);
    EXPECT_TRUE(log.contains("the defaults are used"));
    auto kept = files.read(rz::AppConfig::FileName, 1 << 16);
    EXPECT_EQ(std::string(kept.bytes.begin(), kept.bytes.end()), bad) << "the user's file is not overwritten";
}

}  // namespace
