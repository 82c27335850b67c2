// Team numbers as text, the form in which saved wheels and team buttons carry them.
// Writing gives plain decimal digits ("7", never "+7" or "07"). Parsing is the standard
// decimal integer parse: optional white space, an optional sign, digits, optional white
// space; anything else, the empty text and values outside 32 bits fail.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rz {

class TeamNumber {
public:
    static std::string write(std::int32_t n);
    static std::optional<std::int32_t> parse(std::string_view text) noexcept;
    // Describes why `text` does not parse, for log lines; quotes the text.
    static std::string formatError(std::string_view text);
};

}  // namespace rz
