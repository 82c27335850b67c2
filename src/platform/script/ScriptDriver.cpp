/*
 * Reads a script line by line, splits each line into words and carries it out against the engine.
 * runFile() loads the text, runText() walks its lines and stops at the first failure, and
 * runLine() picks the command by its first word. Commands look objects up afresh by name or tag
 * through resolve(), and pointer commands then go through tapAt(). Input is queued first and takes
 * effect in the frame run after it, so the order of queueing and running matters.
 */
#include "platform/script/ScriptDriver.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>

#include "platform/core/DisplayBackend.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/script/ObjectDump.h"
#include "platform/input/PointerTarget.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/TextureCache.h"
#include "platform/audio/SoundManager.h"

namespace rz {

namespace {
// The longest stretch of app clock one line may ask for (a day): more is a typo, and a value
// that large would keep a run busy for hours.
constexpr double MaxLineSeconds = 24 * 60 * 60;
// Rotations beyond this lose whole degrees in the body's float angle.
constexpr double MaxDegrees = 1e6;

// A finite decimal number in [lo, hi]; "nan", "inf" and anything out of range are refused.
bool toDouble(const std::string& s, double& out, double lo, double hi) {
    // from_chars ignores the locale and takes no leading space or plus sign. The end pointer must
    // reach the end of the word, so "12x" is refused. It does accept "nan" and "inf", hence the
    // isfinite test. A number outside the range has already been written to out when false is
    // returned.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out) && out >= lo && out <= hi;
}
// A whole number in [lo, hi].
bool toInt(const std::string& s, long long& out, long long lo, long long hi) {
    // "3.5" stops at the point and "" has no digits, so both are refused.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && out >= lo && out <= hi;
}
// Default stream format with six significant digits: 86400 prints as 86400 without trailing zeros,
// and 1000000 as 1e+06.
std::string numberText(double v) {
    std::ostringstream o;
    o << v;
    return o.str();
}
// Counts are parsed as long long and held to this limit, so the later casts to int lose nothing.
constexpr long long IntMax = std::numeric_limits<int>::max();
// The control of an object: the first target in it or under it that takes actions (a button
// rather than the image it is drawn with), else the first target at all.
PointerTarget* controlOf(const SceneObject& o) {
    // The walk goes parent first, then children in order. It stops at the first target that takes
    // actions; on the way, any keeps the first target of either kind as the fallback. Null comes
    // back only if the subtree has no target.
    PointerTarget* any = nullptr;
    std::function<PointerTarget*(const SceneObject&)> walk = [&](const SceneObject& x) -> PointerTarget* {
        for (PointerTarget* t : x.getAll<PointerTarget>()) {
            if (t->takesActions()) return t;
            if (!any) any = t;
        }
        for (SceneObject* c : x.children())
            if (PointerTarget* t = walk(*c)) return t;
        return nullptr;
    };
    PointerTarget* t = walk(o);
    return t ? t : any;
}
}  // namespace

// A quote opens a quoted word only at the start of a word: ab"c d" splits into ab"c and d". The
// closing quote ends the word at once, so "a"b gives two words, and "" gives an empty word.
bool ScriptDriver::split(const std::string& line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        std::string w;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '\\' && i < line.size()) {
                    char e = line[i++];
                    // \n becomes a line break; after any other backslash the next character stands
                    // for itself, which covers the escaped quote and backslash.
                    w += e == 'n' ? '\n' : e;
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    w += c;
                }
            }
            if (!closed) {
                error = "unclosed quote";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') w += line[i++];
        }
        words.push_back(w);
    }
    return true;
}

// A leading # looks the rest up as a tag, and shownOnly then has no effect on the search. On
// failure null is returned and error is filled, so callers can return false straight away.
SceneObject* ScriptDriver::resolve(const std::string& name, bool shownOnly, std::string& error) {
    SceneObject* o = nullptr;
    if (!name.empty() && name[0] == '#')
        o = engine_.findByTag(name.substr(1));
    else
        o = shownOnly ? engine_.findByName(name) : engine_.findAnyByName(name);
    if (!o) error = "no " + std::string(shownOnly ? "shown " : "") + "object named " + name;
    return o;
}

bool ScriptDriver::tapAt(SceneObject& o, bool down, bool up, std::string& error) {
    PointerTarget* t = controlOf(o);
    if (!t) {
        error = o.name() + " is not a control";
        return false;
    }
    // The point is taken before the frame runs. With both down and up set, the two events reach
    // the same frame in that order; with down alone, no up is queued until a later release line.
    Vec2 c = t->screenCenter();
    if (down) engine_.input().queuePointer({PointerEvent::Kind::Down, c, 0});
    if (up) engine_.input().queuePointer({PointerEvent::Kind::Up, c, 0});
    engine_.runFrame();
    return true;
}

