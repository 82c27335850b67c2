// What lands on the screen: meshes with sub-meshes in their colours, rotated and indented
// text meshes, fills, cached groups, and the same pixels for the same frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/draw/CachedGroup.h"
#include "platform/draw/Camera.h"
#include "platform/draw/MeshDisplay.h"
#include "platform/draw/MeshHolder.h"
#include "platform/backend/Renderer.h"
#include "platform/draw/SpriteDisplay.h"
#include "platform/draw/TextMesh.h"
#include "platform/ui/UITextLabel.h"
#include "UiScene.h"

using namespace rz;
using rztest::UiScene;
using rztest::rectAt;
using rztest::near;

namespace {

constexpr Color Bg{17, 23, 30};

// The world seen by a camera with half-height 5 at the origin: 96 pixels per unit on 540 x 960.
struct WorldScene : UiScene {
    Camera* cam;
    WorldScene() { cam = &engine->createObject("Main Camera").add<Camera>(5.0f); }
    Color at(Vec2 world) {
        Vec2 p = cam->worldToScreenPoint({world.x, world.y, 0});
        return pixel(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
    }
};

// Three squares side by side, one sub-mesh each (two triangles per square).
void threeSquares(MeshHolder& mesh) {
    std::vector<Vec3> v;
    std::vector<std::vector<int>> tris(3);
    for (int s = 0; s < 3; ++s) {
        float x = -1.5f + s;
        int b = static_cast<int>(v.size());
        v.insert(v.end(), {{x, -0.5f, 0}, {x + 1, -0.5f, 0}, {x + 1, 0.5f, 0}, {x, 0.5f, 0}});
        tris[static_cast<std::size_t>(s)] = {b, b + 1, b + 2, b, b + 2, b + 3};
    }
    mesh.setVertices(v);
    mesh.setSubMeshCount(3);
    for (int s = 0; s < 3; ++s) mesh.setTriangles(tris[static_cast<std::size_t>(s)], s);
}

TEST(DrawPixels, MeshWithThreeSubMeshesDrawsThreeColoursInItsPlacement) {
    WorldScene s;
    SceneObject& o = s.engine->createObject("Mesh");
    threeSquares(o.add<MeshHolder>());
    o.add<MeshDisplay>(std::vector<Color>{{230, 30, 30}, {30, 230, 30}, {30, 30, 230}});
    s.engine->runFrame();
    EXPECT_TRUE(near(s.at({-1, 0}), {230, 30, 30}));
    EXPECT_TRUE(near(s.at({0, 0}), {30, 230, 30}));
    EXPECT_TRUE(near(s.at({1, 0}), {30, 30, 230}));
    EXPECT_TRUE(near(s.at({0, 1}), Bg));
    // Moved up by 2 and turned a quarter: the first square is now below the centre.
    o.setLocalPosition({0, 2, 0});
    o.setLocalRotation({0, 0, 90});
    s.engine->runFrame();
    EXPECT_TRUE(near(s.at({0, 1}), {230, 30, 30}));
    EXPECT_TRUE(near(s.at({0, 3}), {30, 30, 230}));
    EXPECT_TRUE(near(s.at({1, 2}), Bg));
    // A triangle naming a vertex that does not exist is skipped, the rest still drawn.
    o.get<MeshHolder>()->setTriangles({0, 1, 99}, 1);
    s.engine->runFrame();
    EXPECT_TRUE(near(s.at({0, 2}), Bg));
    EXPECT_TRUE(near(s.at({0, 1}), {230, 30, 30}));
}

// A bar of full-block glyphs, anchored at its left middle, turned by an angle.
SceneObject& blockText(WorldScene& s, const std::string& text, float degrees) {
    SceneObject& o = s.engine->createObject("Text");
    o.setLocalRotation({0, 0, degrees});
    TextMeshDef d;
    d.text = text;
    d.size = 0.5f;
    d.color = {250, 250, 250};
    d.anchor = {HAlign::Left, VAlign::Middle};
    o.add<TextMesh>(d);
    return o;
}

TEST(DrawPixels, RotatedTextMeshLandsAlongItsAngle) {
    for (float deg : {30.0f, 135.0f, -60.0f}) {
        SCOPED_TRACE(deg);
        WorldScene s;
        blockText(s, "\u2588\u2588\u2588\u2588\u2588\u2588", deg);
        s.engine->runFrame();
        float a = deg * std::numbers::pi_v<float> / 180.0f, mirror = -a;
        for (float r : {0.6f, 1.2f, 1.8f}) {
            EXPECT_TRUE(near(s.at({r * std::cos(a), r * std::sin(a)}), {250, 250, 250}, 20)) << r;
            EXPECT_TRUE(near(s.at({r * std::cos(mirror), r * std::sin(mirror)}), Bg)) << r;
            EXPECT_TRUE(near(s.at({-r * std::cos(a), -r * std::sin(a)}), Bg)) << r;
        }
    }
}

TEST(DrawPixels, LeadingSpacesPushTextAlongItsLine) {
    WorldScene plain, indented;
    blockText(plain, "\u2588\u2588", 0);
    blockText(indented, "      \u2588\u2588", 0);
    plain.engine->runFrame();
    indented.engine->runFrame();
    EXPECT_TRUE(near(plain.at({0.3f, 0}), {250, 250, 250}, 20));
    EXPECT_TRUE(near(indented.at({0.3f, 0}), Bg));
    // Six spaces of DejaVu Sans at 0.5 units are about 0.95 units.
    EXPECT_TRUE(near(indented.at({1.3f, 0}), {250, 250, 250}, 20));
}

TEST(DrawPixels, HorizontalAndRadialFills) {
    UiScene s;
    SceneObject& bar = s.rect("Bar", nullptr, rectAt({0, 400}, {800, 100}));
    UIImageDef bd;
    bd.tint = {240, 200, 40};
    bd.fill = FillMethod::Horizontal;
    bd.fillAmount = 0.25f;
    bar.add<UIImage>(bd);
    SceneObject& dial = s.rect("Dial", nullptr, rectAt({0, -300}, {400, 400}));
    UIImageDef dd = bd;
    dd.fill = FillMethod::Radial;
    dd.fillAmount = 0.375f;  // from the top, clockwise to 135 degrees
    dial.add<UIImage>(dd);
    s.engine->runFrame();
    Vec2 left = UiScene::px(-350, 400), right = UiScene::px(-150, 400);  // bar spans -400..400
    EXPECT_TRUE(near(s.pixel(static_cast<int>(left.x), static_cast<int>(left.y)), {240, 200, 40}));
    EXPECT_TRUE(near(s.pixel(static_cast<int>(right.x), static_cast<int>(right.y)), Bg));
    auto dialAt = [&](float cx, float cy) {
        Vec2 p = UiScene::px(cx, -300 + cy);
        return s.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    EXPECT_TRUE(near(dialAt(100, 150), {240, 200, 40}));   // upper right
    EXPECT_TRUE(near(dialAt(150, -60), {240, 200, 40}));   // right, just below the middle
    EXPECT_TRUE(near(dialAt(60, -150), Bg));               // lower right, past 135 degrees
    EXPECT_TRUE(near(dialAt(-100, 150), Bg));              // upper left
    dial.get<UIImage>()->setFillAmount(1.5f);  // beyond full shows full
    s.engine->runFrame();
    EXPECT_TRUE(near(dialAt(-100, 150), {240, 200, 40}));
}

TEST(DrawPixels, SameFrameTwiceGivesTheSamePixels) {
    auto frame = [] {
        WorldScene s;
        SceneObject& o = s.engine->createObject("Mesh");
        threeSquares(o.add<MeshHolder>());
        o.add<MeshDisplay>(std::vector<Color>{{230, 30, 30}, {30, 230, 30}, {30, 30, 230}});
        o.setLocalRotation({0, 0, 17});
        blockText(s, "Kasımpaşa", 33);
        SceneObject& l = s.rect("Label", nullptr, rectAt({0, -500}, {900, 200}));
        l.add<UITextLabel>(UITextLabelDef{"Sivasspor", 80});
        s.engine->runFrames(2);
        std::vector<Color> a;
        for (int y = 0; y < 960; y += 3)
            for (int x = 0; x < 540; x += 3) a.push_back(s.pixel(x, y));
        return a;
    };
    std::vector<Color> first = frame(), second = frame();
    EXPECT_EQ(first, second);
    int lit = 0;
    for (Color c : first) lit += c == Bg ? 0 : 1;
    EXPECT_GT(lit, 500);
}

TEST(DrawPixels, CachedGroupLooksLikeItsPartsAndIsRedrawnOnlyOnChange) {
    auto build = [](WorldScene& s, bool cached) {
        SceneObject& wheel = s.engine->createObject("Wheel");
        threeSquares(wheel.add<MeshHolder>());
        wheel.add<MeshDisplay>(std::vector<Color>{{230, 30, 30}, {30, 230, 30}, {30, 30, 230}});
        if (cached) wheel.add<CachedGroup>();
        SceneObject& name = s.engine->createObject("Name", &wheel);
        name.setLocalPosition({0, 1.5f, 0});
        TextMeshDef d;
        d.text = "\u2588\u2588\u2588";
        d.size = 0.5f;
        d.drawOrder = 1;
        name.add<TextMesh>(d);
        wheel.setLocalRotation({0, 0, 40});
        return &wheel;
    };
    WorldScene direct, cached;
    build(direct, false);
    SceneObject* wheel = build(cached, true);
    direct.engine->runFrame();
    auto differing = [&] {
        int differ = 0, total = 0;
        for (int y = 200; y < 760; y += 4)
            for (int x = 20; x < 520; x += 4, ++total)
                if (!near(direct.pixel(x, y), cached.pixel(x, y), 40)) ++differ;
        return std::pair{differ, total};
    };
    // The very first frame draws the parts directly (no render target before anything is
    // shown); the next one, with nothing changed, makes the cached picture.
    cached.engine->runFrame();
    Renderer& r = cached.display->renderer();
    EXPECT_EQ(r.stats().groupsRedrawn, 0);
    EXPECT_EQ(differing().first, 0);
    cached.engine->runFrame();
    EXPECT_EQ(r.stats().groupsRedrawn, 1);
    auto [differ, total] = differing();
    EXPECT_LT(differ, total / 50);  // edges may differ by resampling, nothing else
    wheel->setLocalRotation({0, 0, 75});
    cached.engine->runFrame();
    EXPECT_EQ(r.stats().groupsRedrawn, 0);
    EXPECT_EQ(r.stats().groupsDrawn, 1);
    wheel->findDescendant("Name")->get<TextMesh>()->setText("\u2588");
    cached.engine->runFrame();
    EXPECT_EQ(r.stats().groupsRedrawn, 1);
    wheel->findDescendant("Name")->setActive(false);
    cached.engine->runFrame();
    EXPECT_EQ(r.stats().groupsRedrawn, 1);
    float a = 75 * std::numbers::pi_v<float> / 180;
    EXPECT_TRUE(near(cached.at({1.5f * -std::sin(a), 1.5f * std::cos(a)}), Bg));  // the name is gone
}

TEST(DrawPixels, TextIsRenderedOnceAndKeptWhileNothingChanges) {
    WorldScene s;
    SceneObject& l = s.rect("Label", nullptr, rectAt({0, 0}, {900, 200}));
    UITextLabel& label = l.add<UITextLabel>(UITextLabelDef{"Gaziantep", 60});
    SceneObject& t = blockText(s, "Alanyaspor", 20);
    s.engine->runFrame();
    TextureCache& cache = s.display->renderer().textures();
    std::uint64_t afterFirst = cache.textRenders();
    EXPECT_EQ(afterFirst, 2u);
    s.engine->runFrames(300);  // longer than the cache keeps unused text
    EXPECT_EQ(cache.textRenders(), afterFirst);
    label.setColor({255, 0, 0});  // colour is a tint, not a new picture
    t.setLocalRotation({0, 0, 80});
    s.engine->runFrames(3);
    EXPECT_EQ(cache.textRenders(), afterFirst);
    label.setText("Antalyaspor");
    s.engine->runFrames(3);
    EXPECT_EQ(cache.textRenders(), afterFirst + 1);
    label.setFontSize(30);
    s.engine->runFrame();
    EXPECT_EQ(cache.textRenders(), afterFirst + 2);
}

TEST(DrawPixels, LabelsShrinkOrWrapToFitTheirRectangle) {
    UiScene s;
    const std::string longName = "Wolverhampton Wanderers Football Club";
    SceneObject& a = s.rect("Shrunk", nullptr, rectAt({0, 300}, {400, 80}));
    UITextLabelDef d{longName, 60};
    d.shrinkToFit = true;
    d.minFontSize = 10;
    UITextLabel& shrunk = a.add<UITextLabel>(d);
    SceneObject& b = s.rect("Kept", nullptr, rectAt({0, 0}, {400, 80}));
    UITextLabel& kept = b.add<UITextLabel>(UITextLabelDef{"Ajax", 60, FontFace::Regular, Color::white(), HAlign::Center,
                                                          VAlign::Middle, false, true, 10});
    SceneObject& c = s.rect("Wrapped", nullptr, rectAt({0, -400}, {400, 600}));
    UITextLabelDef w{"Brighton and Hove Albion Football Club", 60};
    w.wrap = true;
    c.add<UITextLabel>(w);
    s.engine->runFrame();
    EXPECT_EQ(kept.drawnPixels(), 30);  // 60 canvas units at half scale
    EXPECT_LT(shrunk.drawnPixels(), 15);
    EXPECT_GE(shrunk.drawnPixels(), 5);
    // Wrapped text stays inside its 200-pixel-wide box and takes several lines.
    int rowsWithInk = 0, outside = 0;
    for (int y = 480 + 50; y < 480 + 350; ++y) {
        bool ink = false;
        for (int x = 0; x < 540; ++x) {
            bool lit = s.pixel(x, y).r > 100;
            if (lit && (x < 170 || x > 370)) ++outside;
            ink = ink || lit;
        }
        rowsWithInk += ink;
    }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(rowsWithInk, 60);  // three or more lines of about 30 pixels
}

}  // namespace

namespace {

TEST(DrawPixels, ATurningGroupThatPausesForAFrameIsNotSmoothedUntilItReallyStops) {
    WorldScene s;
    SceneObject& wheel = s.engine->createObject("Wheel");
    threeSquares(wheel.add<MeshHolder>());
    wheel.add<MeshDisplay>(std::vector<Color>{{230, 30, 30}, {30, 230, 30}, {30, 30, 230}});
    wheel.add<CachedGroup>();
    Renderer& r = s.display->renderer();
    int smoothed = 0;
    // 60 frames a second over 50 physics steps: every sixth frame the wheel has not moved
    for (int f = 0; f < 36; ++f) {
        if (f % 6 != 5) wheel.setLocalRotation({0, 0, static_cast<float>(f) * 7});
        s.engine->runFrame();
        smoothed += r.stats().groupsSmoothed;
    }
    EXPECT_EQ(smoothed, 0);
    for (int f = 0; f < 4; ++f) {  // at rest: one smooth copy, then it is kept
        s.engine->runFrame();
        smoothed += r.stats().groupsSmoothed;
    }
    EXPECT_EQ(smoothed, 1);
}

}  // namespace

namespace {
// A pie of n sectors, one triangle each, in sub-meshes of alternating colours.
void pie(MeshHolder& mesh, int n, float radius) {
    std::vector<Vec3> v;
    std::vector<int> tris[2];
    for (int i = 0; i < n; ++i) {
        const double a0 = 2 * std::numbers::pi * i / n, a1 = 2 * std::numbers::pi * (i + 1) / n;
        const int b = static_cast<int>(v.size());
        v.insert(v.end(), {{0, 0, 0},
                           {radius * static_cast<float>(std::cos(a0)), radius * static_cast<float>(std::sin(a0)), 0},
                           {radius * static_cast<float>(std::cos(a1)), radius * static_cast<float>(std::sin(a1)), 0}});
        tris[i % 2].insert(tris[i % 2].end(), {b, b + 1, b + 2});
    }
    mesh.setVertices(v);
    mesh.setSubMeshCount(2);
    mesh.setTriangles(tris[0], 0);
    mesh.setTriangles(tris[1], 1);
}
}  // namespace

// Hundreds of thin triangles are drawn tile by tile on the software renderer: every pixel the
// same as drawn in one go, opaque or translucent, on the screen or in a cached group's picture.
TEST(DrawPixels, ManyThinTrianglesDrawTheSamePixelsTileByTile) {
    for (bool grouped : {false, true}) {
        for (Color second : {Color{30, 30, 230}, Color{30, 230, 30, 140}}) {
            std::vector<Color> shots[2];
            for (bool tiled : {false, true}) {
                WorldScene s;
                s.display->renderer().context().setTiledTriangles(tiled);
                SceneObject& holder = s.engine->createObject("Wheel");
                holder.setLocalRotation({0, 0, 7});
                if (grouped) holder.add<CachedGroup>();
                SceneObject& o = s.engine->createObject("Pie", &holder);
                o.setLocalPosition({0.3f, -0.2f, 0});
                pie(o.add<MeshHolder>(), 437, 2.3f);
                o.add<MeshDisplay>(std::vector<Color>{{230, 30, 30}, second});
                s.engine->runFrame();
                for (int y = 0; y < 960; y += 2)
                    for (int x = 0; x < 540; ++x) shots[tiled].push_back(s.pixel(x, y));
            }
            ASSERT_EQ(shots[0].size(), shots[1].size());
            const auto painted = std::count_if(shots[1].begin(), shots[1].end(), [](Color c) { return !near(c, Bg); });
            EXPECT_GT(painted, 50000);  // the pie, about 220 pixels across
            std::size_t differ = 0;
            for (std::size_t i = 0; i < shots[0].size(); ++i) differ += !(shots[0][i] == shots[1][i]);
            EXPECT_EQ(differ, 0u) << (grouped ? "in a cached group, " : "on the screen, ") << int{second.a};
        }
    }
}
