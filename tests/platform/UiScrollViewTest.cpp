// A scroll view lists its content's children in order, clips them, scrolls by drag, wheel and
// inertia, and returns to its start when reset.
#include <gtest/gtest.h>

#include "platform/backend/Renderer.h"
#include "platform/ui/ScrollView.h"
#include "UiScene.h"

using namespace rz;
using rztest::UiScene;
using rztest::rectAt;

namespace {

// A 400 x 600 viewport at the canvas centre with 20 rows 100 high (spacing 0): 2000 of content.
struct ListScene : UiScene {
    ScrollView* view = nullptr;
    SceneObject* content = nullptr;
    int clicks[20] = {};
    ListScene() {
        SceneObject& v = rect("List", nullptr, rectAt({0, 0}, {400, 600}));
        view = &v.add<ScrollView>(ScrollViewDef{0, 0, 100, 0.1f});
        content = &engine->createObject("Content", &v);
        view->setContent(content);
        for (int i = 0; i < 20; ++i)
            button("Row" + std::to_string(i), content, {0, 0}, {0, 100}, &clicks[i],
                   i % 2 ? Color{0, 0, 220} : Color{220, 0, 0});
        engine->runFrame();
    }
    // Press, move in steps (one frame each), then release unless told not to.
    void drag(Vec2 from, Vec2 to, int steps, bool release = true) {
        pointer(PointerEvent::Kind::Down, from);
        engine->runFrame();
        for (int i = 1; i <= steps; ++i) {
            pointer(PointerEvent::Kind::Move, from + (to - from) * (static_cast<float>(i) / steps));
            engine->runFrame();
        }
        if (!release) return;
        pointer(PointerEvent::Kind::Up, to);
        engine->runFrame();
    }
};

TEST(UiScrollView, ListsChildrenInOrderAndClipsToItsRectangle) {
    ListScene s;
    EXPECT_FLOAT_EQ(s.view->contentHeight(), 2000);
    EXPECT_FLOAT_EQ(s.view->maxScroll(), 1400);
    // Row 0 at the top edge (canvas y 300 down to 200), row 1 under it.
    EXPECT_TRUE(rztest::near(s.pixel(270, 480 - 125), {220, 0, 0}));
    EXPECT_TRUE(rztest::near(s.pixel(270, 480 - 75), {0, 0, 220}));
    // Row 6 would be at canvas y -300..-400: below the viewport, neither drawn nor tappable.
    EXPECT_TRUE(rztest::near(s.pixel(270, 480 + 175), {17, 23, 30}));
    s.tapAt(UiScene::px(0, -350));
    EXPECT_EQ(s.clicks[6], 0);
    s.tapAt(UiScene::px(0, 250));
    EXPECT_EQ(s.clicks[0], 1);
}

TEST(UiScrollView, DragStartingOnAButtonScrollsInsteadOfClicking) {
    ListScene s;
    // 100 pixels up = 200 canvas units: two rows further on.
    s.drag(UiScene::px(0, 250), UiScene::px(0, 450), 5, false);
    EXPECT_NEAR(s.view->scrollPosition(), 200, 0.5);  // the content follows the finger
    s.pointer(PointerEvent::Kind::Up, UiScene::px(0, 450));
    s.engine->runFrame();
    EXPECT_EQ(s.clicks[0], 0);
    s.view->resetScroll();  // stop any glide for the pixel check
    s.view->setScrollPosition(200);
    s.engine->runFrame();
    EXPECT_TRUE(rztest::near(s.pixel(270, 480 - 125), {220, 0, 0}));  // row 2 now on top
    s.tapAt(UiScene::px(0, 250));
    EXPECT_EQ(s.clicks[2], 1);
    // A small wobble (under the slop) is still a click.
    s.drag(UiScene::px(0, 250), UiScene::px(2, 252), 2);
    EXPECT_EQ(s.clicks[2], 2);
}

TEST(UiScrollView, ReleasedDragGlidesSlowsAndStopsWithinRange) {
    ListScene s;
    s.drag(UiScene::px(0, -200), UiScene::px(0, 200), 4);  // fast: 400 units in 4 frames
    float atRelease = s.view->scrollPosition();
    EXPECT_GT(s.view->velocity(), 0);
    s.engine->runFrames(10);
    float later = s.view->scrollPosition();
    EXPECT_GT(later, atRelease);
    s.engine->runSeconds(5);
    EXPECT_EQ(s.view->velocity(), 0);
    EXPECT_LE(s.view->scrollPosition(), s.view->maxScroll());
}

TEST(UiScrollView, WheelScrollsAndResetAndDirectPositionGoBackToTheStart) {
    ListScene s;
    s.engine->input().queuePointer({PointerEvent::Kind::Wheel, UiScene::px(0, 0), -3});  // towards the user
    s.engine->runFrame();
    EXPECT_FLOAT_EQ(s.view->scrollPosition(), 300);
    s.engine->input().queuePointer({PointerEvent::Kind::Wheel, UiScene::px(0, 0), -100});
    s.engine->runFrame();
    EXPECT_FLOAT_EQ(s.view->scrollPosition(), 1400);  // kept in range
    s.view->resetScroll();
    EXPECT_FLOAT_EQ(s.view->scrollPosition(), 0);
    s.view->setScrollPosition(500);
    s.content->get<UIRect>()->setAnchoredPosition({0, 0});  // code setting the content's place
    s.engine->runFrame();
    EXPECT_FLOAT_EQ(s.view->scrollPosition(), 0);
    EXPECT_TRUE(rztest::near(s.pixel(270, 480 - 125), {220, 0, 0}));
}

TEST(UiScrollView, HiddenRowsTakeNoPlaceAndShorterContentClampsTheScroll) {
    ListScene s;
    s.view->setScrollPosition(1400);
    for (int i = 0; i < 14; ++i) s.content->child(static_cast<std::size_t>(i))->setActive(false);
    s.engine->runFrame();
    EXPECT_FLOAT_EQ(s.view->contentHeight(), 600);
    EXPECT_FLOAT_EQ(s.view->scrollPosition(), 0);
    s.tapAt(UiScene::px(0, 250));
    EXPECT_EQ(s.clicks[14], 1);
}

}  // namespace

