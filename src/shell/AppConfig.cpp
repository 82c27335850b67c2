/*
 * Reads the app's settings from a JSON file and writes the defaults out when there is none. One
 * table, kFields, pairs each JSON key with its member and drives both decode and encode. load
 * starts from a default config and returns a usable one on every path, logging what went wrong.
 */
#include "shell/AppConfig.h"

#include <nlohmann/json.hpp>

#include "platform/core/DebugLog.h"
#include "platform/services/Files.h"

namespace rz {

namespace {
constexpr std::size_t MaxBytes = 64 * 1024;

struct Field {
    const char* key;
    std::string AppConfig::*member;
};
// A new setting needs a row here, or it is neither read nor written.
constexpr Field kFields[] = {
    {"linkStore", &AppConfig::linkStore},
    {"linkStoreThangBan", &AppConfig::linkStoreThangBan},
    {"appId", &AppConfig::appId},
    {"bannerId", &AppConfig::bannerId},
    {"interstitialId", &AppConfig::interstitialId},
    {"bannerLink", &AppConfig::bannerLink},
    {"interstitialLink", &AppConfig::interstitialLink},
};
}  // namespace

bool AppConfig::decode(const std::string& text, AppConfig& out, std::string& error) {
    // The false argument turns exceptions off; malformed text comes back as a discarded value.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return false;
    }
    // Starting from a copy of out lets skipped keys keep the values they had.
    AppConfig read = out;
    for (const Field& f : kFields) {
        auto it = j.find(f.key);
        if (it == j.end()) continue;
        if (!it->is_string()) {
            error = std::string(f.key) + " is not a text; its default is used";
            continue;
        }
        read.*f.member = it->get<std::string>();
    }
    out = std::move(read);
    return true;
}

std::string AppConfig::encode() const {
    // ordered_json keeps the keys in table order instead of sorting them.
    nlohmann::ordered_json j;
    for (const Field& f : kFields) j[f.key] = this->*f.member;
    return j.dump(2) + "\n";
}

AppConfig AppConfig::load(Files& files, DebugLog& log) {
    AppConfig config;
    // Only an absent file is written; one that exists but fails to read is never overwritten.
    if (!files.exists(FileName)) {
        std::string text = config.encode();
        FileResult w = files.writeAtomic(FileName, std::vector<unsigned char>(text.begin(), text.end()));
        if (!w) log.write("config: could not write the defaults: " + w.error);
        return config;
    }
    FileResult r = files.read(FileName, MaxBytes);
    if (!r) {
        log.write("config: " + r.error + "; the defaults are used");
        return config;
    }
    std::string error;
    if (!decode(std::string(r.bytes.begin(), r.bytes.end()), config, error))
        log.write("config: " + files.path(FileName) + ": " + error + "; the defaults are used");
    else if (!error.empty())
        log.write("config: " + error);
    return config;
}

}  // namespace rz
