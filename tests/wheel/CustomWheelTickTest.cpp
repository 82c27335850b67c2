// The wheels' ticks (TickSounds): the timed loop of the first spin, pointer contacts after
// timeColMax, one loop tick on later spins, and silence with sound off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CustomWheelFixture.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SoundManager.h"
#include "state/GameState.h"
#include "wheel/default/Controller.h"
#include "wheel/screen/CheckSound.h"
#include "wheel/screen/UIController.h"
#include "wheel/screen/WheelSounds.h"

namespace {

class CustomWheelTicks : public rztest::CustomWheelTest {
protected:
    // Tells the loop's ticks from the pointer's by giving them clips of their own.
    void nameClips() {
        const rz::Sound loop = engine->sounds().add(rz::SoundClip{"loop", std::vector<std::int16_t>(64, 100)});
        const rz::Sound contact = engine->sounds().add(rz::SoundClip{"contact", std::vector<std::int16_t>(64, 100)});
        controller().ticks.SoundSpin = loop;
        controller().ticks.Kim1->SoundSpin = contact;
        controller().ticks.Kim2->SoundSpin = contact;
    }
    std::vector<double> timesOf(const std::string& clip, double from = 0) const {
        std::vector<double> out;
        for (const auto& p : engine->sound().plays())
            if (p.clip == clip && p.time >= from - 1e-9) out.push_back(p.time);
        return out;
    }
    void spinWith(float force) {  // in force-meter mode
        state().spinForce = force;
        run("tap SpinButtonCustom\n");
    }
};

TEST_F(CustomWheelTicks, TheFirstSpinTicksByTheLoopThenByThePointerLaterSpinsByThePointerAtOnce) {
    setPref("SoundState", 1);
    setPref("AutoRotateState", 1);
    writeTeams(1, 12, 70);
    start();
    nameClips();
    ASSERT_FLOAT_EQ(controller().ticks.timeColMax, 0.25f);
    const double tap1 = engine->clock().time();
    spinWith(200);
    EXPECT_EQ(timesOf("loop").size(), 1u) << "a tick at the tap";
    run("rest WheelControllerCustom 60\n");
    const auto loop1 = timesOf("loop"), contact1 = timesOf("contact");
    ASSERT_GE(loop1.size(), 1u);
    EXPECT_LE(loop1.size(), 2u) << "the loop ends within its second wait";
    for (double t : loop1) EXPECT_LE(t, tap1 + 0.25 + 2.0 / 60);
    ASSERT_GT(contact1.size(), 3u);
    EXPECT_GE(contact1.front(), tap1 + 0.25 - 1e-9) << "contacts are silent while the loop ticks";
    EXPECT_TRUE(controller().ticks.enChangeSoundMode);

    run("frames 5\n");
    const double tap2 = engine->clock().time();
    spinWith(200);
    EXPECT_EQ(timesOf("loop", tap2).size(), 1u);
    run("frames 1\n");
    EXPECT_TRUE(controller().ticks.Kim1->CanPlaySound) << "contacts tick from the next frame";
    EXPECT_TRUE(controller().ticks.Kim2->CanPlaySound);
    run("rest WheelControllerCustom 60\n");
    EXPECT_EQ(timesOf("loop", tap2).size(), 1u);
    EXPECT_GT(timesOf("contact", tap2).size(), 3u);
}

TEST_F(CustomWheelTicks, WithSoundOffNothingPlays) {
    writeTeams(1, 12, 70);
    start();
    run("tap SpinButtonCustom\nrest WheelControllerCustom 60\nframes 2\n");
    EXPECT_NE(textOf("textNameClub"), "");
    EXPECT_TRUE(engine->sound().plays().empty());
    EXPECT_FALSE(controller().ticks._IsPlayLoop);
    EXPECT_FALSE(controller().ticks.inCountDown);
}

TEST_F(CustomWheelTicks, AResultBeforeTheCountdownEndsLeavesTheLoopTicking) {
    setPref("SoundState", 1);
    writeTeams(1, 3, 70);
    start();
    nameClips();
    controller().ticks.timeColMax = 0.5f;
    run("tap SpinButtonCustom\n");
    body().setAngularVelocity(0);  // the wheel stops at once: the result comes before 0.5 s
    run("frames 2\n");
    EXPECT_NE(textOf("textNameClub"), "");
    EXPECT_FALSE(controller().ticks.inCountDown) << "the result stopped the countdown";
    run("seconds 1.6\n");
    EXPECT_GE(timesOf("loop").size(), 4u) << "the loop goes on every timeColMax at rest";
    EXPECT_TRUE(timesOf("contact").empty());
    EXPECT_FALSE(controller().ticks.enChangeSoundMode);
}

// The default wheel's controller holds the same tick sounds, wired to its own pointer: the loop
// for the first timeColMax seconds of the first spin, then the pegs on that pointer.
TEST_F(CustomWheelTicks, TheDefaultWheelHandsOverFromItsLoopToItsPointerTheSameWay) {
    setPref("SoundState", 1);
    setPref("AutoRotateState", 1);
    engine = rztest::startWheelScene(rztest::testOptions(dir), 0);
    rz::Controller& wheel = *engine->findAnyByName("WheelControllerDefault")->get<rz::Controller>();
    ASSERT_NE(wheel.ticks.Kim1, nullptr);
    ASSERT_NE(wheel.ticks.Kim2, nullptr);
    EXPECT_NE(wheel.ticks.Kim1, controller().ticks.Kim1) << "each wheel has its own pointer";
    const rz::Sound loop = engine->sounds().add(rz::SoundClip{"loop", std::vector<std::int16_t>(64, 100)});
    const rz::Sound contact = engine->sounds().add(rz::SoundClip{"contact", std::vector<std::int16_t>(64, 100)});
    wheel.ticks.SoundSpin = loop;
    wheel.ticks.Kim1->SoundSpin = contact;
    wheel.ticks.Kim2->SoundSpin = contact;
    run("frames 5\n");
    const double tap = engine->clock().time();
    state().spinForce = 200;
    run("tap SpinButtonDefault\nrest WheelControllerDefault 60\n");
    const auto loops = timesOf("loop"), contacts = timesOf("contact");
    ASSERT_GE(loops.size(), 1u);
    EXPECT_LE(loops.size(), 2u);
    for (double t : loops) EXPECT_LE(t, tap + 0.25 + 2.0 / 60);
    ASSERT_GT(contacts.size(), 3u);
    EXPECT_GE(contacts.front(), tap + 0.25 - 1e-9);
    EXPECT_FALSE(wheel.ticks.inCountDown) << "the result stopped the countdown";
}

// Ticks come only from a spin: pegs that a build, a switch of picture, slot or mode, or a return
// to the scene puts on top of the pointer's colliders are not a contact, on either wheel.
TEST_F(CustomWheelTicks, NothingTicksAtLaunchOnASwitchOrOnAReturnToTheScene) {
    setPref("SoundState", 1);
    setPref("AutoRotateState", 1);
    writeTeams(1, 4, 70);  // a peg on the pointer at rotation 0
    writeTeams(2, 24, 70);
    writeTeams(3, 150, 1);
    engine = rztest::startWheelScene(rztest::testOptions(dir), 0);
    auto ticks = [&] { return engine->sound().count(rz::WheelSounds::TickName); };
    const char* steps[] = {"frames 30",       "tap ButtonNation", "frames 30",        "tap ButtonClub",
                           "frames 30",       "tap CustomButtonScenes", "frames 30", "tap buttonSave2",
                           "frames 30",       "tap buttonSave3",  "frames 30",        "tap buttonSave1",
                           "frames 30",       "scene 1",          "frames 5",         "scene 0",
                           "frames 30",       "tap DefaultButtonScenes", "frames 30"};
    for (const char* step : steps) {
        run(std::string(step) + "\n");
        EXPECT_EQ(ticks(), 0u) << "after " << step;
    }
    // and a spin does tick
    state().spinForce = 200;
    run("tap SpinButtonDefault\nrest WheelControllerDefault 60\n");
    EXPECT_GT(ticks(), 3u);
}

}  // namespace