namespace {

TEST(UiScrollView, RowsOutsideTheViewportAreNotDrawn) {
    ListScene s;
    // 600 of viewport over 100-high rows: rows 0..5 show (6 partly at the edge at most).
    int shown = s.display->renderer().stats().uiDrawables;
    EXPECT_GE(shown, 6);
    EXPECT_LE(shown, 8);  // the list's own image, if any, plus the visible rows
    s.view->setScrollPosition(1400);
    s.engine->runFrame();
    EXPECT_TRUE(rztest::near(s.pixel(270, 480 + 125), {0, 0, 220}));  // row 19 at the bottom
    EXPECT_LE(s.display->renderer().stats().uiDrawables, 8);
}

}  // namespace

namespace {

TEST(UiScrollView, RowsArePlacedAgainOnlyWhenTheContentChanges) {
    ListScene s;
    unsigned long long passes = s.view->layoutPasses();
    EXPECT_GE(passes, 1u);
    s.engine->runFrames(5);
    EXPECT_EQ(s.view->layoutPasses(), passes);
    // Scrolling moves the content, not the rows: no new pass, rows still where they belong.
    s.drag(UiScene::px(0, -200), UiScene::px(0, 100), 5);
    s.view->setScrollPosition(1400);
    s.engine->runFrames(3);
    EXPECT_EQ(s.view->layoutPasses(), passes);
    EXPECT_TRUE(rztest::near(s.pixel(270, 480 + 125), {0, 0, 220}));  // row 19 at the bottom
    // Hiding a row, adding one and resizing one each place the rows again.
    s.content->child(19)->setActive(false);
    s.engine->runFrame();
    EXPECT_GT(s.view->layoutPasses(), passes);
    EXPECT_FLOAT_EQ(s.view->contentHeight(), 1900);
    passes = s.view->layoutPasses();
    s.button("Row20", s.content, {0, 0}, {0, 100}, nullptr, {0, 200, 0});
    s.engine->runFrame();
    EXPECT_GT(s.view->layoutPasses(), passes);
    EXPECT_FLOAT_EQ(s.view->contentHeight(), 2000);
    passes = s.view->layoutPasses();
    s.content->child(0)->get<UIRect>()->setSizeDelta({0, 150});
    s.engine->runFrame();
    EXPECT_GT(s.view->layoutPasses(), passes);
    EXPECT_FLOAT_EQ(s.view->contentHeight(), 2050);
    passes = s.view->layoutPasses();
    s.engine->runFrames(3);
    EXPECT_EQ(s.view->layoutPasses(), passes);
    s.view->setScrollPosition(1450);
    s.engine->runFrame();
    EXPECT_TRUE(rztest::near(s.pixel(270, 480 + 125), {0, 200, 0}));  // the added row last
}

}  // namespace
