// The editor screen around the banner, through the scene: the two halves, the lists' lower
// edges and the back button, with no banner and with a house banner that comes and goes.
#include <gtest/gtest.h>

#include "editor/EditorFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIRect.h"
#include "state/GameState.h"

namespace {

using rztest::EditorFixture;

class EditorScreenLayoutTest : public EditorFixture {
protected:
    float lowerOffset(const char* view) { return find(view).get<rz::UIRect>()->lowerOffset(); }
    rz::Vec3 backPosition() { return find("backButton").localPosition(); }
    void startWithBanner() {
        start([](rz::Engine& e) { e.createObject("AdsManager").add<rz::AdsManager>(); });
    }
};

TEST_F(EditorScreenLayoutTest, WithoutBanner) {
    start();
    run("frames 1");
    EXPECT_EQ(lowerOffset("ScrollViewLeft"), 0.0f);
    EXPECT_EQ(lowerOffset("ScrollViewRight"), 0.0f);
    EXPECT_EQ(find("LeftPanel").localScale().x, 1.0f);  // exactly half the screen already
    EXPECT_EQ(find("RightPanel").localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(find("LeftPanel").get<rz::UIRect>()->width(), 270.0f);
    run("tap \"League Ligue 1\"");
    run("frames 1");
    EXPECT_EQ(lowerOffset("ScrollViewLeft"), 76.0f);
    EXPECT_EQ(backPosition(), (rz::Vec3{0, 0, 0}));
    run("tap backButton");
    run("frames 1");
    EXPECT_EQ(lowerOffset("ScrollViewLeft"), 0.0f);
}

// A 150-pixel banner on a screen 1920 pixels high with a canvas 1280 units high is 100
// canvas units: the left list sits 176 above the bottom with the back button, 100 without.
TEST_F(EditorScreenLayoutTest, BannerOfTheExample) {
    options.width = 1000;  // the house banner is 15 % of the width: 150 pixels
    options.height = 1920;
    options.ads = "house";
    startWithBanner();
    auto* canvas = find("Canvas").get<rz::Canvas>();
    canvas->setScaleRule(rz::Canvas::ScaleRule::Expand);
    canvas->setReferenceSize({1000.0f / 1.5f, 1280.0f});
    ASSERT_FLOAT_EQ(find("Canvas").get<rz::UIRect>()->height(), 1280.0f);
    ASSERT_TRUE(engine->runUntil([this] { return state().bannerLoadStatus; }, 5));
    ASSERT_EQ(state().registered.adsManager->GetBannerHeight(), 150.0f);
    run("frames 1");
    EXPECT_EQ(lowerOffset("ScrollViewLeft"), 100.0f);
    EXPECT_EQ(lowerOffset("ScrollViewRight"), 100.0f);

    run("tap \"League Ligue 1\"");
    EXPECT_EQ(lowerOffset("ScrollViewLeft"), 176.0f);
    run("frames 1");
    EXPECT_EQ(lowerOffset("ScrollViewLeft"), 176.0f);
    EXPECT_EQ(backPosition(), (rz::Vec3{0, 100, 0}));

    // Once placed, the back button alone does not move the list.
    find("backButton").setActive(false);
    run("frames 1");
    EXPECT_EQ(lowerOffset("ScrollViewLeft"), 176.0f);
    find("backButton").setActive(true);
    run("tap backButton");
    EXPECT_EQ(lowerOffset("ScrollViewLeft"), 100.0f);

    // The banner goes away and comes back.
    run("tap \"League Ligue 1\"");
    state().registered.adsManager->HandleBannerFailedToLoad(nullptr, {});
    run("frames 1");
    EXPECT_EQ(lowerOffset("ScrollViewRight"), 0.0f);
    EXPECT_EQ(lowerOffset("ScrollViewLeft"), 76.0f);
    EXPECT_EQ(backPosition(), (rz::Vec3{0, 0, 0}));
    state().registered.adsManager->HandleBannerLoaded(nullptr, {});
    run("frames 1");
    EXPECT_EQ(lowerOffset("ScrollViewRight"), 100.0f);
    EXPECT_EQ(lowerOffset("ScrollViewLeft"), 176.0f);
    EXPECT_EQ(backPosition(), (rz::Vec3{0, 100, 0}));
}

}  // namespace
