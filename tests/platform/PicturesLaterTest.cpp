// Pictures painted in the background for a cached group: a draw outside the group that needs
// one of them before it arrives makes that one picture itself instead of waiting for all of
// them, and the copy the painters hand in later is let go.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "platform/backend/Renderer.h"
#include "platform/draw/SpriteLibrary.h"
#include "platform/draw/TextureCache.h"
#include "UiScene.h"

using namespace rz;
using rztest::UiScene;

TEST(PicturesLater, ADrawThatCannotWaitMakesOnlyItsOwnPicture) {
    UiScene s;
    TextureCache& cache = s.display->renderer().textures();
    const std::thread::id drawing = std::this_thread::get_id();
    std::atomic<bool> open{false};
    constexpr int Count = 20;
    for (int i = 0; i < Count; ++i) {
        // The painter threads are held until the test lets them go; the drawing thread is not.
        s.engine->sprites().addScalable("crest" + std::to_string(i), 64, 64, [&, i](int w, int h) {
            while (std::this_thread::get_id() != drawing && !open) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return Image(w, h, Color{static_cast<std::uint8_t>(i * 10), 80, 200, 255});
        });
        cache.want("crest" + std::to_string(i), 20.0f);
    }
    cache.paintWantedLater();
    ASSERT_EQ(cache.paintingLater(), static_cast<std::size_t>(Count));

    const TextureInfo* own = cache.sprite("crest3", 20.0f);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->width, TextureCache::sizeStep(20.0f));
    EXPECT_EQ(cache.paintingLater(), static_cast<std::size_t>(Count));  // the rest still with the painters
    // Inside the group (stand-ins on) a picture not there yet is drawn as nothing and counted.
    cache.setStandIns(true);
    EXPECT_EQ(cache.sprite("crest4", 20.0f), nullptr);
    cache.setStandIns(false);
    EXPECT_EQ(cache.standIns(), 1u);

    open = true;
    for (int i = 0; i < 5000 && cache.paintingLater() > 0; ++i) {
        cache.takeArrived();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(cache.paintingLater(), 0u);
    EXPECT_EQ(cache.arrivals(), static_cast<std::uint64_t>(Count - 1));  // crest3's late copy let go
    EXPECT_EQ(cache.sprite("crest3", 20.0f), own);
    EXPECT_NE(cache.sprite("crest4", 20.0f), nullptr);
}
