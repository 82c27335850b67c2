// Integers under text keys, kept in one file ("preferences.json") of the data directory and
// replaced atomically on every change. A missing key reads 0. A file that cannot be read or
// decoded is moved aside (".unreadable") and the store starts empty, so a bad file never
// stops the app and is never silently overwritten.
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
    // Stores and writes at once; returns false (and logs) when the file could not be written.
    bool set(const std::string& key, int value);
    bool remove(const std::string& key);
    const std::map<std::string, int>& values() const { return values_; }

    // Decodes the file text; false on anything that is not an object of integers.
    static bool decode(const std::string& text, std::map<std::string, int>& out, std::string& error);
    static std::string encode(const std::map<std::string, int>& values);

private:
    bool save();
    Files& files_;
    DebugLog& log_;
    std::map<std::string, int> values_;
};

}  // namespace rz
