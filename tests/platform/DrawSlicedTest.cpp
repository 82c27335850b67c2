// Nine-sliced images: composed once per sprite and pixel size into a cached picture, drawn as
// one copy while that holds, composed again when the size or the sprite changes, let go when
// unused, and looking like the nine separately drawn pieces. Where slices are not composed (a
// GPU renderer) no picture is ever made and the pieces show the same.
#include <gtest/gtest.h>

#include "platform/backend/Renderer.h"
#include "platform/draw/ShapePainter.h"
#include "platform/ui/UIImage.h"
#include "UiScene.h"
#include "platform/draw/SpriteLibrary.h"

using namespace rz;
using rztest::UiScene;
using rztest::rectAt;
using rztest::near;

namespace {

constexpr Color Bg{17, 23, 30};

UIImage& slicedPanel(SceneObject& o, Color tint) {
    UIImageDef d;
    d.sprite = Sprite(ShapePainter::RoundedKey);
    d.tint = tint;
    d.sliceBorder = ShapePainter::RoundedRadius;
    d.sliceSize = 60;
    return o.add<UIImage>(d);
}

TEST(DrawSliced, ComposedOnceAndAgainOnlyWhenItsSizeOrSpriteChanges) {
    UiScene s;
    s.engine->sprites().addPainted("test/rounded-small", [] { return ShapePainter::roundedRect(64, 64, 16); });
    SceneObject& o = s.rect("Panel", nullptr, rectAt({0, 0}, {600, 300}));
    UIImage& img = slicedPanel(o, {40, 160, 90});
    s.engine->runFrame();
    TextureCache& cache = s.display->renderer().textures();
    EXPECT_EQ(cache.slicedComposes(), 0u);  // a size seen once is drawn in pieces
    EXPECT_TRUE(near(s.pixel(270, 480), {40, 160, 90}));
    s.engine->runFrame();
    EXPECT_EQ(cache.slicedComposes(), 1u);
    EXPECT_EQ(cache.slicedCount(), 1u);
    EXPECT_TRUE(near(s.pixel(270, 480), {40, 160, 90}));
    s.engine->runFrames(300);  // longer than the cache keeps unused pictures
    EXPECT_EQ(cache.slicedComposes(), 1u);
    img.setColor({200, 30, 30});  // the tint is applied when drawn
    o.get<UIRect>()->setAnchoredPosition({40, -20});  // moved, same size
    s.engine->runFrames(2);
    EXPECT_EQ(cache.slicedComposes(), 1u);
    EXPECT_TRUE(near(s.pixel(270 + 20, 480 + 10), {200, 30, 30}));
    // Growing every frame composes nothing; the size it stops at is composed once.
    for (int i = 1; i <= 10; ++i) {
        o.get<UIRect>()->setSizeDelta({600 - 10.0f * i, 300});
        s.engine->runFrame();
    }
    EXPECT_EQ(cache.slicedComposes(), 1u);
    EXPECT_TRUE(near(s.pixel(270 + 20, 480 + 10), {200, 30, 30}));
    s.engine->runFrames(3);
    EXPECT_EQ(cache.slicedComposes(), 2u);
    img.setSprite(Sprite("test/rounded-small"));  // a smaller sprite: its border is 32 texels
    s.engine->runFrames(2);
    EXPECT_EQ(cache.slicedComposes(), 3u);
    s.engine->runFrames(3);
    EXPECT_EQ(cache.slicedComposes(), 3u);
    o.setActive(false);
    for (int i = 0; i < 300; ++i) {  // pictures age by drawn frames; unchanged frames are not drawn
        s.engine->requestRedraw();
        s.engine->runFrame();
    }
    EXPECT_EQ(cache.slicedCount(), 0u);  // unused pictures are let go
}

TEST(DrawSliced, ComposedPictureLooksLikeTheNinePiecesDrawnOneByOne) {
    // Turned by 180 degrees the same symmetric panel goes the nine-piece way; upright it is
    // the composed copy. Only resampling may tell them apart.
    UiScene composed, pieces;
    SceneObject& a = composed.rect("Panel", nullptr, rectAt({0, 0}, {700, 331}));
    slicedPanel(a, {230, 200, 60});
    SceneObject& b = pieces.rect("Panel", nullptr, rectAt({0, 0}, {700, 331}));
    slicedPanel(b, {230, 200, 60});
    b.setLocalRotation({0, 0, 180});
    composed.engine->runFrames(2);
    pieces.engine->runFrames(2);
    EXPECT_EQ(composed.display->renderer().textures().slicedComposes(), 1u);
    EXPECT_EQ(pieces.display->renderer().textures().slicedComposes(), 0u);
    int differ = 0, total = 0;
    for (int y = 380; y < 580; ++y)
        for (int x = 80; x < 460; ++x, ++total)
            if (!near(composed.pixel(x, y), pieces.pixel(x, y), 40)) ++differ;
    EXPECT_LT(differ, total / 100);
    // The corners are rounded, the edges and the middle filled.
    EXPECT_TRUE(near(composed.pixel(270 - 174, 480 - 81), Bg));
    EXPECT_TRUE(near(composed.pixel(270 - 165, 480), {230, 200, 60}));
    EXPECT_TRUE(near(composed.pixel(270, 480 - 78), {230, 200, 60}));
    EXPECT_TRUE(near(composed.pixel(270, 480), {230, 200, 60}));
}

TEST(DrawSliced, WithoutComposingNoPictureIsMadeAndThePiecesShowTheSame) {
    // Tinted opaque and half transparent, at a size held for many frames and while resizing.
    for (Color tint : {Color{230, 200, 60}, Color{40, 160, 90, 128}}) {
        UiScene composed, direct;
        direct.display->renderer().context().setComposesSlices(false);
        SceneObject& a = composed.rect("Panel", nullptr, rectAt({0, 0}, {700, 331}));
        slicedPanel(a, tint);
        SceneObject& b = direct.rect("Panel", nullptr, rectAt({0, 0}, {700, 331}));
        slicedPanel(b, tint);
        for (UiScene* s : {&composed, &direct}) s->engine->runFrames(3);
        EXPECT_EQ(composed.display->renderer().textures().slicedComposes(), 1u);
        EXPECT_EQ(direct.display->renderer().textures().slicedComposes(), 0u);
        EXPECT_EQ(direct.display->renderer().textures().slicedCount(), 0u);
        int differ = 0, total = 0;
        for (int y = 300; y < 660; ++y)
            for (int x = 0; x < 540; ++x, ++total)
                if (!near(composed.pixel(x, y), direct.pixel(x, y), 24)) ++differ;
        EXPECT_LT(differ, total / 200) << "tint alpha " << int(tint.a);
        EXPECT_TRUE(near(direct.pixel(270 - 174, 480 - 81), Bg));  // a rounded corner
        EXPECT_TRUE(near(direct.pixel(270, 480), composed.pixel(270, 480), 2));
        for (int i = 1; i <= 5; ++i) {
            b.get<UIRect>()->setSizeDelta({700 - 10.0f * i, 331});
            direct.engine->runFrames(2);
        }
        EXPECT_EQ(direct.display->renderer().textures().slicedComposes(), 0u);
    }
}

}  // namespace
