/*
 * Converts between team numbers and the text of a wheel link: a key, '=' and a comma-separated
 * list. Parsing decodes the text, checks the key and sorts each item into accepted numbers,
 * non-numbers, unknown teams or a count past the limit; the last three feed a one-line description
 * of what was skipped. Writing builds the same form from numbers, which can first be drawn from a
 * saved wheel.
 */
#include "state/WheelLink.h"

#include <charconv>
#include <optional>

#include "catalogue/TeamNumber.h"
#include "state/SavedWheel.h"

namespace rz {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The text with its %XX escapes decoded, or nothing for a broken escape.
std::optional<std::string> percentDecoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out.push_back(text[i]);
            continue;
        }
        // Both hex digits must lie inside the text: for "%4" i + 2 equals the size, so the whole
        // text is refused.
        if (i + 2 >= text.size()) return std::nullopt;
        const int hi = hexValue(text[i + 1]);
        const int lo = hexValue(text[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
    }
    return out;
}

// Plain decimal digits only: no sign, no spaces, no leading "+"; a value past 32 bits is not
// a number either. Leading zeros are read ("007" is 7), as a hand-typed link may hold them.
std::optional<std::int32_t> digitsOf(std::string_view item) {
    if (item.empty()) return std::nullopt;
    // from_chars would accept a leading minus, so the digits are checked first; ec then catches a
    // value past 2147483647.
    for (char c : item)
        if (c < '0' || c > '9') return std::nullopt;
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
    if (ec != std::errc() || end != item.data() + item.size()) return std::nullopt;
    return value;
}

}  // namespace

WheelLink::Parsed WheelLink::parse(std::string_view text, const std::function<bool(std::int32_t)>& isTeam,
                                   std::size_t limit) {
    Parsed out;
    if (const std::size_t hash = text.find('#'); hash != std::string_view::npos) text.remove_prefix(hash + 1);
    // Decoding comes before the split, so an escaped comma also separates items: "%2C" gives 2 *
    // 16 + 12 = 44, the code of ','.
    const std::optional<std::string> decoded = percentDecoded(text);
    if (!decoded) return out;
    std::string_view body = *decoded;
    if (body.size() <= Key.size() || body.substr(0, Key.size()) != Key || body[Key.size()] != '=') return out;
    body.remove_prefix(Key.size() + 1);
    out.wellFormed = true;
    if (body.empty()) return out;  // "wheel=": a link to an empty wheel
    std::size_t start = 0;
    // With <= a trailing comma yields a last empty item: for "5," the second pass starts at 2,
    // equal to the size, and files "" under notNumbers. Then start becomes 3 and the loop ends.
    while (start <= body.size()) {
        std::size_t comma = body.find(',', start);
        if (comma == std::string_view::npos) comma = body.size();
        const std::string_view item = body.substr(start, comma - start);
        const std::optional<std::int32_t> n = digitsOf(item);
        // The limit is tested last, so only real teams count as past it; a repeated number is kept
        // and uses up another place.
        if (!n)
            out.notNumbers.emplace_back(item);
        else if (!isTeam(*n))
            out.noTeam.emplace_back(item);
        else if (out.numbers.size() >= limit)
            ++out.pastLimit;
        else
            out.numbers.push_back(*n);
        start = comma + 1;
    }
    return out;
}

std::string WheelLink::write(const std::vector<std::int32_t>& numbers) {
    std::string out(Key);
    out += '=';
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(numbers[i]);
    }
    return out;
}

// Elements that don't parse are left out, and their count goes to unreadable unless that is null.
std::vector<std::int32_t> WheelLink::numbersOf(const SavedWheel& wheel, std::size_t* unreadable) {
    std::vector<std::int32_t> out;
    std::size_t bad = 0;
    for (const std::string& element : wheel) {
        if (const std::optional<std::int32_t> n = TeamNumber::parse(element))
            out.push_back(*n);
        else
            ++bad;
    }
    if (unreadable) *unreadable = bad;
    return out;
}

std::string WheelLink::describeSkipped(const Parsed& parsed) {
    if (!parsed.skippedAny()) return {};
    // A few of each kind by name; a long link of junk stays one readable line.
    constexpr std::size_t Shown = 3;
    std::string out = "Skipped: ";
    bool first = true;
    auto add = [&](const std::string& part) {
        if (!first) out += ", ";
        out += part;
        first = false;
    };
    auto addItems = [&](const std::vector<std::string>& items, const char* why) {
        // With five unknown teams, three are named and the rest become "2 more (no such team)".
        for (std::size_t i = 0; i < items.size() && i < Shown; ++i)
            add((items[i].empty() ? std::string("an empty item") : items[i]) + " (" + why + ")");
        if (items.size() > Shown) add(std::to_string(items.size() - Shown) + " more (" + why + ")");
    };
    addItems(parsed.noTeam, "no such team");
    addItems(parsed.notNumbers, "not a number");
    if (parsed.pastLimit) add(std::to_string(parsed.pastLimit) + " past the wheel's limit");
    return out;
}

}  // namespace rz
