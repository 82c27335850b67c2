// A saved wheel carried in a link: the fragment "wheel=79,82" of the page's address holds the
// wheel's team numbers in order. Written by "Share wheel" and by `razuvad-wheel link`; read when
// the page is opened with such a fragment and by `razuvad-wheel write --link`. Reading never
// fails as a whole on a bad number: it keeps the good ones and tells what it skipped, so the
// reader can show both before anything is written. Pure text work; whether a number stands for
// a team is the caller's to say.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rz {

class SavedWheel;

class WheelLink {
public:
    static constexpr std::string_view Key = "wheel";

    struct Parsed {
        // The text is "wheel=" and comma-separated items (after an optional "#", or the part
        // after the "#" of a whole address). When false, nothing else is filled in.
        bool wellFormed = false;
        std::vector<std::int32_t> numbers;    // the teams to add, in link order, at most the slot limit
        std::vector<std::string> noTeam;      // numbers no team stands for ("437", "0")
        std::vector<std::string> notNumbers;  // items that are not numbers ("abc", "", "7x")
        std::size_t pastLimit = 0;            // team numbers after the slot was full

        bool skippedAny() const { return !noTeam.empty() || !notNumbers.empty() || pastLimit != 0; }
    };

    // Reads a fragment: "#wheel=1,2", "wheel=1,2" or a whole address holding "#wheel=1,2".
    // Items are plain decimal digits; percent escapes are decoded first (a bad escape makes
    // the text malformed). At most `limit` numbers are kept; later team numbers count as
    // pastLimit.
    static Parsed parse(std::string_view text, const std::function<bool(std::int32_t)>& isTeam, std::size_t limit);

    // The fragment for a list of team numbers, without "#": "wheel=79,82".
    static std::string write(const std::vector<std::int32_t>& numbers);
    // The team numbers of a saved wheel's elements, in order; elements that are not numbers
    // are left out (and counted in `unreadable` when given).
    static std::vector<std::int32_t> numbersOf(const SavedWheel& wheel, std::size_t* unreadable = nullptr);

    // One line for the user about what a parse skipped ("Skipped: 437 (no such team), abc
    // (not a number)"), or empty when nothing was skipped.
    static std::string describeSkipped(const Parsed& parsed);
};

}  // namespace rz
