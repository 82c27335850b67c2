// The results of past spins on both wheels, the latest 200, for the history popup: which
// team, on which wheel ("Clubs", "Nations" or "Wheel N") and when. Owned by the game state,
// loaded at start-up from history.json in the data directory and written after every result
// (once per result, in the frame after it, never per frame) like every other file: atomically, through Files, so
// in the browser it goes to the same storage as the saved wheels. A damaged or foreign file
// is kept aside (".unreadable") and history starts empty; a failed write is tried again.
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace rz {

class DebugLog;
class Files;
struct WheelResult;

class History {
public:
    static constexpr std::size_t MaxEntries = 200;
    static constexpr const char* FileName = "history.json";
    static constexpr std::size_t MaxFileBytes = 256 * 1024;

    struct Entry {
        std::int32_t number = 0;  // the team number (ready-made wheels: the catalogue's, 0 if none)
        std::string team;         // the name shown
        std::string wheel;        // "Clubs", "Nations" or "Wheel N"
        std::int64_t time = 0;    // seconds since 1970, UTC
        std::string crest;        // the sprite key of its logo ("" when it had none)
        bool operator==(const Entry&) const = default;
    };

    History(Files& files, DebugLog& log) : files_(files), log_(log) {}

    // Replaces what is held by the file's entries (a missing file: none).
    void load();
    // A result as the history keeps it (results that name no team are not kept).
    static bool keeps(const WheelResult& r);
    static Entry entryOf(const WheelResult& r, std::int64_t time);
    // Adds the newest entry (dropping the oldest past MaxEntries); the next retrySave writes
    // it, so the result's own saves (fight mode's) come first.
    void add(Entry e);
    // Empties the history and writes it at once.
    void clear();
    // Writes the entries when the file does not hold them yet; true when it does.
    bool retrySave();
    bool saved() const { return saved_; }

    // Oldest first.
    const std::deque<Entry>& entries() const { return entries_; }
    // How many entries name this team.
    int countOf(const std::string& team) const;

    // The file's text for these entries and the entries of a file's text (false: not ours).
    static std::string encode(const std::deque<Entry>& entries);
    static bool decode(const std::string& text, std::deque<Entry>& out);

private:
    void save();
    Files& files_;
    DebugLog& log_;
    std::deque<Entry> entries_;
    bool saved_ = true;
    bool failing_ = false;  // the last write failed (logged once until one lands)
};

}  // namespace rz
