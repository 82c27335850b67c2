/*
 * Tests the settings switches and the background choice, first on a single switch in a tiny
 * engine, then in the wheel scene. LoneSwitch::make builds a track and handle with a chosen frame
 * time and speed, so a slide can be followed frame by frame up to the moment its value flips and
 * is stored. SettingsScene taps the real controls, checks game state and preferences, and starts
 * again on the same data directory to see what lasted. The last test draws to a headless display
 * and reads pixels back. Pointers and references to scene objects belong to the current engine and
 * must be looked up anew after each start().
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend/App.h"
#include "platform/backend/HeadlessDisplay.h"
#include "platform/draw/SpriteDisplay.h"
#include "platform/ui/ButtonControl.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIRect.h"
#include "shell/Background.h"
#include "shell/BackgroundPictures.h"
#include "shell/TogleImage.h"
#include "shell/WheelSceneFixture.h"
#include "state/GameState.h"

namespace {

// A lone switch: a 200-wide track with a 60-wide handle, inset 10, in a small engine.
class LoneSwitch : public ::testing::Test {
protected:
    void TearDown() override {
        engine.reset();
    }
    // `setting`: the value of the tag's setting before the switch is made.
    rz::TogleImage& make(const std::string& tag, float moveSpeed, double dt, std::int32_t setting = 0) {
        rz::EngineOptions o = rztest::testOptions(dir);
        // Each frame lasts dt seconds, so moveSpeed * dt is the slide's progress per frame: 2 *
        // 0.125 = 0.25, or four frames from end to end.
        o.dt = dt;
        engine = std::make_unique<rz::Engine>(o);
        // settingOf gives null for a tag without a setting, such as "Volume"; then there is
        // nothing to preset. It is done before the build so that the switch finds the value in
        // place.
        if (std::int32_t* value = rz::TogleImage::settingOf(state(), tag)) *value = setting;
        rz::TogleImage* made = nullptr;
        engine->build([&] {
            rz::SceneObject& canvas = engine->createObject("Canvas");
            canvas.add<rz::Canvas>();
            rz::SceneObject& track = engine->createObject("Switch", &canvas);
            rz::UIRectDef td;
            td.sizeDelta = {200, 80};
            track.add<rz::UIRect>(td);
            track.setTag(tag);
            rz::SceneObject& handle = engine->createObject("Handle", &track);
            rz::UIRectDef hd;
            hd.sizeDelta = {60, 60};
            handle.add<rz::UIRect>(hd);
            made = &track.add<rz::TogleImage>();
            made->handle = &handle;
            // The switch lies on the track itself, so the track's own rectangle is what the handle
            // slides along.
            made->togle = track.get<rz::UIRect>();
            made->handleOffset = 10;
            made->moveSpeed = moveSpeed;
        });
        // The engine owns the switch, so the reference ends with the engine, at the next make() or
        // in TearDown.
        return *made;
    }
    // The position is relative to the track, with 0 at its middle.
    float handleX() { return engine->findAnyByName("Handle")->localPosition().x; }
    rz::GameState& state() { return rz::GameState::of(*engine); }
    // Declared before the engine so that it outlives it: members are destroyed in reverse order.
    rztest::TempDir dir;
    std::unique_ptr<rz::Engine> engine;
};

TEST_F(LoneSwitch, GeometryAndASlideThatFlipsOnTheFrameAfterItArrives) {
    rz::TogleImage& sw = make("Sound", 2, 0.125, 1);
    // Half the track less half the handle less the inset: 100 - 30 - 10 = 60, mirrored to -60 for
    // the off end.
    EXPECT_FLOAT_EQ(sw.onPosX, 60);
    EXPECT_FLOAT_EQ(sw.offPosX, -60);
    engine->runFrame();
    EXPECT_FLOAT_EQ(handleX(), 60) << "sound on rests at the right end";
    sw.Switch();
    // Four frames of 0.25 bring t to exactly 1. The handle has arrived, but the value flips only
    // on the fifth frame.
    for (int f = 1; f <= 4; ++f) engine->runFrame();
    EXPECT_FLOAT_EQ(sw.t, 1.0f);
    EXPECT_FLOAT_EQ(handleX(), -60);
    EXPECT_EQ(state().soundState, 1) << "not yet";
    EXPECT_FALSE(engine->prefs().has("SoundState"));
    sw.Switch();  // a tap during the slide changes nothing
    engine->runFrame();
    EXPECT_FALSE(sw.switching);
    EXPECT_FLOAT_EQ(sw.t, 0);
    EXPECT_FLOAT_EQ(handleX(), -60);
    EXPECT_EQ(state().soundState, 0);
    EXPECT_EQ(engine->prefs().get("SoundState", -1), 0);
    // Five frames are enough for a whole slide and its flip, so a tap remembered from mid-slide
    // would show here as a handle back at 60.
    engine->runFrames(5);
    EXPECT_FLOAT_EQ(handleX(), -60) << "no second slide";
}

TEST_F(LoneSwitch, AnUnknownTagIgnoresTaps) {
    rz::TogleImage& sw = make("Volume", 2, 0.125);
    engine->runFrame();
    sw.Switch();
    engine->runFrames(10);
    // The tap does raise the flag, but with no setting behind the tag the slide never runs or
    // ends, so the flag stays up, the handle keeps its built position and nothing is stored.
    EXPECT_TRUE(sw.switching);
    EXPECT_FLOAT_EQ(handleX(), 0);
    EXPECT_TRUE(engine->prefs().values().empty());
}

TEST_F(LoneSwitch, AValueOtherThan0Or1SlidesButIsNotStored) {
    rz::TogleImage& sw = make("FightMode", 2, 0.125, 2);
    engine->runFrame();
    // A value of 2 rests at the off end, just as 0 does.
    EXPECT_FLOAT_EQ(handleX(), -60);
    sw.Switch();
    // Four frames for the slide and one for its end. The slide finishes, yet 2 has no opposite to
    // flip to, so state and preferences stay as they were.
    engine->runFrames(5);
    EXPECT_FALSE(sw.switching);
    EXPECT_EQ(state().fightModeState, 2);
    EXPECT_FALSE(engine->prefs().has("FightModeState"));
}

class SettingsScene : public rztest::WheelSceneTest {
protected:
    float handleX(const std::string& tag) { return find("Switch" + tag + "Handle")->localPosition().x; }
};

TEST_F(SettingsScene, SwitchesRestByTheirSettingAndStoreTheFlippedValue) {
    setPref("SoundState", 1);
    start();
    run("tap ButtonSetting\nframes 1\n");
    ASSERT_TRUE(shown("settingPopUp"));
    auto* sound = find("SwitchSound")->get<rz::TogleImage>();
    // If the ends were both 0, the comparisons below could not tell on from off.
    ASSERT_GT(sound->onPosX, 0);
    EXPECT_FLOAT_EQ(handleX("Sound"), sound->onPosX);
    // random-force mode (0): the automatic-force switch is on, at the right end
    EXPECT_FLOAT_EQ(handleX("AutoForce"), sound->onPosX);
    EXPECT_FLOAT_EQ(handleX("FightMode"), sound->offPosX);

    run("tap SwitchSound\nseconds 0.5\n");
    EXPECT_FLOAT_EQ(handleX("Sound"), sound->offPosX);
    EXPECT_EQ(state().soundState, 0);
    EXPECT_EQ(engine->prefs().get("SoundState", -1), 0);

    run("tap #AutoForce\nseconds 0.5\n");
    EXPECT_FLOAT_EQ(handleX("AutoForce"), sound->offPosX);
    // This switch runs the other way round from the sound switch: its off end stands for 1 and its
    // on end for 0.
    EXPECT_EQ(state().autoRotateState, 1) << "force-meter mode";
    EXPECT_EQ(engine->prefs().get("AutoRotateState", -1), 1);

    run("tap CloseSettingMode\n");
    EXPECT_FALSE(shown("settingPopUp"));
    // the next start reads them back
    start();
    EXPECT_EQ(state().soundState, 0);
    EXPECT_EQ(state().autoRotateState, 1);
}

TEST_F(SettingsScene, ASwitchCutShortMidSlideEndsAtOnceAndIsThereAfterARestart) {
    // Each way out of the settings a few frames into the slide: "Done", and quitting the app.
    struct Case { const char* tag; const char* key; const char* leave; int stored; };
    for (const Case& c : {Case{"FightMode", "FightModeState", "tap CloseSettingMode\n", 1},
                          Case{"Sound", "SoundState", "", 1}, Case{"AutoForce", "AutoRotateState", "", 1}}) {
        SCOPED_TRACE(std::string(c.tag) + (*c.leave ? " then Done" : " then quit"));
        // Without stored preferences the three settings start at 0, so the 1 expected below can
        // only come from this pass's tap.
        std::filesystem::remove(dir.file("preferences.json"));
        start();
        run("tap ButtonSetting\nframes 1\n");
        // Used only while this engine lives; the branch that quits does not touch it again.
        auto* sw = find(std::string("Switch") + c.tag)->get<rz::TogleImage>();
        // The two ends mirror each other about the track's middle, so -restX is the opposite end
        // whichever one the switch starts from.
        const float restX = handleX(c.tag);
        run(std::string("tap Switch") + c.tag + "\nframes 2\n" + c.leave);
        if (*c.leave) {
            EXPECT_FALSE(shown("settingPopUp"));
            EXPECT_FALSE(sw->switching);
            EXPECT_FLOAT_EQ(handleX(c.tag), -restX) << "the handle stands at the far end";
            // No remainder of the slide may move the handle once the popup is closed.
            run("frames 30\n");
            EXPECT_FLOAT_EQ(handleX(c.tag), -restX);
        } else {
            // No frame runs between the quit request and the engine's end, so the new value has to
            // be stored without the slide ever arriving.
            engine->requestQuit();
            engine.reset();
        }
        start();  // a new process reads what was stored
        EXPECT_EQ(engine->prefs().get(c.key, -1), c.stored);
        run("tap ButtonSetting\nframes 1\n");
        EXPECT_FLOAT_EQ(handleX(c.tag), -restX);
    }
}

TEST_F(SettingsScene, TheChosenBackgroundIsStoredAndShownAtTheNextStart) {
    start();
    auto* display = find("Background")->get<rz::SpriteDisplay>();
    EXPECT_EQ(display->sprite().key, rz::BackgroundPictures::key(0));
    run("tap ButtonBackground\nframes 1\ntap ChangeBg3\n");
    // The buttons count from 1 and the stored choice from 0, so ChangeBg3 stores 2.
    EXPECT_EQ(engine->prefs().get("Background", -1), 2);
    EXPECT_EQ(display->sprite().key, rz::BackgroundPictures::key(2));
    run("tap CloseBgSetting\n");
    EXPECT_FALSE(shown("backgroundSetting"));
    start();
    run("frames 1\n");
    // Looked up again because `display` belonged to the engine that start() replaced.
    EXPECT_EQ(find("Background")->get<rz::SpriteDisplay>()->sprite().key, rz::BackgroundPictures::key(2));
}

TEST_F(SettingsScene, AStoredBackgroundOutOfRangeKeepsTheScenesPicture) {
    // The choices run from 0 to 3, so 9 names no picture and the scene shows picture 0.
    setPref("Background", 9);
    start();
    EXPECT_EQ(find("Background")->get<rz::SpriteDisplay>()->sprite().key, rz::BackgroundPictures::key(0));
}

// The background popup as drawn, on three screen shapes: every card and the Done button are
// whole (nothing lies over another), and the card of the current choice is selected and
// ticked, following a new choice.
TEST_F(SettingsScene, TheBackgroundPopupShowsEveryCardWholeAndMarksTheChoice) {
    struct Box { float left, top, right, bottom; };
    for (auto [w, h] : {std::pair{540, 960}, {480, 1400}, {1200, 700}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        rz::EngineOptions o = options();
        o.width = w;
        o.height = h;
        engine.reset();
        std::filesystem::remove(dir.file("preferences.json"));  // no choice stored: the first card
        // Put together step by step instead of through start(), so that the display is attached
        // before the scene loads and draws its first frame.
        engine = std::make_unique<rz::Engine>(o);
        rz::App::attachDisplay(*engine);
        engine->registerScene(0, buildWheelScene);
        engine->loadSceneNow(0);
        engine->runFrame();
        // A cast to a reference throws if the display is of another kind, so the pixel checks
        // cannot run on the wrong one.
        auto& display = dynamic_cast<rz::HeadlessDisplay&>(*engine->display());
        run("tap ButtonBackground\nseconds 0.5\n");
        const float scale = find("Canvas")->get<rz::Canvas>()->scaleFactor();
        auto boxOf = [&](const std::string& name) {
            rz::SceneObject* o = find(name);
            const rz::Vec2 c = o->get<rz::ButtonControl>()->screenCenter();
            // Rectangle sizes are in canvas units and the centre in pixels, hence the scale: a
            // width of 200 at scale 0.5 reaches 50 pixels to either side.
            const rz::Vec2 half = o->get<rz::UIRect>()->size() * (scale / 2);
            return Box{c.x - half.x, c.y - half.y, c.x + half.x, c.y + half.y};
        };
        // Adds up the differences of the three colour channels and ignores alpha, which leaves
        // room for small drawing differences: 5 + 4 + 3 = 12 still matches, 13 does not.
        auto near = [](rz::Color a, rz::Color b) {
            return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 12;
        };
        auto px = [&](float x, float y) { return display.pixel(static_cast<int>(x), static_cast<int>(y)); };
        const Box done = boxOf("CloseBgSetting");
        const float midX = (done.left + done.right) / 2;
        // Sampled 3 pixels inside the edge, where a card reaching over the button would show its
        // own colour instead.
        EXPECT_TRUE(near(px(midX, done.top + 3), rz::UiStyle::Accent)) << "Done's top edge is not covered";
        EXPECT_TRUE(near(px(midX, done.bottom - 3), rz::UiStyle::Accent));
        std::vector<Box> cards;
        for (int n = 1; n <= 4; ++n) cards.push_back(boxOf("ChangeBg" + std::to_string(n)));
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const Box& c = cards[i];
            SCOPED_TRACE("card " + std::to_string(i + 1));
            // Two boxes are apart when one lies wholly above, below, left or right of the other; y
            // grows downwards.
            EXPECT_TRUE(c.bottom < done.top || c.top > done.bottom || c.right < done.left || c.left > done.right);
            // The card's own fill along its lower edge and left side: nothing lies over it.
            const rz::Color fill = i == 0 ? rz::UiStyle::On : rz::UiStyle::Off;
            EXPECT_TRUE(near(px((c.left + c.right) / 2, c.bottom - 3), fill));
            EXPECT_TRUE(near(px(c.left + 4, (c.top + c.bottom) / 2), fill));
        }
        // Between the lower cards and Done lies the bare panel.
        EXPECT_TRUE(near(px(cards[2].right - 6, (cards[2].bottom + done.top) / 2), rz::UiStyle::Panel));
        // Samples one point of the tick, 48 canvas units in from the card's right edge and 42
        // below its top; at scale 0.5 that is 24 and 21 pixels.
        auto ticked = [&](std::size_t i) {
            const Box& c = cards[i];
            return near(px(c.right - (12 + 36) * scale, c.top + (12 + 36) * scale - 6 * scale), rz::UiStyle::Accent);
        };
        EXPECT_TRUE(ticked(0));
        EXPECT_FALSE(ticked(2));
        run("tap ChangeBg3\nframes 2\n");
        // The boxes measured before the tap still hold, since a choice changes fill and tick but
        // not the layout. The old card is checked too, so that two cards cannot stay marked at
        // once.
        EXPECT_TRUE(near(px(cards[2].left + 4, (cards[2].top + cards[2].bottom) / 2), rz::UiStyle::On));
        EXPECT_TRUE(near(px(cards[0].left + 4, (cards[0].top + cards[0].bottom) / 2), rz::UiStyle::Off));
        EXPECT_TRUE(ticked(2));
        EXPECT_FALSE(ticked(0));
    }
}

}  // namespace
