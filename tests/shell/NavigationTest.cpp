/*
 * Drives the app with scripted taps at chosen clock times and checks when an interstitial advert
 * holds back a change of wheel mode or scene. The tests read their results from the shared game
 * state: WheelModeScenes is 0 for the default wheel and 1 for the custom one, and the registered
 * AdsManager keeps the time of the last showing, which starts at 0. A move made less than 90
 * seconds after that time runs at once; later, a loaded advert shows first and the move waits for
 * its close. Other tests cover the house banner's loading, links and shape.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <string>
#include <vector>

#include "platform/services/Files.h"
#include "platform/services/Services.h"
#include "platform/ui/UIRect.h"
#include "shell/AdsManager.h"
#include "shell/AppConfig.h"

#include "shell/ScenesController.h"
#include "shell/VisibleManager.h"
#include "shell/WheelSceneFixture.h"
#include "state/GameState.h"

namespace {

using rz::AdsManager;

// Quarter-second frames keep the clock exact, so "90 seconds later" is exactly that.
class Navigation : public rztest::WheelSceneTest {
protected:
    void startWith(const std::string& ads, bool authoring = false) {
        rz::EngineOptions o = options();
        // 0.25 is a power of two, so adding it up frame after frame gives no rounding error and
        // clock times can be compared for equality.
        o.dt = 0.25;
        o.ads = ads;
        o.authoring = authoring;
        start(o);
    }
    AdsManager& ads() { return *state().registered.adsManager; }
    bool advertShown() { return shown("HouseInterstitial"); }
    // Runs frames so that the next tap lands at clock time t.
    void tapAt(double t, const std::string& name) {
        // The tap itself takes one frame, so the clock is stopped a frame early: for t = 95 it
        // runs to 94.75 and the tap lands at 95. Ask for times in rising order, since the clock
        // only runs forward.
        runUntilClock(t - 0.25);
        run("tap " + name + "\n");
        // A failed assertion here leaves only this helper; the calling test carries on with its
        // next line.
        ASSERT_DOUBLE_EQ(now(), t);
    }
};

TEST_F(Navigation, WithinTheFirst90SecondsAMoveHappensAtOnce) {
    startWith("house");
    tapAt(60, "CustomButtonScenes");
    EXPECT_EQ(state().WheelModeScenes, 1);
    EXPECT_FALSE(shown("SpinButtonDefault"));
    EXPECT_FALSE(advertShown());
    EXPECT_EQ(ads().lastTimeShowInterstitial, 0.0);
}

TEST_F(Navigation, ALoadedInterstitialGatesTheMoveUntilTheFrameAfterItCloses) {
    startWith("house");
    // 94 seconds is already past the 90-second limit, so a tap that got through would have shown
    // the advert and moved the timer.
    tapAt(94, "DefaultButtonScenes");
    EXPECT_FALSE(advertShown()) << "the button of the mode that is on takes no taps";
    EXPECT_EQ(ads().lastTimeShowInterstitial, 0.0);
    tapAt(95, "CustomButtonScenes");
    EXPECT_TRUE(advertShown());
    EXPECT_EQ(state().WheelModeScenes, 0) << "the move waits for the close";
    EXPECT_TRUE(shown("SpinButtonDefault"));
    EXPECT_DOUBLE_EQ(ads().lastTimeShowInterstitial, 95.0);
    // Four frames are one second. They show that the move waits for the close and not merely for
    // time to pass.
    run("frames 4\n");
    EXPECT_FALSE(shown("HouseBanner")) << "the banner hides while the advert is open";
    EXPECT_EQ(state().WheelModeScenes, 0);
    run("tap InterstitialClose\n");
    EXPECT_FALSE(advertShown());
    EXPECT_EQ(state().WheelModeScenes, 0) << "not in the close frame";
    run("frames 1\n");
    EXPECT_EQ(state().WheelModeScenes, 1);
    EXPECT_FALSE(shown("SpinButtonDefault"));
    EXPECT_TRUE(shown("HouseBanner"));

    // 89 seconds after the showing: at once, and the timer is not reset
    tapAt(95 + 89, "DefaultButtonScenes");
    EXPECT_FALSE(advertShown());
    EXPECT_EQ(state().WheelModeScenes, 0);
    EXPECT_DOUBLE_EQ(ads().lastTimeShowInterstitial, 95.0);
    // 90 seconds after the showing (not after the close): the fresh advert shows
    ASSERT_TRUE(ads().interstitial && ads().interstitial->isLoaded());
    // The advert was closed at about 96.25, so at 185 only 88.75 seconds have passed since the
    // close. Counting from the close instead of the showing would let this move through without an
    // advert.
    tapAt(95 + 90, "CustomButtonScenes");
    EXPECT_TRUE(advertShown());
    EXPECT_DOUBLE_EQ(ads().lastTimeShowInterstitial, 185.0);
}

TEST_F(Navigation, WithoutALoadedAdvertEveryMoveIsImmediate) {
    for (const char* provider : {"fail", "none"}) {
        SCOPED_TRACE(provider);
        startWith(provider);
        run("frames 8\n");
        EXPECT_FALSE(state().bannerLoadStatus);
        // At 120 seconds the time limit no longer holds an advert back, so the missing advert
        // alone explains the immediate move.
        tapAt(120, "CustomButtonScenes");
        EXPECT_EQ(state().WheelModeScenes, 1);
        EXPECT_FALSE(advertShown());
        EXPECT_EQ(ads().lastTimeShowInterstitial, 0.0) << "unchanged";
    }
}

TEST_F(Navigation, TheAuthoringToolNeverShowsInterstitials) {
    startWith("house", true);
    tapAt(120, "CustomButtonScenes");
    EXPECT_EQ(state().WheelModeScenes, 1);
    EXPECT_FALSE(advertShown());
}

TEST_F(Navigation, TheHouseBannerLoadsAtTheBottomWithTheAdaptiveHeight) {
    rz::EngineOptions o = options();
    o.ads = "house";
    // The engine is built by hand and no frame is run before the first check, because the height
    // must be read while it is still 0.
    engine = std::make_unique<rz::Engine>(o);
    engine->registerScene(0, buildWheelScene);
    engine->loadSceneNow(0);
    ASSERT_NE(state().registered.adsManager, nullptr);
    EXPECT_EQ(state().registered.adsManager->GetBannerHeight(), 0.0f) << "no banner before initialisation";
    run("frames 2\n");
    EXPECT_FALSE(state().bannerLoadStatus);
    // The height is known before the banner has loaded: 81 is reported here while bannerLoadStatus
    // is still false.
    EXPECT_EQ(state().registered.adsManager->GetBannerHeight(), 81.0f);
    run("seconds 1.1\n");
    EXPECT_TRUE(state().bannerLoadStatus);
    EXPECT_TRUE(shown("HouseBanner"));
}

TEST_F(Navigation, CustomFromTheEditorLoadsTheWheelSceneInCustomModeAfterTheAdvert) {
    startWith("house");
    tapAt(10, "ButtonEdit");
    run("frames 1\n");
    ASSERT_EQ(engine->currentScene(), 1);
    runUntilClock(100);
    ASSERT_NE(state().registered.scenesController, nullptr);
    // Called directly rather than by a tap, so no frame passes and the showing is stamped with
    // exactly 100, which the last check relies on.
    state().registered.scenesController->LoadCustomFromOption();
    EXPECT_EQ(state().WheelModeScenes, 1) << "set before the advert";
    EXPECT_TRUE(advertShown());
    run("frames 3\n");
    EXPECT_EQ(engine->currentScene(), 1);
    run("tap InterstitialClose\nframes 2\n");
    EXPECT_EQ(engine->currentScene(), 0);
    EXPECT_EQ(state().WheelModeScenes, 1);
    EXPECT_FALSE(shown("SpinButtonDefault"));
    EXPECT_FALSE(shown("WheelControllerDefault"));
    // the one AdsManager of the process, with its timer and a fresh advert on the way
    int managers = 0;
    // Each comparison adds 0 or 1. A second manager left at the root by the scene change would
    // make the count 2.
    for (rz::SceneObject* o : engine->root().children()) managers += o->name() == "AdsManager";
    EXPECT_EQ(managers, 1);
    EXPECT_DOUBLE_EQ(state().registered.adsManager->lastTimeShowInterstitial, 100.0);
}

TEST_F(Navigation, AnUnknownActionIsStoredAndDoesNothing) {
    startWith("house");
    runUntilClock(20);
    // At 20 seconds no advert is due, so nothing delays the action; the two frames then give a
    // wrongly requested move or scene load time to appear.
    state().registered.adsManager->ShowInterstitial(7);
    EXPECT_EQ(state().registered.adsManager->actionAfterCloseInterstitialAds, 7);
    run("frames 2\n");
    EXPECT_EQ(state().WheelModeScenes, 0);
    EXPECT_EQ(engine->currentScene(), 0);
    EXPECT_FALSE(engine->sceneLoadPending());
}

TEST_F(Navigation, DefaultModeHidesTheEmptyWheelAlertAndCustomModeLeavesIt) {
    startWith("none");
    rz::VisibleManager& vm = *state().registered.visibleManager;
    rz::SceneObject& alert = engine->createObject("testAlert");
    vm.alertPopup = &alert;
    vm.ShowCustomMode();
    EXPECT_TRUE(alert.activeSelf());
    vm.ShowDefaltMode();
    EXPECT_FALSE(alert.activeSelf());
    // The second call starts from a hidden alert. Together with the first, which started from a
    // shown one, it proves that custom mode neither hides nor shows it.
    vm.ShowCustomMode();
    EXPECT_FALSE(alert.activeSelf());
    EXPECT_FALSE(vm.CheckIfRotating());
}

}  // namespace

// A tap on a house advert opens its link from config.json, or the default link without one,
// through the URL service; the interstitial stays up until it is closed.
TEST_F(Navigation, HouseAdvertsOpenTheirLinksFromTheSettingsFile) {
    struct Case { const char* config; std::string banner, interstitial; };
    const Case cases[] = {
        {"", rz::AppConfig{}.bannerLink, rz::AppConfig{}.interstitialLink},
        {R"({"bannerLink": "https://example.org/b", "interstitialLink": "https://example.org/i"})",
         "https://example.org/b", "https://example.org/i"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config);
        // The old engine goes before the settings file is changed, so each case starts a new one
        // with its own links.
        engine.reset();
        rz::Files files(dir.path());
        // Removing a file that does not exist is not an error, so the first case passes here too
        // and runs on the default links.
        std::filesystem::remove(files.path(rz::AppConfig::FileName));
        const std::string text = c.config;
        if (!text.empty()) {
            const std::vector<unsigned char> bytes(text.begin(), text.end());
            ASSERT_TRUE(files.writeAtomic(rz::AppConfig::FileName, bytes).ok);
        }
        startWith("house");
        run("seconds 2\n");
        ASSERT_TRUE(shown("HouseBanner"));
        run("tap BannerAdAction\n");
        run("tap BannerAd\n");
        // The banner's button and the banner itself open the same link, so two taps leave two
        // equal entries.
        EXPECT_EQ(engine->services().openedURLs(), (std::vector<std::string>{c.banner, c.banner}));
        tapAt(95, "CustomButtonScenes");
        ASSERT_TRUE(advertShown());
        run("tap InterstitialInstall\n");
        ASSERT_EQ(engine->services().openedURLs().size(), 3u);
        EXPECT_EQ(engine->services().openedURLs().back(), c.interstitial);
        run("frames 2\n");
        EXPECT_TRUE(advertShown()) << "the advert stays until it is closed";
        EXPECT_EQ(state().WheelModeScenes, 0);
        run("tap InterstitialClose\nframes 1\n");
        EXPECT_EQ(state().WheelModeScenes, 1);
    }
}

// The house banner's picture keeps its proportions on every screen shape (a landscape strip is
// far wider for its height), and its title starts after it.
TEST_F(Navigation, TheBannerPictureStaysSquareBesideItsTitle) {
    // The first element names its type, which lets the other sizes be written as bare braces.
    for (auto [w, h] : {std::pair{540, 960}, {1200, 700}, {480, 1400}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        rz::EngineOptions o = options();
        o.ads = "house";
        o.width = w;
        o.height = h;
        start(o);
        run("seconds 2\n");
        ASSERT_TRUE(shown("BannerAdArt"));
        const rz::Vec2 art = find("BannerAdArt")->get<rz::UIRect>()->size();
        const rz::Vec2 strip = find("BannerAd")->get<rz::UIRect>()->size();
        EXPECT_NEAR(art.x, art.y, 0.5f);
        // The picture fills the strip's height; with the check above, its width therefore follows
        // the strip's height and not its width.
        EXPECT_NEAR(art.y, strip.y, 0.5f);
        EXPECT_GE(find("BannerAdTitle")->get<rz::UIRect>()->offsetMin().x, art.x);
    }
}
