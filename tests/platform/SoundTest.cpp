// Headless sound: no device is opened, and every play is recorded with the app clock.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SoundManager.h"
#include "support/EngineFixture.h"

namespace {

TEST(SoundTest, HeadlessPlaysAreRecordedWithTheAppClock) {
    rztest::TempDir dir;
    rz::Engine engine(rztest::testOptions(dir));
    const rz::Sound tick = engine.sounds().add(rz::SoundClip{"tick", std::vector<std::int16_t>(441, 1000)});
    const rz::Sound win = engine.sounds().add(rz::SoundClip{"win", std::vector<std::int16_t>(441, 1000)});
    EXPECT_FALSE(engine.sound().deviceOpen());
    engine.runFrames(7);  // clock at 6/60 s
    engine.sound().play(tick);
    engine.sound().play(tick);  // many at a time
    engine.sound().play(win);
    ASSERT_EQ(engine.sound().plays().size(), 3u);
    EXPECT_NEAR(engine.sound().plays()[0].time, 0.1, 1e-9);
    EXPECT_EQ(engine.sound().count("tick"), 2u);
    EXPECT_EQ(engine.sound().count("win"), 1u);
}

}  // namespace
