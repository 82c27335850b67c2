// The headless script driver: runs a script of lines, one command each, against a running
// engine (see docs/scripting.md for the language). Every failure (a failed expect-*, an
// unknown command, a name that matches no object) is reported with its line number and line
// and ends the run with a non-zero status.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace rz {

class Engine;
class SceneObject;

class ScriptDriver {
public:
    ScriptDriver(Engine& engine, std::ostream& out, std::ostream& err) : engine_(engine), out_(out), err_(err) {}

    // 0 when every line passed, 1 otherwise.
    int runFile(const std::string& path);
    int runText(const std::string& text, const std::string& sourceName = "script");
    // Runs one command line; false with a reason on failure.
    bool runLine(const std::string& line, std::string& error);

    // Splits a line into words; "quoted text" with \" and \\ escapes is one word.
    static bool split(const std::string& line, std::vector<std::string>& words, std::string& error);

private:
    SceneObject* resolve(const std::string& name, bool shownOnly, std::string& error);
    bool tapAt(SceneObject& o, bool down, bool up, std::string& error);

    Engine& engine_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace rz
