// Integers under text keys, kept in one file ("preferences.json") of the data directory and
// replaced atomically on every change. A missing key reads 0, and so does a value past 32
// bits (logged; the other keys keep theirs). A file that cannot be read or decoded is moved
// aside (".unreadable") and the store starts empty, so a bad file never stops the app and is
// never silently overwritten. A change whose write failed (a full disk) stays pending: the
// engine writes it again each frame until it lands (flush), and once more when the app quits.
#pragma once
#include <map>
#include <string>

namespace rz {

class Files;
class DebugLog;

class PreferencesStore {
public:
    static constexpr const char* FileName = "preferences.json";
    PreferencesStore(Files& files, DebugLog& log);

    void load();
    bool has(const std::string& key) const { return values_.count(key) != 0; }
    int get(const std::string& key, int fallback = 0) const;
    // Stores and writes at once; returns false (and logs) when the file could not be written,
    // which leaves the change pending.
    bool set(const std::string& key, int value);
    bool remove(const std::string& key);
    // Whether a change is not in the file yet (its write failed).
    bool pending() const { return pending_; }
    // Writes a pending change again; true when nothing is pending any more.
    bool flush();
    const std::map<std::string, int>& values() const { return values_; }

    // Decodes the file text; false on anything that is not an object of integers. A value
    // past 32 bits reads as 0 for its key alone and is named in `error` with the result true.
    static bool decode(const std::string& text, std::map<std::string, int>& out, std::string& error);
    static std::string encode(const std::map<std::string, int>& values);

private:
    bool save();
    Files& files_;
    DebugLog& log_;
    std::map<std::string, int> values_;
    bool pending_ = false;
};

}  // namespace rz
