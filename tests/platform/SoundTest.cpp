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

TEST(SoundTest, AClipMadeAheadIsThereUnderItsNameFromTheStart) {
    rztest::TempDir dir;
    rz::Engine engine(rztest::testOptions(dir));
    rz::SoundLibrary& library = engine.sounds();
    const rz::Sound chime = library.addAhead("chime", [] { return rz::SoundClip{"", std::vector<std::int16_t>(441, 7)}; });
    EXPECT_TRUE(library.has("chime"));
    EXPECT_EQ(library.size(), 1u);
    engine.runFrame();  // started after the frame
    engine.sound().play(chime);  // at once: the look-up waits for the clip
    EXPECT_EQ(engine.sound().count("chime"), 1u);
    const rz::SoundClip* clip = library.find("chime");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "chime");
    EXPECT_EQ(clip->samples.size(), 441u);
    // not started yet: made when first looked up
    library.addAhead("soon", [] { return rz::SoundClip{"", std::vector<std::int16_t>(3, 1)}; });
    ASSERT_NE(library.find("soon"), nullptr);
    EXPECT_EQ(library.find("soon")->samples.size(), 3u);
    EXPECT_TRUE(library.remove("soon"));
    // made ahead again, then replaced before anyone looked: the later clip holds
    library.addAhead("chime", [] { return rz::SoundClip{"", std::vector<std::int16_t>(10, 1)}; });
    library.add(rz::SoundClip{"chime", std::vector<std::int16_t>(20, 2)});
    EXPECT_EQ(library.find("chime")->samples.size(), 20u);
    library.addAhead("gone", [] { return rz::SoundClip{"", std::vector<std::int16_t>(5, 1)}; });
    EXPECT_TRUE(library.remove("gone"));
    EXPECT_FALSE(library.has("gone"));
    EXPECT_EQ(library.size(), 1u);
}

}  // namespace
