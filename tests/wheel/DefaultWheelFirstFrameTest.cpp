// The app's first frame: the default wheel is drawn at once, with its disc, names, pegs,
// pointer and buttons, while its crests are still being painted on other threads; they
// arrive in the frames after, and the wheel then is the same picture as one whose crests
// were all waited for. A tap on Spin before they arrive spins the wheel.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "platform/backend/App.h"
#include "platform/backend/HeadlessDisplay.h"
#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/CachedGroup.h"
#include "platform/draw/Camera.h"
#include "platform/backend/Renderer.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/input/PointerTarget.h"
#include "scenes/WheelScene.h"
#include "shell/AdsManager.h"
#include "state/GameState.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

// Made after the scene, so its first-frame step comes after the wheel picture is spawned:
// makes every cached group wait for its pictures, as a wheel painted whole would.
class WaitForPictures : public rz::Behaviour {
public:
    void onFirstFrame() override {
        std::vector<rz::SceneObject*> open{&engine().root()};
        while (!open.empty()) {
            rz::SceneObject* o = open.back();
            open.pop_back();
            if (auto* g = o->get<rz::CachedGroup>()) g->setPicturesLate(false);
            for (rz::SceneObject* c : o->children()) open.push_back(c);
        }
    }
};

struct Frame {
    int width = 0, height = 0;
    std::vector<rz::Color> px;
};

class DefaultWheelFirstFrame : public ::testing::Test {
protected:
    std::unique_ptr<rz::Engine> start(bool waitForPictures) {
        auto e = std::make_unique<rz::Engine>(rztest::testOptions(dir));
        rz::App::attachDisplay(*e);
        e->registerScene(0, buildWheelScene);
        rz::GameState::of(*e).WheelModeScenes = 0;
        e->loadSceneNow(0);
        if (waitForPictures) e->createObject("WaitForPictures").add<WaitForPictures>();
        e->runFrame();
        return e;
    }
    static rz::HeadlessDisplay& display(rz::Engine& e) { return dynamic_cast<rz::HeadlessDisplay&>(*e.display()); }
    static Frame frame(rz::Engine& e) {
        Frame f{e.screenWidth(), e.screenHeight(), {}};
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < f.width; ++x) f.px.push_back(display(e).pixel(x, y));
        return f;
    }
    // Frames until no picture is being painted any more (they come from other threads), then
    // a few more, so the last arrivals are drawn and the still wheel gets its smooth copy.
    static void settle(rz::Engine& e) {
        for (int i = 0; i < 5000 && display(e).renderer().textures().paintingLater() > 0; ++i) {
            e.runFrame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_EQ(display(e).renderer().textures().paintingLater(), 0u);
        e.runFrames(5);
    }
    static bool same(rz::Color a, rz::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

    rztest::TempDir dir;
};

TEST_F(DefaultWheelFirstFrame, TheWheelIsDrawnAtOnceAndItsCrestsArriveAfter) {
    auto whole = start(true);
    const Frame wholeFirst = frame(*whole);
    settle(*whole);
    const Frame wholeLast = frame(*whole);
    // where the crests go on the screen, and how far from its centre a crest reaches
    std::vector<rz::Vec2> crests;
    for (int r = 1; r <= 21; ++r) {
        rz::SceneObject* logo = whole->findAnyByName("SectorLogo" + std::to_string(r));
        ASSERT_NE(logo, nullptr);
        crests.push_back(whole->mainCamera()->worldToScreenPoint(logo->worldPosition()));
    }
    const rz::Vec2 a = whole->mainCamera()->worldToScreenPoint({0, 0, 0});
    const rz::Vec2 b = whole->mainCamera()->worldToScreenPoint({0.3f, 0, 0});
    const float reach = std::hypot(b.x - a.x, b.y - a.y);
    whole.reset();

    auto app = start(false);
    const Frame first = frame(*app);
    ASSERT_EQ(first.px.size(), wholeFirst.px.size());
    // The first frame is the whole wheel's first frame but for the crests.
    int missing = 0;
    for (int y = 0; y < first.height; ++y) {
        for (int x = 0; x < first.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * first.width + x;
            if (same(first.px[i], wholeFirst.px[i])) continue;
            ++missing;
            bool nearCrest = false;
            for (const rz::Vec2& c : crests) nearCrest = nearCrest || std::hypot(x - c.x, y - c.y) <= reach;
            ASSERT_TRUE(nearCrest) << "pixel " << x << "," << y << " differs away from the crests";
        }
    }
    EXPECT_GT(missing, 0) << "the first frame waited for the crests";
    // Once they have arrived, the picture is the whole wheel's.
    settle(*app);
    const Frame last = frame(*app);
    int differ = 0;
    for (std::size_t i = 0; i < last.px.size(); ++i) differ += same(last.px[i], wholeLast.px[i]) ? 0 : 1;
    EXPECT_EQ(differ, 0);
    // At rest after that, nothing is drawn.
    const std::uint64_t drawn = display(*app).renderer().framesDrawn();
    app->runFrames(3);
    EXPECT_EQ(display(*app).renderer().framesDrawn(), drawn);
}

TEST_F(DefaultWheelFirstFrame, ATapOnSpinBeforeTheCrestsArriveSpinsTheWheel) {
    auto app = start(false);
    ASSERT_GT(display(*app).renderer().textures().paintingLater() +
                  static_cast<std::size_t>(display(*app).renderer().textures().standIns()),
              0u);
    rz::SceneObject* spin = app->findByName("SpinButtonDefault");
    ASSERT_NE(spin, nullptr);
    const rz::Vec2 at = spin->getInChildren<rz::PointerTarget>()->screenCenter();
    app->input().queuePointer({rz::PointerEvent::Kind::Down, at, 0});
    app->input().queuePointer({rz::PointerEvent::Kind::Up, at, 0});
    app->runFrames(30);
    EXPECT_GT(std::fabs(app->findByName("WheelControllerDefault")->get<rz::RigidBody2D>()->angularVelocity()), 1.0f);
}

}  // namespace
