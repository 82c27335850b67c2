// What must hold for any text found in the preferences file. Shared by the libFuzzer target
// (fuzz/preferences_fuzz.cpp) and the corpus replay test (tests/robustness).
//
// Two levels: the decoder on its own (accepts only an object of integers, a value past 32
// bits reading 0, and what it accepts survives a write and a read), and the real load through the file layer in a
// scratch directory (a good file is taken as it is and left alone; any other file is moved
// aside byte for byte, the store starts empty and says so in the debug log; the next change
// is written and reads back).
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "Scratch.h"
#include "platform/core/DebugLog.h"
#include "platform/services/Files.h"
#include "platform/services/PreferencesStore.h"

namespace rzfuzz {

inline std::string checkPreferencesDecode(const std::string& text) {
    std::map<std::string, int> values;
    std::string error;
    if (!rz::PreferencesStore::decode(text, values, error)) {
        if (error.empty()) return "rejected without a message";
        if (!values.empty()) return "rejected but filled the values";
        return {};
    }
    // Each entry needs at least "":0 in the text.
    if (values.size() * 4 > text.size()) return "more entries than the text can hold";
    std::map<std::string, int> back;
    std::string backError;
    if (!rz::PreferencesStore::decode(rz::PreferencesStore::encode(values), back, backError))
        return "the writer's form of accepted preferences is rejected: " + backError;
    if (back != values) return "accepted preferences change when written and read back";
    return {};
}

inline std::string slurpFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the store's load on `text` as the preferences file of `dir` (an existing, otherwise
// empty directory that this function empties again before it returns).
inline std::string checkPreferencesLoad(const std::string& dir, const std::string& text) {
    namespace fs = std::filesystem;
    EmptyOnExit cleanup{dir};
    const std::string file = dir + "/" + rz::PreferencesStore::FileName;
    if (!writeScratchFile(dir, rz::PreferencesStore::FileName, text)) return "scratch file not written";
    rz::Files files(dir);
    rz::DebugLog log;
    log.setEcho(false);
    rz::PreferencesStore store(files, log);
    store.load();

    std::map<std::string, int> expected;
    std::string error;
    const bool good = text.size() <= 64 * 1024 && rz::PreferencesStore::decode(text, expected, error);
    if (good) {
        if (store.values() != expected) return "a good file loads other values than it holds";
        // A value past 32 bits reads 0 for its key and is reported once; nothing else is.
        if (error.empty() && !log.lines().empty()) return "a good file was reported: " + log.lines().front();
        if (!error.empty() && log.lines().size() != 1) return "a value past 32 bits was not reported once";
        if (slurpFile(file) != text) return "loading a good file changed it";
    } else {
        if (!store.values().empty()) return "a bad file left values in the store";
        if (fs::exists(file)) return "a bad file was not moved aside";
        const std::string aside = file + ".unreadable";
        if (!fs::exists(aside)) return "a bad file was not kept as preferences.json.unreadable";
        if (slurpFile(aside) != text) return "the kept-aside file differs from the bad file";
        if (log.lines().size() != 1 || log.lines().front().find("preferences") == std::string::npos)
            return "a bad file was not reported once in the debug log";
    }
    // The next change is written and a fresh store reads what this one holds.
    if (!store.set("SoundState", 1)) return "the first change after the load was not written";
    rz::PreferencesStore again(files, log);
    again.load();
    if (again.values() != store.values()) return "the written preferences read back differently";
    return {};
}

}  // namespace rzfuzz
