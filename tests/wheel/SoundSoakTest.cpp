// A long session with sound on: 2,000 spins of the default wheel, each ticking its pegs and
// sounding its win. Every play is counted, but the record of plays stays within its bound
// however long the app runs (it once grew by every play, window runs too).
#include <gtest/gtest.h>

#include "platform/audio/SoundManager.h"
#include "shell/WheelSceneFixture.h"
#include "wheel/screen/WheelSounds.h"

namespace {

class SoundSoak : public rztest::WheelSceneTest {};

TEST_F(SoundSoak, TwoThousandSpinsKeepTheRecordOfPlaysBounded) {
    setPref("SoundState", 1);
    setPref("rated", 1);  // no rating prompt over the spin button
    rz::EngineOptions o = options();
    o.dt = 0.1;  // long frames: the physics still steps every 0.02 s
    start(o);
    const rz::SoundManager& sound = engine->sound();
    std::size_t largest = 0;
    for (int spin = 1; spin <= 2000; ++spin) {
        run("tap SpinButtonDefault\nrest WheelControllerDefault 60\n");
        if (HasFatalFailure()) return;
        largest = std::max(largest, sound.plays().size());
    }
    EXPECT_GT(sound.total(), 4 * rz::SoundManager::RecentPlays) << "the soak must outgrow the bound";
    EXPECT_LE(largest, rz::SoundManager::RecentPlays);
    EXPECT_EQ(sound.plays().size(), rz::SoundManager::RecentPlays);
    std::size_t counted = 0;
    for (const char* clip : {rz::WheelSounds::TickName, rz::WheelSounds::WinName}) counted += sound.count(clip);
    EXPECT_EQ(counted, sound.total()) << "every play is still counted";
    EXPECT_GE(sound.count(rz::WheelSounds::WinName), 2000u);
}

}  // namespace
