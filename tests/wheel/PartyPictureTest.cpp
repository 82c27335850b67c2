// The party board's picture paints each team's crest itself: a flag whose file has not come yet
// (the browser's, before its package lands) is its stand-in there too, and the flag once it came.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "platform/draw/PngFile.h"
#include "platform/draw/SpriteLibrary.h"
#include "support/TempDir.h"
#include "wheel/party/PartyPicture.h"

namespace {

TEST(PartyPicture, ALateFlagIsItsStandInUntilTheFileComes) {
    rztest::TempDir dir;
    const std::string file = dir.file("flag.png");
    rz::SpriteLibrary sprites;
    const rz::Color blue{20, 40, 220}, red{230, 20, 20};
    const rz::Sprite flag = sprites.addLateFile("team/99", file, 4, 3, [&](int w, int h) { return rz::Image(w, h, blue); });

    const rz::Image before = rz::PartyPicture::crestPicture(flag, sprites, 40, 40);
    ASSERT_EQ(before.width, 40);
    EXPECT_EQ(before.height, 30);
    EXPECT_EQ(before.at(20, 15).b, blue.b);

    const std::vector<unsigned char> png = rz::PngFile::encode(rz::Image(8, 6, red));
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    const rz::Image after = rz::PartyPicture::crestPicture(flag, sprites, 40, 40);
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.at(after.width / 2, after.height / 2).r, red.r);
}

}  // namespace
