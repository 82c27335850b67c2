/*
 * Holds a short list of distinct, non-empty names and stores it as JSON. Names that are typed and
 * names from the file both go through trimmed, so duplicates are compared in the same cleaned
 * form. add and removeAt change only the list in memory; the caller must call save to write it,
 * and a failed save is not repeated here.
 */
#include "state/PartyPlayers.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/DebugLog.h"
#include "platform/services/Files.h"
#include "state/PartyDraw.h"

namespace rz {

namespace {
constexpr const char* Format = "razuvad-players";
constexpr int Version = 1;
}  // namespace

std::string PartyPlayers::trimmed(const std::string& name) {
    const auto first = name.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    std::string t = name.substr(first, name.find_last_not_of(" \t\r\n") - first + 1);
    // The limit counts bytes, not characters. If a two-byte character fills bytes 63 and 64, cut
    // steps back from 64 to 63 and the whole character is dropped.
    if (t.size() > MaxNameBytes) {
        std::size_t cut = MaxNameBytes;
        while (cut > 0 && (static_cast<unsigned char>(t[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
        t.erase(cut);
    }
    return t;
}

std::string PartyPlayers::encode(const std::vector<std::string>& names) {
    return nlohmann::json{{"format", Format}, {"version", Version}, {"players", names}}.dump(1) + "\n";
}

bool PartyPlayers::decode(const std::string& text, std::vector<std::string>& out) {
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    // Malformed text parses to a discarded value, which is not an object and fails the first test.
    // The order matters: a const lookup with [] needs the key to exist, so contains comes before
    // it.
    if (!j.is_object() || j.value("format", "") != Format || !j.contains("version") ||
        !j["version"].is_number_integer() || j["version"].get<int>() != Version || !j.contains("players") ||
        !j["players"].is_array())
        return false;
    std::vector<std::string> read;
    for (const nlohmann::json& n : j["players"]) {
        // One element that is not a string refuses the whole list, while an empty or repeated name
        // is merely skipped.
        if (!n.is_string()) return false;
        const std::string name = trimmed(n.get<std::string>());
        if (name.empty() || std::find(read.begin(), read.end(), name) != read.end()) continue;
        // Names past the limit are dropped, so a longer list keeps its first ones.
        if (read.size() < PartyDraw::MaxPlayers) read.push_back(name);
    }
    out = std::move(read);
    return true;
}

void PartyPlayers::load() {
    names_.clear();
    files_.claim(FileName);
    if (!files_.exists(FileName)) return;
    const FileResult r = files_.read(FileName, MaxFileBytes);
    std::vector<std::string> read;
    if (r.ok && decode(std::string(r.bytes.begin(), r.bytes.end()), read)) {
        names_ = std::move(read);
        return;
    }
    // r.ok here means the bytes were read but decode refused them; otherwise the read's own error
    // is the reason.
    const std::string why = r.ok ? "is not a list of players this app wrote" : r.error;
    const std::string aside = files_.keepAside(FileName);
    log_.write("players " + files_.path(FileName) + " " + why + "; the list starts empty; " +
               (aside.empty() ? "the file could not be moved aside" : "the file was kept as " + aside));
}

bool PartyPlayers::add(const std::string& name) {
    const std::string t = trimmed(name);
    if (t.empty() || names_.size() >= PartyDraw::MaxPlayers) return false;
    if (std::find(names_.begin(), names_.end(), t) != names_.end()) return false;
    names_.push_back(t);
    return true;
}

bool PartyPlayers::removeAt(std::size_t i) {
    if (i >= names_.size()) return false;
    names_.erase(names_.begin() + static_cast<std::ptrdiff_t>(i));
    return true;
}

bool PartyPlayers::save() {
    const std::string text = encode(names_);
    const FileResult r = files_.writeAtomic(FileName, std::vector<unsigned char>(text.begin(), text.end()));
    if (!r.ok) log_.write("players not saved: " + r.error);
    return r.ok;
}

}  // namespace rz
