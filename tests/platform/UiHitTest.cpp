// Taps reach the topmost shown control under the pointer, in the order things are drawn.
#include <gtest/gtest.h>

#include "platform/ui/AnimationFlags.h"
#include "UiScene.h"

using namespace rz;
using rztest::UiScene;
using rztest::rectAt;

namespace {

TEST(UiHitTest, LaterSiblingOnTopTakesTheTapAndDrawsOverTheEarlier) {
    UiScene s;
    int under = 0, over = 0;
    s.button("Under", nullptr, {0, 0}, {400, 200}, &under, {200, 0, 0});
    s.button("Over", nullptr, {100, 0}, {400, 200}, &over, {0, 0, 200});
    s.engine->runFrame();
    s.tapAt(UiScene::px(150, 0));   // where both overlap
    s.tapAt(UiScene::px(-150, 0));  // only the lower one
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 1);
    Vec2 p = UiScene::px(150, 0);
    EXPECT_TRUE(rztest::near(s.pixel(static_cast<int>(p.x), static_cast<int>(p.y)), {0, 0, 200}));
}

TEST(UiHitTest, HigherCanvasSortOrderWinsOverLaterHierarchy) {
    UiScene s;
    SceneObject& top = s.engine->createObject("TopCanvas");
    top.add<Canvas>(Canvas::ScaleRule::Expand, 5);
    top.moveToFirst();  // earlier in the hierarchy, but drawn later by its sort order
    int low = 0, high = 0;
    s.button("Low", s.canvas, {0, 0}, {300, 300}, &low, {200, 0, 0});
    s.button("High", &top, {0, 0}, {300, 300}, &high, {0, 200, 0});
    s.engine->runFrame();
    s.tapAt(UiScene::px(0, 0));
    EXPECT_EQ(high, 1);
    EXPECT_EQ(low, 0);
    EXPECT_TRUE(rztest::near(s.pixel(270, 480), {0, 200, 0}));
}

struct CoverCase {
    const char* name;
    int expectUnder, expectCover;
};

// What a control lying over another does with a tap, by its state.
TEST(UiHitTest, HiddenDisabledAndBlockingCovers) {
    const CoverCase cases[] = {
        {"hidden", 1, 0},          // hidden: the tap falls through to the control below
        {"disabled", 0, 0},        // disabled: takes nothing, and still covers what is under it
        {"veil", 0, 0},            // an image that blocks taps
        {"see-through", 1, 0},     // an image that does not
        {"closed-panel", 1, 0},    // a panel whose open animation is closed is not there
        {"open-panel", 0, 1},
    };
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        UiScene s;
        int under = 0, cover = 0;
        s.button("Under", nullptr, {0, 0}, {300, 300}, &under);
        std::string kind = c.name;
        if (kind == "hidden" || kind == "disabled") {
            ButtonControl& b = s.button("Cover", nullptr, {0, 0}, {300, 300}, &cover);
            if (kind == "hidden") b.object().setActive(false);
            if (kind == "disabled") b.setEnabled(false);
        } else if (kind == "veil" || kind == "see-through") {
            SceneObject& v = s.rect("Veil", nullptr, rectAt({0, 0}, {600, 600}));
            v.add<UIImage>().setBlocksTaps(kind == "veil");
        } else {
            SceneObject& panel = s.rect("Panel", nullptr, rectAt({0, 0}, {600, 600}));
            AnimationFlags& f = panel.add<AnimationFlags>("Open");
            s.button("Cover", &panel, {0, 0}, {300, 300}, &cover);
            f.setBool("Open", kind == "open-panel");
            s.engine->runSeconds(0.5);
        }
        s.engine->runFrame();
        s.tapAt(UiScene::px(0, 0));
        EXPECT_EQ(under, c.expectUnder);
        EXPECT_EQ(cover, c.expectCover);
    }
}

TEST(UiHitTest, PressReleaseAndClickOrderAndReleaseOutsideDoesNotClick) {
    UiScene s;
    std::string log;
    ButtonControl& b = s.button("B", nullptr, {0, 0}, {200, 200}, nullptr);
    b.addPressHandler([&] { log += "press "; });
    b.addReleaseHandler([&] { log += "release "; });
    b.addClickHandler([&] { log += "click "; });
    s.engine->runFrame();
    s.tapAt(UiScene::px(0, 0));
    EXPECT_EQ(log, "press release click ");
    log.clear();
    s.pointer(PointerEvent::Kind::Down, UiScene::px(0, 0));
    s.engine->runFrame();
    EXPECT_TRUE(b.pressed());
    s.pointer(PointerEvent::Kind::Move, UiScene::px(400, 0));
    s.pointer(PointerEvent::Kind::Up, UiScene::px(400, 0));
    s.engine->runFrame();
    EXPECT_EQ(log, "press release ");
    EXPECT_FALSE(b.pressed());
}

TEST(UiHitTest, PressedButtonDarkens) {
    UiScene s;
    s.button("B", nullptr, {0, 0}, {300, 300}, nullptr, {200, 200, 200});
    s.engine->runFrame();
    Color idle = s.pixel(270, 480);
    s.pointer(PointerEvent::Kind::Down, UiScene::px(0, 0));
    s.engine->runFrame();
    Color held = s.pixel(270, 480);
    EXPECT_LT(held.r + 10, idle.r);
}

}  // namespace
