#include "catalogue/TeamNumber.h"

namespace rz {

namespace {
// The white space the standard parse skips: tab, line feed, vertical tab, form feed,
// carriage return and space.
bool isParseSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
}  // namespace

std::string TeamNumber::write(std::int32_t n) { return std::to_string(n); }

std::optional<std::int32_t> TeamNumber::parse(std::string_view text) noexcept {
    std::size_t i = 0;
    const std::size_t end = text.size();
    while (i < end && isParseSpace(text[i])) ++i;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t digitsStart = i;
    // Accumulate as a negative number so that -2147483648 fits.
    std::int64_t value = 0;
    while (i < end && text[i] >= '0' && text[i] <= '9') {
        value = value * 10 + (text[i] - '0');
        if (value > std::int64_t{2147483648}) return std::nullopt;
        ++i;
    }
    if (i == digitsStart) return std::nullopt;
    while (i < end && isParseSpace(text[i])) ++i;
    if (i != end) return std::nullopt;
    if (negative) value = -value;
    if (value > std::int64_t{2147483647}) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::string TeamNumber::formatError(std::string_view text) {
    return "team number text \"" + std::string(text) + "\" is not a 32-bit decimal integer";
}

}  // namespace rz
