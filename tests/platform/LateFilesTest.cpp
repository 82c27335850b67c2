// A picture file that comes after the app started (the browser's flags): drawn as its
// stand-in until the display is told that late files arrived, then from the file, on the
// screen and inside cached groups, which are drawn again for it.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/draw/CachedGroup.h"
#include "platform/draw/Camera.h"
#include "platform/draw/PngFile.h"
#include "platform/draw/SpriteDisplay.h"
#include "platform/draw/SpriteLibrary.h"
#include "platform/draw/TextureCache.h"
#include "UiScene.h"

using namespace rz;
using rztest::near;

namespace {

constexpr Color StandInBlue{20, 40, 220};
constexpr Color FileRed{230, 20, 20};

void writePng(const std::string& path, const Image& image) {
    const std::vector<unsigned char> bytes = PngFile::encode(image);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

TEST(LateFiles, AStandInIsShownUntilItsFileComesThenTheFile) {
    struct Case {
        const char* name;
        bool grouped;
        bool picturesLate;
    };
    const Case cases[] = {{"on the screen", false, false},
                          {"in a cached group", true, false},
                          {"in a cached group whose pictures may come late", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rztest::UiScene s;
        Camera& cam = s.engine->createObject("Main Camera").add<Camera>(5.0f);
        const std::string file = s.dir.file("flag.png");
        s.engine->sprites().addLateFile("flag", file, 4, 3, [](int w, int h) { return Image(w, h, StandInBlue); });
        SceneObject& holder = s.engine->createObject("Holder");
        if (c.grouped) holder.add<CachedGroup>().setPicturesLate(c.picturesLate);
        SceneObject& o = s.engine->createObject("Flag", &holder);
        SpriteDisplayDef d;
        d.sprite = Sprite("flag");
        d.size = {4, 3};
        o.add<SpriteDisplay>(d);
        auto centre = [&] {
            Vec2 p = cam.worldToScreenPoint({0, 0, 0});
            return s.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
        };
        // Frames until the centre shows `colour` (pictures painted in the background take a
        // few); whether it did.
        auto showsAfterFrames = [&](Color colour) {
            for (int i = 0; i < 500; ++i) {
                s.engine->runFrame();
                if (near(centre(), colour)) return true;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return false;
        };
        TextureCache& textures = *s.display->textures();
        EXPECT_TRUE(showsAfterFrames(StandInBlue));
        EXPECT_EQ(textures.standInsShown(), std::vector<std::string>{"flag"});

        // Told before the file is there: nothing changes.
        EXPECT_EQ(s.engine->lateFilesArrived(), 0u);
        writePng(file, Image(8, 6, FileRed));
        s.engine->runFrames(2);
        EXPECT_TRUE(near(centre(), StandInBlue));  // the file is there, but the app was not told yet

        EXPECT_EQ(s.engine->lateFilesArrived(), 1u);
        EXPECT_TRUE(showsAfterFrames(FileRed));
        EXPECT_TRUE(textures.standInsShown().empty());
        EXPECT_EQ(s.engine->lateFilesArrived(), 0u);  // once came, it stays the file's
        s.engine->runFrames(2);
        EXPECT_TRUE(near(centre(), FileRed));
    }
}

}  // namespace
