/*
 * Keeps a bounded list of wheel results in memory and mirrors it to a JSON file. add only marks
 * the list unsaved; retrySave does the write and, when it fails, tries again on its next call,
 * while clear writes at once. load passes the file's text to decode, and a file that cannot be
 * read or decoded is moved aside, leaving the list empty. encode and decode must agree on the
 * field names, the format tag and the version.
 */
#include "state/History.h"

#include <nlohmann/json.hpp>

#include "platform/core/DebugLog.h"
#include "platform/services/Files.h"
#include "state/WheelResult.h"

namespace rz {

namespace {
constexpr const char* Format = "razuvad-history";
constexpr int Version = 1;
}  // namespace

bool History::keeps(const WheelResult& r) { return r.named(); }

History::Entry History::entryOf(const WheelResult& r, std::int64_t time) {
    Entry e;
    e.number = r.number;
    e.team = r.name;
    // A wheel that is neither Clubs nor Nations is labelled by its slot, so slot 2 gives "Wheel
    // 2".
    e.wheel = r.wheel == WheelResult::Wheel::Clubs     ? "Clubs"
              : r.wheel == WheelResult::Wheel::Nations ? "Nations"
                                                       : "Wheel " + std::to_string(r.slot);
    e.time = time;
    e.crest = r.logo.key;
    return e;
}

std::string History::encode(const std::deque<Entry>& entries) {
    // Starting from an explicit array writes an empty history as [] and not as null, which decode
    // would refuse.
    nlohmann::json results = nlohmann::json::array();
    for (const Entry& e : entries)
        results.push_back({{"number", e.number}, {"team", e.team}, {"wheel", e.wheel}, {"time", e.time}, {"crest", e.crest}});
    const nlohmann::json doc = {{"format", Format}, {"version", Version}, {"results", results}};
    return doc.dump(1);
}

bool History::decode(const std::string& text, std::deque<Entry>& out) {
    // With exceptions turned off, malformed text comes back as a discarded value instead of a
    // throw.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return false;
    const auto format = doc.find("format");
    const auto version = doc.find("version");
    const auto results = doc.find("results");
    // A different version is refused just like a foreign format, so raising Version makes load put
    // existing files aside.
    if (format == doc.end() || *format != Format || version == doc.end() || *version != Version ||
        results == doc.end() || !results->is_array())
        return false;
    // Entries gather here first, so a bad one halfway through leaves out untouched.
    std::deque<Entry> read;
    for (const nlohmann::json& r : *results) {
        if (!r.is_object()) return false;
        const auto n = r.find("number"), team = r.find("team"), wheel = r.find("wheel"), time = r.find("time");
        if (n == r.end() || !n->is_number_integer() || team == r.end() || !team->is_string() || wheel == r.end() ||
            !wheel->is_string() || time == r.end() || !time->is_number_integer())
            return false;
        // Read as 64 bits before the range check, so 2147483648 is refused instead of wrapping to
        // a negative number.
        const auto number = n->get<std::int64_t>();
        if (number < INT32_MIN || number > INT32_MAX) return false;
        // The crest is only a picture's name: one this app does not know draws nothing.
        const auto crest = r.find("crest");
        // A missing crest is accepted and becomes an empty string below, but one of another type
        // refuses the whole file.
        if (crest != r.end() && !crest->is_string()) return false;
        read.push_back({static_cast<std::int32_t>(number), team->get<std::string>(), wheel->get<std::string>(),
                        time->get<std::int64_t>(), crest == r.end() ? std::string() : crest->get<std::string>()});
    }
    // A longer list (an edited file) keeps its newest entries.
    while (read.size() > MaxEntries) read.pop_front();
    out = std::move(read);
    return true;
}

void History::load() {
    // After this reset a missing or refused file leaves an empty history that counts as saved, so
    // retrySave writes nothing until an add.
    entries_.clear();
    saved_ = true;
    failing_ = false;
    files_.claim(FileName);
    if (!files_.exists(FileName)) return;
    const FileResult r = files_.read(FileName, MaxFileBytes);
    std::deque<Entry> read;
    if (r.ok && decode(std::string(r.bytes.begin(), r.bytes.end()), read)) {
        entries_ = std::move(read);
        return;
    }
    const std::string why = r.ok ? "is not a history this app wrote" : r.error;
    const std::string aside = files_.keepAside(FileName);
    log_.write("history " + files_.path(FileName) + " " + why + "; history starts empty; " +
               (aside.empty() ? "the file could not be moved aside" : "the file was kept as " + aside));
}

void History::add(Entry e) {
    entries_.push_back(std::move(e));
    while (entries_.size() > MaxEntries) entries_.pop_front();
    saved_ = false;  // written by the next retrySave, after the result's other listeners
}

void History::clear() {
    entries_.clear();
    save();
}

bool History::retrySave() {
    if (!saved_) save();
    return saved_;
}

int History::countOf(const std::string& team) const {
    int n = 0;
    for (const Entry& e : entries_) n += e.team == team ? 1 : 0;
    return n;
}

void History::save() {
    const std::string text = encode(entries_);
    const FileResult r = files_.writeAtomic(FileName, std::vector<unsigned char>(text.begin(), text.end()));
    // Only the first failure in a row is logged, as retrySave may come back here often; a success
    // clears failing_, so a later failure is logged again.
    if (!r.ok && !failing_) log_.write("history not saved: " + r.error + "; trying again");
    failing_ = !r.ok;
    saved_ = r.ok;
}

}  // namespace rz
