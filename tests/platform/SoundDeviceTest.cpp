// The mixer path with a real audio device: SDL's disk driver writes what the mixer plays to a
// file (at about ten times real time), so the suite, also under the sanitizers, hears what a
// user would, on any machine, with a sound card or without one.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using Samples = std::vector<std::int16_t>;

// A clip of distinctive samples, none of them silent, so each play shows as one run.
rz::SoundClip pattern(const std::string& name, std::size_t n, int seed) {
    rz::SoundClip c;
    c.name = name;
    for (std::size_t i = 0; i < n; ++i)
        c.samples.push_back(static_cast<std::int16_t>(200 + (i * 37 + static_cast<std::size_t>(seed) * 101) % 3000));
    return c;
}

// What a scene's behaviour holds: a clip by name.
class Player : public rz::Behaviour {
public:
    rz::Sound clip;
    void Play() { engine().sound().play(clip); }
};

class SoundDevice : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);  // ms per 512-sample buffer of 11.6 ms
        rz::EngineOptions o = rztest::testOptions(dir);
        o.soundWhenHeadless = true;
        engine = std::make_unique<rz::Engine>(o);
        for (int scene : {0, 1})
            engine->registerScene(scene, [](rz::Engine& e) {
                if (!e.sounds().has("beep")) e.sounds().add(pattern("beep", 2205, 1));
                e.createObject("Player").add<Player>().clip = rz::Sound{"beep"};
            });
        engine->loadSceneNow(0);
    }
    void TearDown() override {
        engine.reset();
        unsetenv("SDL_DISKAUDIODELAY");
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_AUDIODRIVER");
    }
    Player& player() { return *engine->findByName("Player")->get<Player>(); }

    Samples written() const {
        std::ifstream f(output, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(f), {}};
        Samples out(bytes.size() / 2);
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                               (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
        return out;
    }
    // The sounding runs of the output that silence has followed (finished), in order.
    std::vector<Samples> runs() const {
        std::vector<Samples> out;
        Samples run;
        for (std::int16_t v : written()) {
            if (v != 0) {
                run.push_back(v);
            } else if (!run.empty()) {
                out.push_back(run);
                run.clear();
            }
        }
        return out;
    }
    std::size_t sounding() const {
        std::size_t n = 0;
        for (std::int16_t v : written()) n += v != 0;
        return n;
    }
    // The device writes on its own thread: wait for it (a bound that only ends a broken run).
    static void waitFor(const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done() && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_TRUE(done()) << "the audio device wrote too little";
    }

    rztest::TempDir dir;
    const std::string output = dir.file("audio.raw");
    std::unique_ptr<rz::Engine> engine;
};

TEST_F(SoundDevice, AClipPlaysTheSameBeforeAndAfterASceneChange) {
    ASSERT_TRUE(engine->sound().deviceOpen());
    const Samples beep = engine->sounds().find("beep")->samples;
    player().Play();
    waitFor([&] { return runs().size() >= 1; });
    engine->loadSceneNow(1);  // the old scene's behaviours and their fields are freed
    engine->runFrame();
    player().Play();
    waitFor([&] { return runs().size() >= 2; });
    const std::vector<Samples> heard = runs();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], beep);
    EXPECT_EQ(heard[1], beep);
}

TEST_F(SoundDevice, AClipFreedWhilePlayingIsStoppedFirst) {
    // A five-second clip is replaced by a short one of the same name, or removed, after its
    // first samples were heard: it stops there, and what plays next is only what is asked for.
    struct Case {
        const char* how;
        std::function<void(rz::SoundLibrary&)> free;
        std::vector<rz::Sound> next;
        rz::SoundClip heard;
    };
    const rz::SoundClip shorter = pattern("song", 2205, 3);
    const Case cases[] = {
        {"replaced", [&](rz::SoundLibrary& l) { l.add(shorter); }, {rz::Sound{"song"}}, shorter},
        {"removed", [](rz::SoundLibrary& l) { l.remove("song"); }, {rz::Sound{"song"}, rz::Sound{"beep"}},
         pattern("beep", 2205, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        TearDown();
        SetUp();
        ASSERT_TRUE(engine->sound().deviceOpen());
        const rz::SoundClip song = pattern("song", 5 * rz::SoundClip::SampleRate, 2);
        engine->sound().play(engine->sounds().add(song));
        waitFor([&] { return sounding() >= 2048; });
        c.free(engine->sounds());
        waitFor([&] { return runs().size() >= 1; });  // stopped: silence follows
        for (const rz::Sound& s : c.next) engine->sound().play(s);
        waitFor([&] { return runs().size() >= 2; });
        const std::vector<Samples> heard = runs();
        ASSERT_EQ(heard.size(), 2u);
        ASSERT_LT(heard[0].size(), song.samples.size()) << "the freed clip went on playing";
        EXPECT_TRUE(std::equal(heard[0].begin(), heard[0].end(), song.samples.begin()));
        EXPECT_EQ(heard[1], c.heard.samples);
    }
}

}  // namespace