bool ScriptDriver::runLine(const std::string& rawLine, std::string& error) {
    std::vector<std::string> w;
    if (!split(rawLine, w, error)) return false;
    // An empty quoted first word is fine here: indexing an empty string at 0 gives the null
    // character, so the line goes on to be reported as an unknown command. Only a first word
    // starting with # makes a comment; later words may be tags.
    if (w.empty() || w[0][0] == '#') return true;  // blank line or comment
    const std::string& cmd = w[0];
    // Bounds count the words after the command. w is not empty at this point, so the subtraction
    // cannot wrap round.
    auto args = [&](std::size_t lo, std::size_t hi) {
        if (w.size() - 1 < lo || w.size() - 1 > hi) {
            error = cmd + ": wrong number of arguments";
            return false;
        }
        return true;
    };
    if (cmd == "frames") {
        long long n;
        if (!args(1, 1)) return false;
        // The comma form used here and below stores the message and then returns false.
        if (!toInt(w[1], n, 0, IntMax))
            return error = "frames needs a count from 0 to " + std::to_string(IntMax), false;
        engine_.runFrames(static_cast<int>(n));
        return true;
    }
    if (cmd == "seconds") {
        double s;
        if (!args(1, 1)) return false;
        if (!toDouble(w[1], s, 0, MaxLineSeconds))
            return error = "seconds needs a duration from 0 to " + numberText(MaxLineSeconds), false;
        engine_.runSeconds(s);
        return true;
    }
    if (cmd == "tap" || cmd == "press" || cmd == "release") {
        if (!args(1, 1)) return false;
        SceneObject* o = resolve(w[1], true, error);
        if (!o) return false;
        // tap passes down and up, press only down, release only up.
        return tapAt(*o, cmd != "release", cmd != "press", error);
    }
    if (cmd == "type") {
        if (!args(2, 2)) return false;
        SceneObject* o = resolve(w[1], true, error);
        if (!o) return false;
        PointerTarget* t = controlOf(*o);
        if (!t || !t->focusable()) return error = w[1] + " is not a text field", false;
        // A field that already has the focus is not tapped again. Otherwise the tap runs a frame
        // of its own, before the text is queued.
        if (engine_.input().focused() != t && !tapAt(*o, true, true, error)) return false;
        engine_.input().queueText(w[2]);
        // Return is pressed and let go in the same frame as the text, queued after it.
        engine_.input().queueKey(Key::Return, true);
        engine_.input().queueKey(Key::Return, false);
        engine_.runFrame();
        return true;
    }
    if (cmd == "key") {
        if (!args(2, 2)) return false;
        const std::optional<Key> k = keyNamed(w[1]);
        if (!k) return error = "unknown key " + w[1], false;
        if (w[2] != "down" && w[2] != "up") return error = "key needs down or up", false;
        // Only one edge is sent, so holding a key over several frames takes a down line, a frames
        // line and an up line.
        engine_.input().queueKey(*k, w[2] == "down");
        engine_.runFrame();
        return true;
    }
    if (cmd == "rest") {
        if (!args(1, 2)) return false;
        double max = 60;
        if (w.size() == 3 && (!toDouble(w[2], max, 0, MaxLineSeconds) || max == 0))
            return error = "rest needs seconds above 0, at most " + numberText(MaxLineSeconds), false;
        // The body is looked up again every frame: a scene change (or a removal) between
        // frames frees it, and the line then fails instead of reading a freed body.
        const std::string& name = w[1];
        SceneObject* o = resolve(name, true, error);
        if (!o) return false;
        if (!o->getInChildren<RigidBody2D>()) return error = name + " has no rigid body", false;
        double start = engine_.clock().time();
        bool gone = false;
        // A frame runs before the wait begins, so that input or code due in it can set the body
        // spinning first.
        engine_.runFrame();
        bool rested = engine_.runUntil(
            [&] {
                std::string ignored;
                SceneObject* now = resolve(name, true, ignored);
                RigidBody2D* b = now ? now->getInChildren<RigidBody2D>() : nullptr;
                if (!b) gone = true;
                // The exact comparison with zero works because Box2D clears a body's velocity when
                // it puts it to sleep. A vanished body also ends the wait, instead of letting it
                // run to the time limit.
                return gone || b->angularVelocity() == 0.0f;
            },
            max);
        // Must be tested before rested, since the condition also returns true when the body is
        // gone.
        if (gone)
            return error = name + " is gone after " + numberText(engine_.clock().time() - start) +
                           " s (no shown object of that name with a rigid body)", false;
        if (!rested) return error = name + " still turning after " + numberText(max) + " s", false;
        return true;
    }
    if (cmd == "rotate") {
        if (!args(2, 2)) return false;
        double deg;
        if (!toDouble(w[2], deg, -MaxDegrees, MaxDegrees))
            return error = "rotate needs degrees from " + numberText(-MaxDegrees) + " to " + numberText(MaxDegrees),
                   false;
        SceneObject* o = resolve(w[1], true, error);
        if (!o) return false;
        RigidBody2D* b = o->getInChildren<RigidBody2D>();
        if (!b) return error = w[1] + " has no rigid body", false;
        // The spin is cleared first, or the body would turn on from the new angle. No frame is
        // run, but setRotation() writes to the object at once, so a dump on the next line shows
        // the new rotation.
        b->setAngularVelocity(0);
        b->setRotation(static_cast<float>(deg));
        return true;
    }
    if (cmd == "expect-text") {
        if (!args(2, 2)) return false;
        SceneObject* o = resolve(w[1], true, error);
        if (!o) return false;
        const std::string* t = ObjectDump::textOf(*o);
        if (!t) return error = w[1] + " shows no text", false;
        // The whole text must match exactly, not just a part of it.
        if (*t != w[2]) return error = w[1] + " shows \"" + *t + "\", expected \"" + w[2] + "\"", false;
        return true;
    }
    if (cmd == "expect-active") {
        if (!args(2, 2)) return false;
        if (w[2] != "true" && w[2] != "false") return error = "expect-active needs true or false", false;
        // Hidden objects are searched too, as otherwise expecting false could not find its object.
        SceneObject* o = resolve(w[1], false, error);
        if (!o) return false;
        bool want = w[2] == "true";
        if (o->shownInHierarchy() != want)
            return error = w[1] + " is " + (o->shownInHierarchy() ? "shown" : "hidden") + ", expected " +
                           (want ? "shown" : "hidden"), false;
        return true;
    }
    if (cmd == "expect-sound") {  // expect-sound CLIP COUNT: plays recorded so far
        if (!args(2, 2)) return false;
        long long n;
        if (!toInt(w[2], n, 0, std::numeric_limits<long long>::max()))
            return error = "expect-sound needs a count from 0", false;
        std::size_t got = engine_.sound().count(w[1]);
        if (static_cast<long long>(got) != n)
            return error = "sound " + w[1] + " played " + std::to_string(got) + " times, expected " + w[2], false;
        return true;
    }
    if (cmd == "expect-log") {
        if (!args(1, 1)) return false;
        if (!engine_.log().contains(w[1])) return error = "debug log has no line with \"" + w[1] + "\"", false;
        return true;
    }
    if (cmd == "dump") {
        if (!args(0, 1)) return false;
        if (w.size() == 2) {
            SceneObject* o = resolve(w[1], false, error);
            if (!o) return false;
            out_ << ObjectDump::of(*o).dump(2) << "\n";
        } else {
            // Without a name the output is an array of the root's children; with one it is a
            // single object.
            nlohmann::json all = nlohmann::json::array();
            for (SceneObject* c : engine_.root().children()) all.push_back(ObjectDump::of(*c));
            out_ << all.dump(2) << "\n";
        }
        return true;
    }
    if (cmd == "screenshot") {
        if (!args(1, 1)) return false;
        if (!engine_.display()) return error = "no display to take a screenshot of", false;
        // The display fills in error itself if saving fails.
        return engine_.display()->saveScreenshot(w[1], error);
    }
    if (cmd == "pictures") {
        if (!args(0, 0)) return false;
        TextureCache* textures = engine_.display() ? engine_.display()->textures() : nullptr;
        if (!textures) return error = "no display that draws pictures", false;
        nlohmann::json r = {{"standIns", textures->standInsShown()}, {"arrivals", textures->arrivals()}};
        out_ << r.dump() << "\n";
        return true;
    }
    if (cmd == "scene") {
        long long n;
        if (!args(1, 1)) return false;
        if (!toInt(w[1], n, 0, IntMax)) return error = "scene needs a build index from 0", false;
        engine_.loadScene(static_cast<int>(n));
        // One frame is run after the load before the next line is read.
        engine_.runFrame();
        return true;
    }
    // Each command above returns from its own branch, so only an unmatched word gets here.
    error = "unknown command " + cmd;
    return false;
}

// Blank and comment lines are counted too, so the reported number matches the source. A quit
// request ends the run early with 0, and the lines after it are not run.
int ScriptDriver::runText(const std::string& text, const std::string& sourceName) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // getline leaves the carriage return of a Windows line ending in place, and split() breaks
        // only on spaces and tabs, so it would become part of the last word.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string error;
        if (!runLine(line, error)) {
            err_ << sourceName << ":" << number << ": " << line << "\n  " << error << "\n";
            return 1;
        }
        if (engine_.quitRequested()) break;
    }
    return 0;
}

int ScriptDriver::runFile(const std::string& path) {
    std::ifstream f(path);
    if (!f) {
        err_ << "cannot open script " << path << "\n";
        return 1;
    }
    std::stringstream ss;
    // An empty file puts nothing in the stream, and the run then passes with no lines.
    ss << f.rdbuf();
    return runText(ss.str(), path);
}

}  // namespace rz
