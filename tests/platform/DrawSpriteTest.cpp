// Sprite displays show pictures from PNG and SVG files and from painters, tinted and
// flipped; an unknown sprite draws nothing and breaks nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/draw/Camera.h"
#include "platform/draw/SpriteDisplay.h"
#include "UiScene.h"
#include "platform/draw/SpriteLibrary.h"

using namespace rz;
using rztest::near;

namespace {

constexpr Color Bg{17, 23, 30};

TEST(DrawSprites, FromSvgPngAndPainterWithTintAndFlip) {
    rztest::UiScene s;
    s.engine->createObject("Main Camera").add<Camera>(5.0f);
    std::string svg = s.dir.file("half.svg");
    // Left half red, right half green.
    std::ofstream(svg) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                          "<rect x=\"0\" y=\"0\" width=\"50\" height=\"100\" fill=\"#ff0000\"/>"
                          "<rect x=\"50\" y=\"0\" width=\"50\" height=\"100\" fill=\"#00ff00\"/></svg>";
    s.engine->sprites().addFile("half-svg", svg);
    s.engine->sprites().addPainted("top-blue", [] {  // upper half blue, lower half white
        Image img(10, 10, Color::white());
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 10; ++x) img.set(x, y, {0, 0, 255});
        return img;
    });
    auto sprite = [&](const std::string& key, Vec3 at, bool flipX, bool flipY, Color tint) -> SpriteDisplay& {
        SceneObject& o = s.engine->createObject(key);
        o.setLocalPosition(at);
        SpriteDisplayDef d;
        d.sprite = Sprite(key);
        d.size = {2, 2};
        d.flipX = flipX;
        d.flipY = flipY;
        d.tint = tint;
        return o.add<SpriteDisplay>(d);
    };
    sprite("half-svg", {-1.2f, 3, 0}, false, false, Color::white());
    sprite("half-svg", {1.2f, 3, 0}, true, false, Color::white());
    sprite("top-blue", {-1.2f, 0, 0}, false, true, Color::white());
    sprite("top-blue", {1.2f, 0, 0}, false, false, {255, 0, 0});
    sprite("missing", {0, -3, 0}, false, false, Color::white());
    s.engine->runFrame();
    auto at = [&](float x, float y) {
        Vec2 p = s.engine->mainCamera()->worldToScreenPoint({x, y, 0});
        return s.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    EXPECT_TRUE(near(at(-1.7f, 3), {255, 0, 0}));
    EXPECT_TRUE(near(at(-0.7f, 3), {0, 255, 0}));
    EXPECT_TRUE(near(at(0.7f, 3), {0, 255, 0}));  // flipped: green on the left
    EXPECT_TRUE(near(at(1.7f, 3), {255, 0, 0}));
    EXPECT_TRUE(near(at(-1.2f, 0.5f), {255, 255, 255}));  // flipped upside down
    EXPECT_TRUE(near(at(-1.2f, -0.5f), {0, 0, 255}));
    EXPECT_TRUE(near(at(1.2f, 0.5f), {0, 0, 0}));  // blue tinted red is black
    EXPECT_TRUE(near(at(1.2f, -0.5f), {255, 0, 0}));
    EXPECT_TRUE(near(at(0, -3), Bg));

    // A screenshot of this frame, read back as a PNG sprite, shows the same picture.
    std::string png = s.dir.file("frame.png"), error;
    ASSERT_TRUE(s.display->saveScreenshot(png, error)) << error;
    rztest::UiScene t;
    t.engine->createObject("Main Camera").add<Camera>(5.0f);
    t.engine->sprites().addFile("frame", png);
    SceneObject& o = t.engine->createObject("Frame");
    SpriteDisplayDef d;
    d.sprite = Sprite("frame");
    d.pixelsPerUnit = 96;  // one texel per pixel at this camera
    o.add<SpriteDisplay>(d);
    t.engine->runFrame();
    for (int y = 40; y < 960; y += 97)
        for (int x = 10; x < 540; x += 89)
            EXPECT_TRUE(near(t.pixel(x, y), s.pixel(x, y), 3)) << x << "," << y;
}

}  // namespace
