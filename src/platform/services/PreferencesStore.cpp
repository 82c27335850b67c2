/*
 * Keeps a map of integers in memory and mirrors it as JSON in one file through Files. load() fills
 * the map at the start; set() and remove() change it first and then write the whole of it. When a
 * write fails the change stays in the map and pending_ is raised, which is what flush() goes by.
 * decode() and encode() only convert text and touch no member.
 */
#include "platform/services/PreferencesStore.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "platform/core/DebugLog.h"
#include "platform/services/Files.h"

namespace rz {

namespace {
constexpr std::size_t MaxPreferencesBytes = 64 * 1024;
}

// Files::removeStrayTemporaries skips names that were not claimed, so this must run before that
// clean-up for the leftovers of a killed save to go.
PreferencesStore::PreferencesStore(Files& files, DebugLog& log) : files_(files), log_(log) { files_.claim(FileName); }

bool PreferencesStore::decode(const std::string& text, std::map<std::string, int>& out, std::string& error) {
    // The false turns exceptions off: bad text comes back as a discarded value instead of a throw.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    if (!j.is_object()) {
        error = "not a JSON object";
        return false;
    }
    // Filled apart from out, so a bad entry halfway leaves the caller's map as it was.
    std::map<std::string, int> values;
    std::string outOfRange;
    for (auto it = j.begin(); it != j.end(); ++it) {
        // A fraction, or a number too long for 64 bits, which the parser turns into a float,
        // rejects the whole text.
        if (!it.value().is_number_integer()) {
            error = "value of \"" + it.key() + "\" is not an integer";
            return false;
        }
        // Capped before the cast: 18446744073709551615 would otherwise turn into -1 and pass the
        // range test below, while the capped value fails it and reads as 0.
        long long v = it.value().is_number_unsigned() ? static_cast<long long>(std::min<unsigned long long>(
                                                            it.value().get<unsigned long long>(),
                                                            static_cast<unsigned long long>(std::numeric_limits<long long>::max())))
                                                      : it.value().get<long long>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
            outOfRange += (outOfRange.empty() ? "" : "; ") + std::string("value of \"") + it.key() +
                          "\" is out of range, read as 0";
            v = 0;
        }
        values[it.key()] = static_cast<int>(v);
    }
    out = std::move(values);
    error = outOfRange;
    return true;
}

std::string PreferencesStore::encode(const std::map<std::string, int>& values) {
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : values) j[k] = v;
    return j.dump(2) + "\n";
}

void PreferencesStore::load() {
    values_.clear();
    // exists() does not follow links, so a link under this name goes on to read(), which refuses
    // it, and is then moved aside.
    if (!files_.exists(FileName)) return;
    FileResult r = files_.read(FileName, MaxPreferencesBytes);
    std::string error;
    if (r.ok) {
        std::string text(r.bytes.begin(), r.bytes.end());
        if (decode(text, values_, error)) {
            if (!error.empty()) log_.write("preferences: " + files_.path(FileName) + ": " + error);
            return;
        }
    } else {
        error = r.error;
    }
    std::string aside = files_.keepAside(FileName);
    log_.write("preferences: " + files_.path(FileName) + " unreadable (" + error + "); starting with defaults" +
               (aside.empty() ? std::string(", could not move it aside") : ", kept as " + aside));
    values_.clear();
}

int PreferencesStore::get(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

bool PreferencesStore::set(const std::string& key, int value) {
    values_[key] = value;
    return save();
}

bool PreferencesStore::remove(const std::string& key) {
    values_.erase(key);
    return save();
}

bool PreferencesStore::flush() { return !pending_ || save(); }

bool PreferencesStore::save() {
    std::string text = encode(values_);
    FileResult r = files_.writeAtomic(FileName, std::vector<unsigned char>(text.begin(), text.end()));
    // Logged when the trouble starts, not at every try of it.
    if (!r.ok && !pending_) log_.write("preferences: not saved (tried again until it lands): " + r.error);
    // Set after the log test, which needs the previous outcome: 100 failed tries in a row log one
    // line, and a success arms the message again.
    pending_ = !r.ok;
    return r.ok;
}

}  // namespace rz
