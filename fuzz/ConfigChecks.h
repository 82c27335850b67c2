// What must hold for any text found in the app's settings file ("config.json": store-page
// links and advert identifiers). Shared by the libFuzzer target (fuzz/config_fuzz.cpp) and
// the corpus replay test. The decoder takes only an object, keeps the default of every key
// that is missing or not a text, and what it reads survives a write and a read; the load
// through the file layer never changes or moves an existing file and always gives usable
// settings.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Scratch.h"
#include "platform/core/DebugLog.h"
#include "platform/services/Files.h"
#include "shell/AppConfig.h"

namespace rzfuzz {

inline bool sameConfig(const rz::AppConfig& a, const rz::AppConfig& b) {
    return a.linkStore == b.linkStore && a.linkStoreThangBan == b.linkStoreThangBan && a.appId == b.appId &&
           a.bannerId == b.bannerId && a.interstitialId == b.interstitialId;
}

inline std::string checkConfigDecode(const std::string& text) {
    const rz::AppConfig defaults;
    rz::AppConfig read;
    std::string error;
    if (!rz::AppConfig::decode(text, read, error)) {
        if (error.empty()) return "rejected without a message";
        if (!sameConfig(read, defaults)) return "rejected but changed the settings";
        return {};
    }
    std::string written;
    try {
        written = read.encode();
    } catch (const std::exception& e) {
        return std::string("accepted settings cannot be written: ") + e.what();
    }
    rz::AppConfig back;
    std::string backError;
    if (!rz::AppConfig::decode(written, back, backError) || !backError.empty())
        return "the writer's form of accepted settings is not read cleanly: " + backError;
    if (!sameConfig(back, read)) return "accepted settings change when written and read back";
    return {};
}

// Runs the load on `text` as config.json of `dir` (an existing, otherwise empty directory
// that this function empties again before it returns).
inline std::string checkConfigLoad(const std::string& dir, const std::string& text) {
    EmptyOnExit cleanup{dir};
    const std::string file = dir + "/" + rz::AppConfig::FileName;
    if (!writeScratchFile(dir, rz::AppConfig::FileName, text)) return "scratch file not written";
    rz::Files files(dir);
    rz::DebugLog log;
    log.setEcho(false);
    rz::AppConfig loaded;
    try {
        loaded = rz::AppConfig::load(files, log);
    } catch (const std::exception& e) {
        return std::string("the load threw: ") + e.what();
    }
    std::ifstream in(file, std::ios::binary);
    const std::string after{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (after != text) return "the load changed an existing settings file";
    rz::AppConfig expected;
    std::string error;
    const bool good = text.size() <= 64 * 1024 && rz::AppConfig::decode(text, expected, error);
    if (!good) expected = rz::AppConfig{};
    if (!sameConfig(loaded, expected)) return "the load gave other settings than the file holds";
    if (!good && log.lines().empty()) return "an unusable settings file was not reported";
    return {};
}

}  // namespace rzfuzz
