// The main camera's and the canvas's conversions follow the screen size, and UI rectangles
// measure and move as their anchors, pivot and offsets say.
#include <gtest/gtest.h>

#include "platform/draw/Camera.h"
#include "platform/ui/internal/ScreenSpace.h"
#include "UiScene.h"

using namespace rz;
using rztest::UiScene;
using rztest::rectAt;

namespace {

struct SizeCase {
    int w, h;
    float aspect, canvasScale, canvasW, canvasH;
};

TEST(DrawSpace, CameraAndCanvasFollowTheScreenSize) {
    const SizeCase cases[] = {
        {540, 960, 0.5625f, 0.5f, 1080, 1920},
        {1080, 1080, 1.0f, 0.5625f, 1920, 1920},
        {540, 1200, 0.45f, 0.5f, 1080, 2400},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        UiScene s(c.w, c.h);
        SceneObject& camObj = s.engine->createObject("Main Camera");
        camObj.setLocalPosition({0, 1, -10});
        Camera& cam = camObj.add<Camera>(5.0f);
        ASSERT_EQ(s.engine->mainCamera(), &cam);
        EXPECT_FLOAT_EQ(cam.aspect(), c.aspect);
        // 0 at the bottom edge, 1 at the top; the camera sits at y = 1.
        EXPECT_NEAR(cam.worldToViewportPoint({0, 6, 0}).y, 1.0f, 1e-6);
        EXPECT_NEAR(cam.worldToViewportPoint({0, -4, 0}).y, 0.0f, 1e-6);
        EXPECT_NEAR(cam.worldToViewportPoint({5 * c.aspect, 1, 0}).x, 1.0f, 1e-5);
        EXPECT_NEAR(cam.worldToViewportPoint({0, 3.5f, 0}).y, 0.75f, 1e-6);
        Vec2 top = cam.worldToScreenPoint({0, 6, 0});
        EXPECT_NEAR(top.x, c.w / 2.0f, 1e-3);
        EXPECT_NEAR(top.y, 0, 1e-3);
        Vec3 back = cam.screenToWorldPoint({0, static_cast<float>(c.h)});
        EXPECT_NEAR(back.x, -5 * c.aspect, 1e-4);
        EXPECT_NEAR(back.y, -4, 1e-4);

        Canvas& canvas = *s.canvas->get<Canvas>();
        EXPECT_FLOAT_EQ(canvas.scaleFactor(), c.canvasScale);
        EXPECT_NEAR(canvas.size().x, c.canvasW, 1e-2);
        EXPECT_NEAR(canvas.size().y, c.canvasH, 1e-2);
        UIRect& canvasRect = *s.canvas->get<UIRect>();
        EXPECT_NEAR(canvasRect.height(), c.canvasH, 1e-2);
        // The canvas origin is the screen centre; its top right corner is the screen's.
        Vec2 corner = canvas.canvasToScreen({c.canvasW / 2, c.canvasH / 2});
        EXPECT_NEAR(corner.x, c.w, 1e-2);
        EXPECT_NEAR(corner.y, 0, 1e-2);
        // A rectangle anchored to the top edge stays there.
        UIRectDef d;
        d.anchorMin = {0, 1};
        d.anchorMax = {1, 1};
        d.pivot = {0.5f, 1};
        d.sizeDelta = {-100, 200};
        SceneObject& bar = s.rect("Bar", nullptr, d);
        EXPECT_NEAR(bar.get<UIRect>()->width(), c.canvasW - 100, 1e-2);
        Vec2 centre = canvas.canvasToScreen({0, c.canvasH / 2 - 100});
        UiFrame f;
        ASSERT_TRUE(ScreenSpace::frameOf(bar, f));
        Vec2 got = ScreenSpace::toPixels(f).apply(f.rect.center());
        EXPECT_NEAR(got.x, centre.x, 1e-2);
        EXPECT_NEAR(got.y, 100 * c.canvasScale, 1e-2);
    }
}

TEST(DrawSpace, HeadlessResizeChangesAspectAndCanvas) {
    UiScene s;
    Camera& cam = s.engine->createObject("Cam").add<Camera>();
    EXPECT_FLOAT_EQ(cam.aspect(), 0.5625f);
    s.display->resize(960, 960);
    EXPECT_FLOAT_EQ(cam.aspect(), 1.0f);
    EXPECT_FLOAT_EQ(s.canvas->get<UIRect>()->width(), 1920);
    s.engine->runFrame();  // draws at the new size
    EXPECT_EQ(s.display->width(), 960);
}

TEST(DrawSpace, LowerOffsetMovesOnlyTheLowerEdge) {
    UiScene s;
    UIRectDef d;  // a left column stretched over the full height
    d.anchorMin = {0, 0};
    d.anchorMax = {0.5f, 1};
    d.pivot = {0.5f, 0.5f};
    d.anchoredPosition = {10, 0};
    d.sizeDelta = {-20, 0};
    UIRect& r = *s.rect("Left", nullptr, d).get<UIRect>();
    EXPECT_FLOAT_EQ(r.lowerOffset(), 0);
    EXPECT_FLOAT_EQ(r.height(), 1920);
    Vec2 leftBefore = r.offsetMin(), topBefore = r.offsetMax();
    r.setLowerOffset(176);
    EXPECT_FLOAT_EQ(r.lowerOffset(), 176);
    EXPECT_FLOAT_EQ(r.offsetMin().x, leftBefore.x);
    EXPECT_FLOAT_EQ(r.offsetMax().x, topBefore.x);
    EXPECT_FLOAT_EQ(r.offsetMax().y, topBefore.y);
    EXPECT_FLOAT_EQ(r.height(), 1920 - 176);
    EXPECT_FLOAT_EQ(r.width(), 520);
    r.setWidth(300);  // keeps the pivot's place
    EXPECT_FLOAT_EQ(r.width(), 300);
    EXPECT_FLOAT_EQ(r.anchoredPosition().x, 10);
}

}  // namespace
