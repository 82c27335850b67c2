// Time to draw one headless 540 x 960 frame of a wheel: 436 rotated text meshes, 436 rotated
// sprites and a 150-triangle mesh with one sub-mesh per slice, turning a little every frame.
// Drawn part by part (every label and logo copied rotated each frame) and as a cached group
// (drawn once into a texture, then one rotated copy per frame, or a plain copy at rest); the
// same with rotated quads drawn as textured triangles instead of rotated copies; and the parts
// on their own.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/backend/App.h"
#include "platform/draw/CachedGroup.h"
#include "platform/draw/Camera.h"
#include "platform/core/Engine.h"
#include "platform/backend/HeadlessDisplay.h"
#include "platform/draw/MeshDisplay.h"
#include "platform/draw/MeshHolder.h"
#include "platform/backend/Renderer.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/ShapePainter.h"
#include "platform/draw/SpriteDisplay.h"
#include "platform/draw/TextMesh.h"

using namespace rz;

namespace {

// Each case builds a whole wheel scene in its own engine, then times nothing but the frames drawn
// from it. A case picks the parts by bit mask and passes through one shared runner, which builds
// the scene, optionally switches how rotated quads are drawn, and steps one frame per iteration.
// Because the cases differ only in these arguments, their times can be compared with one another.
// The scene's data directory is named after the process, so only one scene may be alive at a time.
constexpr int Teams = 436;
constexpr float Radius = 2.5f;

// Bit flags, tested with & while the scene is built: All is 1 + 2 + 4 = 7, and 0 builds a wheel
// with none of the three.
enum Parts { Texts = 1, Sprites = 2, Mesh = 4, All = 7 };

// Owns the engine and its data directory; wheel is a plain pointer to an object the engine made,
// so it is valid only as long as the engine.
struct WheelFrame {
    std::filesystem::path dir;
    std::unique_ptr<Engine> engine;
    SceneObject* wheel = nullptr;

