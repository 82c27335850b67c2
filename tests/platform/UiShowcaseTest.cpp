// The showcase scene driven by a script as a user would: taps reach its controls, the back
// key opens the exit panel, which covers what lies under it; and the headless binary's
// screenshots; and the open/close animation flag.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/ui/AnimationFlags.h"
#include "platform/script/ScriptDriver.h"
#include "ShowcaseScene.h"
#include "support/TempDir.h"
#include "UiScene.h"

namespace {

// Reads four bytes most significant first, the order PNG uses for its numbers: 0, 0, 1, 104 gives
// 256 + 104 = 360.
unsigned be32(const unsigned char* p) { return (p[0] << 24u) | (p[1] << 16u) | (p[2] << 8u) | p[3]; }

TEST(UiShowcase, ScriptedRunTapsTypesAndOpensTheExitPanel) {
    rztest::TempDir dir;
    rz::Engine engine(rztest::testOptions(dir));
    rz::App::attachDisplay(engine);
    // The builder has to be registered under 7 before loadSceneNow(7) can ask for it.
    engine.registerScene(7, [](rz::Engine& e) { ShowcaseScene::build(e); });
    engine.loadSceneNow(7);
    std::ostringstream out, err;
    rz::ScriptDriver driver(engine, out, err);
    // The status text is the witness for each tap. It still reads "Spins: 1" after the tap on
    // ButtonDisabled, so that tap changed nothing, and the final "Spins: 2" shows that the tap
    // under the veil was not counted later either, or it would read 3.
    int rc = driver.runText("frames 3\n"
                            "tap SpinButton\n"
                            "tap ButtonDisabled\n"
                            "expect-text textStatus \"Spins: 1\"\n"
                            "type inputSearch \"Başakşehir\"\n"
                            "expect-text inputSearch \"Başakşehir\"\n"
                            "tap ButtonRow3\n"
                            "expect-text textStatus \"Picked Row 3\"\n"
                            "key back down\n"
                            "frames 20\n"
                            "key back up\n"
                            "tap SpinButton\n"  // under the open panel's veil: nothing
                            "expect-text textStatus \"Picked Row 3\"\n"
                            "tap ButtonNo\n"
                            "frames 20\n"
                            "tap SpinButton\n"
                            "expect-text textStatus \"Spins: 2\"\n");
    EXPECT_EQ(rc, 0) << err.str();
}

// The binary itself, headless, writes its frame as a PNG of the window's size.
TEST(UiShowcase, HeadlessBinaryWritesAScreenshotOfTheWindowSize) {
    rztest::TempDir dir;
    std::string script = dir.file("s.txt"), shot = dir.file("shot.png");
    // The stream is a temporary, closed at the end of this statement, so the script is complete on
    // disk before the binary reads it.
    std::ofstream(script) << "frames 3\nscreenshot " + shot + "\n";
    std::string cmd = std::string(RAZUVAD_BINARY) + " --headless --size 360x640 --data-dir " + dir.path() +
                      " --script " + script + " > " + dir.file("out.txt") + " 2>&1";
    int rc = std::system(cmd.c_str());
    std::ifstream log(dir.file("out.txt"));
    std::string output((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    ASSERT_EQ(rc, 0) << output;
    std::ifstream png(shot, std::ios::binary);
    // Enough for the 8-byte signature, the length and type of the first chunk (4 bytes each), then
    // width at offset 16 and height at 20. A shorter file leaves the stream not good.
    unsigned char head[24] = {};
    png.read(reinterpret_cast<char*>(head), sizeof head);
    ASSERT_TRUE(png.good());
    // The signature's first byte is not a letter, so the name starts at index 1.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(head + 1), 3), "PNG");
    EXPECT_EQ(be32(head + 16), 360u);
    EXPECT_EQ(be32(head + 20), 640u);
}

TEST(UiAnimationFlags, OpenGrowsAndFadesInThenClosesAway) {
    using namespace rz;
    rztest::UiScene s;
    SceneObject& panel = s.rect("Panel", nullptr, rztest::rectAt({0, 0}, {600, 600}));
    UIImageDef d;
    d.tint = {250, 250, 250};
    panel.add<UIImage>(d);
    AnimationFlags& flags = panel.add<AnimationFlags>("Open");
    s.engine->runFrame();
    EXPECT_TRUE(rztest::near(s.pixel(270, 480), {17, 23, 30}));  // closed at the start
    flags.setBool("Open", true);
    s.engine->runFrames(3);
    float midway = flags.progress();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 1);
    // Red strictly between the background's 17 and the panel's 250 means the panel is blended, not
    // just switched on.
    Color fading = s.pixel(270, 480);
    EXPECT_GT(fading.r, 17);
    EXPECT_LT(fading.r, 250);
    // At factor 0.5 the 600-unit panel is 300 pixels wide and ends at x = 270 + 150 = 420. Pixel
    // 418 is covered only when the panel is almost full size.
    EXPECT_TRUE(rztest::near(s.pixel(270 + 148, 480), {17, 23, 30}, 40));  // not yet full size
    s.engine->runSeconds(0.3);
    EXPECT_EQ(flags.progress(), 1);
    EXPECT_TRUE(rztest::near(s.pixel(270 + 148, 480), {250, 250, 250}));
    flags.setBool("Open", true);  // set again while open: stays open
    s.engine->runFrame();
    EXPECT_EQ(flags.progress(), 1);
    flags.setBool("Open", false);
    s.engine->runSeconds(0.3);
    EXPECT_EQ(flags.progress(), 0);
    EXPECT_TRUE(rztest::near(s.pixel(270, 480), {17, 23, 30}));
    // Closing hides the panel through its progress; the object itself stays active.
    EXPECT_TRUE(panel.activeSelf());
}

}  // namespace
