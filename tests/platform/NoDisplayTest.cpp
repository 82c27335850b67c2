// The shipped binary without a window system: it says so and exits 2 instead of running on an
// invisible off-screen window, any other failure to open the window exits non-zero, and
// --headless runs need no display at all.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <string>

#include "support/TempDir.h"

namespace {

struct Outcome {
    int exit = -1;
    std::string output;  // stdout and stderr
};

// Runs the binary under `env` with the display variables taken away, then `assignments` set.
Outcome runWithout(const std::string& assignments, const std::string& args) {
    // bounded: a binary that quietly opens an invisible window would otherwise never exit
    const std::string cmd = "timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + assignments + " " +
                            RAZUVAD_BINARY + " " + args + " 2>&1";
    Outcome run;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return run;
    std::array<char, 4096> buf;
    while (fgets(buf.data(), buf.size(), p)) run.output += buf.data();
    const int status = pclose(p);
    if (WIFEXITED(status)) run.exit = WEXITSTATUS(status);
    return run;
}

struct WindowCase {
    const char* name;
    const char* env;     // assignments after DISPLAY, WAYLAND_DISPLAY and SDL_VIDEODRIVER are unset
    int exit;            // the expected exit status; -1: any non-zero one
    const char* output;  // a line the output must contain
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class NoWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(NoWindow, TheBinarySaysWhyAndFails) {
    const WindowCase& c = GetParam();
    rztest::TempDir dir;
    const Outcome run = runWithout(c.env, "--mute --ads none --data-dir " + dir.path());
    if (c.exit >= 0) {
        EXPECT_EQ(run.exit, c.exit) << run.output;
    } else {
        EXPECT_GT(run.exit, 0) << run.output;
    }
    EXPECT_NE(run.output.find(c.output), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Display, NoWindow,
    ::testing::Values(
        WindowCase{"NeitherX11NorWayland", "", 2,
                   "razuvad: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset); "
                   "use --headless --script FILE to run without one\n"},
        WindowCase{"EmptyDisplayVariables", "DISPLAY= WAYLAND_DISPLAY=", 2, "no display to open a window on"},
        // Displays that are named but not there: the window system's own error, not a window
        // quietly opened on the off-screen driver.
        WindowCase{"DisplaysThatAreNotThere", "DISPLAY=:9876 WAYLAND_DISPLAY=razuvad-test-no-such-display", -1,
                   "razuvad: cannot open a window: no X11 or Wayland display answered (DISPLAY=:9876, "
                   "WAYLAND_DISPLAY=razuvad-test-no-such-display)\n"},
        WindowCase{"X11DriverWithoutItsDisplay", "DISPLAY=:9876 SDL_VIDEODRIVER=x11", -1, "razuvad: cannot start video"},
        WindowCase{"OffscreenDriverAsked", "DISPLAY=:9876 SDL_VIDEODRIVER=offscreen", -1,
                   "razuvad: cannot open a window: SDL_VIDEODRIVER=offscreen shows nothing on screen"},
        WindowCase{"OffscreenDriverWithoutDisplay", "SDL_VIDEODRIVER=offscreen", 2, "no display to open a window on"}),
    [](const ::testing::TestParamInfo<WindowCase>& i) { return std::string(i.param.name); });

TEST(NoDisplay, HeadlessScriptsRunWithoutAnyDisplay) {
    rztest::TempDir dir;
    { std::ofstream(dir.file("ok.txt")) << "frames 2\nexpect-active SpinButtonDefault true\n"; }
    const Outcome run = runWithout("", "--headless --ads none --data-dir " + dir.path() + " --script " + dir.file("ok.txt"));
    EXPECT_EQ(run.exit, 0) << run.output;
    EXPECT_EQ(run.output.find("no display"), std::string::npos) << run.output;
}

}  // namespace