    WheelFrame(int parts, bool cached) {
        dir = std::filesystem::temp_directory_path() / ("razuvad-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        EngineOptions o;
        o.headless = true;
        o.dataDir = dir.string();
        o.seed = 1;
        o.quietLog = true;
        engine = std::make_unique<Engine>(o);
        App::attachDisplay(*engine);
        engine->createObject("Main Camera").add<Camera>();
        wheel = &engine->createObject("Wheel");
        wheel->setLocalPosition({0, -1.67f, 0});
        if (cached) wheel->add<CachedGroup>();
        if (parts & Mesh) {
            MeshHolder& mesh = wheel->add<MeshHolder>();
            std::vector<Vec3> v;
            // Integer division gives 150 / 21 = 7 triangles per slice.
            const int slices = 21, per = 150 / slices;
            mesh.setSubMeshCount(slices);
            std::vector<std::vector<int>> tris(slices);
            for (int t = 0; t < 150; ++t) {
                float a0 = 2 * std::numbers::pi_v<float> * t / 150, a1 = 2 * std::numbers::pi_v<float> * (t + 1) / 150;
                // Index of this triangle's first vertex. Triangles share no vertices, so triangle
                // 1 uses 3, 4 and 5, and the mesh ends with 450 vertices.
                int b = static_cast<int>(v.size());
                v.insert(v.end(), {{0, 0, 0}, {Radius * std::cos(a0), Radius * std::sin(a0), 0},
                                   {Radius * std::cos(a1), Radius * std::sin(a1), 0}});
                // The 7 per slice cover only 147 triangles, so the last three (147 / 7 = 21) are
                // clamped into slice 20, which ends up with 10.
                tris[static_cast<std::size_t>(std::min(t / per, slices - 1))].insert(
                    tris[static_cast<std::size_t>(std::min(t / per, slices - 1))].end(), {b, b + 1, b + 2});
            }
            mesh.setVertices(v);
            for (int s = 0; s < slices; ++s) mesh.setTriangles(tris[static_cast<std::size_t>(s)], s);
            std::vector<Color> colors;
            // One colour per sub-mesh, alternating by slice number.
            for (int s = 0; s < slices; ++s) colors.push_back(s % 2 ? Color{60, 80, 101} : Color{39, 52, 66});
            wheel->add<MeshDisplay>(colors);
        }
        for (int i = 0; i < Teams; ++i) {
            // Half a step in, so each slot sits mid-sector: with 436 teams the first is at about
            // 0.41 degrees and the next at about 1.24.
            float deg = 360.0f * (i + 0.5f) / Teams;
            // Slots are made whatever the parts, so even the empty case has 436 child objects
            // under the wheel.
            SceneObject& slot = engine->createObject("Slot" + std::to_string(i), wheel);
            slot.setLocalRotation({0, 0, deg});
            if (parts & Texts) {
                SceneObject& name = engine->createObject("Name", &slot);
                name.setLocalPosition({0.45f, 0, 0});
                TextMeshDef d;
                d.text = "Team number " + std::to_string(i + 1);
                d.size = 0.06f;
                d.anchor = {HAlign::Left, VAlign::Middle};
                d.drawOrder = 1;
                name.add<TextMesh>(d);
            }
            if (parts & Sprites) {
                SceneObject& logo = engine->createObject("Logo", &slot);
                logo.setLocalPosition({2.3f, 0, 0});
                SpriteDisplayDef d;
                d.sprite = Sprite(ShapePainter::DiscKey);
                d.size = {0.05f, 0.05f};
                d.drawOrder = 2;
                logo.add<SpriteDisplay>(d);
            }
        }
        engine->runFrames(3);  // textures made, groups drawn once
    }
    ~WheelFrame() {
        // The engine goes before the directory it was given is deleted; the error code keeps a
        // failed removal from throwing out of the destructor.
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    void frame(bool turn) {
        if (turn) {
            Vec3 r = wheel->localRotation();
            // Wrapped below 360 so that the angle does not grow with the iteration count: 359
            // becomes 0.7.
            wheel->setLocalRotation({0, 0, std::fmod(r.z + 1.7f, 360.0f)});
        }
        engine->runFrame();
    }
};

// Google Benchmark may call this several times while settling the iteration count, and each call
// builds a new scene. Building and tearing down fall outside the timed loop.
void run(benchmark::State& state, int parts, bool cached, bool triangles = false, bool turn = true) {
    WheelFrame f(parts, cached);
    // Set after the constructor's three warm-up frames, which are therefore drawn in the context's
    // initial mode.
    if (triangles)
        dynamic_cast<HeadlessDisplay*>(f.engine->display())->renderer().context().setRotatedQuads(
            DrawContext::RotatedQuads::Triangles);
    for (auto _ : state) f.frame(turn);
    Renderer& r = dynamic_cast<HeadlessDisplay*>(f.engine->display())->renderer();
    // Read once after the loop and reported as they stand, not divided by the iterations.
    state.counters["drawables"] = r.stats().worldDrawables;
    state.counters["groupsRedrawn"] = r.stats().groupsRedrawn;
}

void BM_WheelPartByPart(benchmark::State& s) { run(s, All, false); }
void BM_WheelCachedGroup(benchmark::State& s) { run(s, All, true); }
void BM_WheelCachedGroupAtRest(benchmark::State& s) { run(s, All, true, false, false); }
void BM_WheelPartByPartTriangles(benchmark::State& s) { run(s, All, false, true); }
void BM_WheelCachedGroupTriangles(benchmark::State& s) { run(s, All, true, true); }
void BM_OnlyTexts(benchmark::State& s) { run(s, Texts, false); }
void BM_OnlySprites(benchmark::State& s) { run(s, Sprites, false); }
void BM_OnlyMesh(benchmark::State& s) { run(s, Mesh, false); }
// The baseline for the other cases: the engine's frame with the turning wheel and its bare slots.
void BM_EmptyFrame(benchmark::State& s) { run(s, 0, false); }

}  // namespace

BENCHMARK(BM_WheelPartByPart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WheelCachedGroup)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WheelCachedGroupAtRest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WheelPartByPartTriangles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WheelCachedGroupTriangles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OnlyTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OnlySprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OnlyMesh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
