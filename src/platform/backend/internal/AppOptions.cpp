/*
 * Turns the command line into an AppOptions and holds the help text that describes it. parse walks
 * the arguments from left to right and writes each accepted one straight into the caller's struct,
 * so a later option overrides an earlier one. Values are checked before they are stored, and the
 * first bad argument ends the walk with a message in the error string.
 */
#include "platform/backend/internal/AppOptions.h"

#include <charconv>

namespace rz {

// The text is written by hand, apart from parse: an option added or changed there needs its line
// here too, and the defaults named here must follow those of the options struct.
const char* AppOptions::usage() {
    return "usage: razuvad [options]\n"
           "  --headless           no window and no audio device; draws off-screen\n"
           "  --script FILE        run a script of commands (headless), exit 0 when all pass\n"
           "  --data-dir DIR       where saved wheels and preferences live\n"
           "  --seed N             seed of the random source\n"
           "  --size WxH           window or off-screen size in pixels (default 540x960)\n"
           "  --dt SECONDS         fixed frame duration of headless runs (default 1/60)\n"
           "  --ads house|none|fail  advert provider (default house)\n"
           "  --authoring          behave as inside the authoring tool (no interstitials)\n"
           "  --locale NAME        locale for lower-casing, e.g. tr_TR (default from LC_ALL,\n"
           "                       LC_MESSAGES or LANG, the first one set)\n"
           "  --mute               open no audio device\n"
           "  --reduced-motion     less motion: no confetti, a steady glow on the winner\n"
           "  --no-quit            offer no Quit (the host has nothing to quit to)\n"
           "  --link TEXT          open with a shared wheel's link (#wheel=79,82): offers to add it\n"
           "  --window             open the window (after an earlier --headless)\n"
           "  --help               this text\n";
}

// Index 0 is already treated as an option, so the program's name must not be in the list. On
// failure, options accepted before the bad one stay set in `out`.
bool AppOptions::parse(const std::vector<std::string>& args, AppOptions& out, std::string& error) {
    // Takes the argument after the option as its value and moves the loop's own index onto it, so
    // that the loop does not read it again as an option. Whatever follows is taken, leading dashes
    // included.
    auto need = [&](std::size_t& i, const std::string& opt, std::string& value) {
        if (i + 1 >= args.size()) {
            error = opt + " needs a value";
            return false;
        }
        value = args[++i];
        return true;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string v;
        if (a == "--headless") {
            out.engine.headless = true;
        } else if (a == "--window") {
            out.engine.headless = false;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad option later in the line still makes parse
            // fail.
            out.help = true;
        } else if (a == "--authoring") {
            out.engine.authoring = true;
        } else if (a == "--mute") {
            out.engine.sound = false;
        } else if (a == "--reduced-motion") {
            out.engine.reducedMotion = true;
        } else if (a == "--no-quit") {
            out.engine.canQuit = false;
        } else if (a == "--script") {
            if (!need(i, a, out.script)) return false;
            // The last word counts: "--window --script f" ends headless, while "--script f
            // --window" ends with the window.
            out.engine.headless = true;
        } else if (a == "--data-dir") {
            if (!need(i, a, out.engine.dataDir)) return false;
        } else if (a == "--locale") {
            if (!need(i, a, out.engine.locale)) return false;
        } else if (a == "--link") {
            if (!need(i, a, out.engine.openedLink)) return false;
        } else if (a == "--ads") {
            if (!need(i, a, v)) return false;
            if (v != "house" && v != "none" && v != "fail") {
                error = "--ads must be house, none or fail";
                return false;
            }
            out.engine.ads = v;
        } else if (a == "--seed") {
            if (!need(i, a, v)) return false;
            unsigned long n = 0;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            // The end pointer must reach the end of the text, or "12a" would pass as 12. The upper
            // limit matters where unsigned long has 64 bits: 4294967296 would otherwise be cut to
            // 0 by the cast.
            if (ec != std::errc() || p != v.data() + v.size() || n > 0xffffffffUL) {
                error = "--seed needs a number from 0 to 4294967295";
                return false;
            }
            out.engine.seed = static_cast<std::uint32_t>(n);
        } else if (a == "--size") {
            if (!need(i, a, v)) return false;
            int w = 0, h = 0;
            auto x = v.find('x');
            bool ok = x != std::string::npos;
            if (ok) {
                auto r1 = std::from_chars(v.data(), v.data() + x, w);
                auto r2 = std::from_chars(v.data() + x + 1, v.data() + v.size(), h);
                // For "540x960" the x is at 3, so the width is read from the first three
                // characters and the height from the rest. An empty side fails to parse, and
                // "540x960x2" fails because the second number stops before the end.
                ok = r1.ec == std::errc() && r1.ptr == v.data() + x && r2.ec == std::errc() &&
                     r2.ptr == v.data() + v.size() && w >= 64 && h >= 64 && w <= 8192 && h <= 8192;
            }
            if (!ok) {
                error = "--size needs WxH, e.g. 540x960 (64 to 8192 each)";
                return false;
            }
            out.engine.width = w;
            out.engine.height = h;
        } else if (a == "--dt") {
            if (!need(i, a, v)) return false;
            double d = 0;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), d);
            // Written as a negated range so that a parsed "nan", for which each comparison is
            // false, is refused too. 0 is refused and 1 is allowed.
            if (ec != std::errc() || p != v.data() + v.size() || !(d > 0 && d <= 1)) {
                error = "--dt needs seconds between 0 and 1";
                return false;
            }
            out.engine.dt = d;
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    return true;
}

}  // namespace rz
