// The names of the party draw's players, kept for next time in players.json in the data
// directory: written like every other file (through Files: atomically, and in the browser to
// the same lasting storage as the saved wheels). A file that is not a list this app wrote
// is kept aside (".unreadable") and the list starts empty. Owned by the game state, loaded
// by the start-up load; the players popup changes and saves it.
#pragma once
#include <string>
#include <vector>

namespace rz {

class DebugLog;
class Files;

class PartyPlayers {
public:
    static constexpr const char* FileName = "players.json";
    static constexpr std::size_t MaxFileBytes = 16 * 1024;
    static constexpr std::size_t MaxNameBytes = 64;  // a longer typed name is cut (whole characters)

    PartyPlayers(Files& files, DebugLog& log) : files_(files), log_(log) {}

    void load();
    const std::vector<std::string>& names() const { return names_; }
    // Adds a name (spaces around it trimmed); false for an empty name, one already there or
    // a full list (PartyDraw::MaxPlayers).
    bool add(const std::string& name);
    bool removeAt(std::size_t i);
    // Writes the list; false (logged) when the write failed.
    bool save();

    static std::string trimmed(const std::string& name);
    static std::string encode(const std::vector<std::string>& names);
    static bool decode(const std::string& text, std::vector<std::string>& out);

private:
    Files& files_;
    DebugLog& log_;
    std::vector<std::string> names_;
};

}  // namespace rz
