// The wheel carried in a link: what a fragment adds and what it skips, one row per case with a
// row for every kind of malformed text, and the way back from a saved wheel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/WheelLink.h"
#include "state/SavedWheel.h"

namespace {

using rz::WheelLink;
using Numbers = std::vector<std::int32_t>;
using Texts = std::vector<std::string>;

// Both ends are included, so 0 and 437 in the rows below are the nearest numbers that are refused.
bool isTeam(std::int32_t n) { return n >= 1 && n <= 436; }

TEST(WheelLinkParse, WhatAFragmentAddsAndSkips) {
    // Refused items are expected as the text they had in the link, in link order, while teams past
    // the limit are only counted. Only plain digits make a number, so -5 belongs to notNumbers and
    // not to noTeam.
    struct Case {
        const char* text;
        bool wellFormed;
        Numbers numbers;
        Texts noTeam;
        Texts notNumbers;
        std::size_t pastLimit;
    };
    // The limit counts accepted teams only: in 1,2,3,437,4 the 437 is still reported as no team
    // after three were taken, and just the 4 is past the limit. A bad escape rejects the whole
    // text, so 1%2 does not even give the 1.
    const Case cases[] = {
        {"#wheel=79,82", true, {79, 82}, {}, {}, 0},
        {"wheel=79,82", true, {79, 82}, {}, {}, 0},
        {"https://example.org/app/#wheel=12,40,7", true, {12, 40, 7}, {}, {}, 0},
        {"#wheel=7,7,7", true, {7, 7, 7}, {}, {}, 0},  // repeats are a wheel's own business
        {"#wheel=007", true, {7}, {}, {}, 0},
        {"#wheel=1,436", true, {1, 436}, {}, {}, 0},
        {"#wheel=79,437,abc,82", true, {79, 82}, {"437"}, {"abc"}, 0},
        {"#wheel=0,5", true, {5}, {"0"}, {}, 0},
        {"#wheel=-5,+5, 5,5 ,5x", true, {}, {}, {"-5", "+5", " 5", "5 ", "5x"}, 0},
        {"#wheel=1,,2,", true, {1, 2}, {}, {"", ""}, 0},
        {"#wheel=99999999999", true, {}, {}, {"99999999999"}, 0},  // past 32 bits
        {"#wheel=1%2C2%2c3", true, {1, 2, 3}, {}, {}, 0},          // escaped commas
        {"#wheel=1,2,3,4,5", true, {1, 2, 3}, {}, {}, 2},          // the limit in this table is 3
        {"#wheel=1,2,3,437,4", true, {1, 2, 3}, {"437"}, {}, 1},
        {"#wheel=", true, {}, {}, {}, 0},
        // Malformed: nothing at all is read from these.
        {"", false, {}, {}, {}, 0},
        {"#", false, {}, {}, {}, 0},
        {"#wheel", false, {}, {}, {}, 0},
        {"#wheels=1,2", false, {}, {}, {}, 0},
        {"#Wheel=1,2", false, {}, {}, {}, 0},
        {"#team=1,2", false, {}, {}, {}, 0},
        {"#wheel=1%2", false, {}, {}, {}, 0},
        {"#wheel=1%zz2", false, {}, {}, {}, 0},
        {"79,82", false, {}, {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const WheelLink::Parsed p = WheelLink::parse(c.text, isTeam, 3);
        EXPECT_EQ(p.wellFormed, c.wellFormed);
        EXPECT_EQ(p.numbers, c.numbers);
        EXPECT_EQ(p.noTeam, c.noTeam);
        EXPECT_EQ(p.notNumbers, c.notNumbers);
        EXPECT_EQ(p.pastLimit, c.pastLimit);
        // A malformed text reports nothing skipped, so skippedAny alone cannot tell it from a
        // clean link; wellFormed has to be looked at as well.
        EXPECT_EQ(p.skippedAny(), !c.noTeam.empty() || !c.notNumbers.empty() || c.pastLimit != 0);
    }
}

TEST(WheelLinkParse, WhatWasSkippedIsToldInOneLine) {
    struct Case {
        const char* text;
        std::size_t limit;
        const char* told;
    };
    // Long lists are shortened: of five bad items the first three are named and the other two
    // become a count.
    const Case cases[] = {
        {"#wheel=1,2", 1000, ""},
        {"#wheel=79,437,abc", 1000, "Skipped: 437 (no such team), abc (not a number)"},
        {"#wheel=1,,2", 1000, "Skipped: an empty item (not a number)"},
        {"#wheel=1,2,3", 1, "Skipped: 2 past the wheel's limit"},
        {"#wheel=a,b,c,d,e", 1000,
         "Skipped: a (not a number), b (not a number), c (not a number), 2 more (not a number)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WheelLink::describeSkipped(WheelLink::parse(c.text, isTeam, c.limit)), c.told);
    }
}

TEST(WheelLinkWrite, ASavedWheelGoesToItsFragmentAndBack) {
    struct Case {
        Texts elements;
        const char* fragment;
        std::size_t unreadable;
    };
    // The saved texts are read more loosely than a link: " 12" and "+40" count as 12 and 40 here,
    // though parse refuses a space or a plus sign. Writing the numbers back as plain digits is
    // what lets them pass parse afterwards.
    const Case cases[] = {
        {{"79", "82"}, "wheel=79,82", 0},
        {{}, "wheel=", 0},
        {{" 12", "+40", "7", "7"}, "wheel=12,40,7,7", 0},  // the saved texts' own parse
        {{"12", "abc", ""}, "wheel=12", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fragment);
        rz::SavedWheel wheel;
        for (const auto& e : c.elements) wheel.Add(e);
        // No row expects 99, so numbersOf must set the count itself, also when it is 0.
        std::size_t unreadable = 99;
        const Numbers numbers = WheelLink::numbersOf(wheel, &unreadable);
        EXPECT_EQ(unreadable, c.unreadable);
        EXPECT_EQ(WheelLink::write(numbers), c.fragment);
        // Every number in the table is a team and 1000 is above the longest row, so the way back
        // must skip nothing. This includes the empty wheel, whose "wheel=" is still well formed.
        const WheelLink::Parsed back = WheelLink::parse(WheelLink::write(numbers), isTeam, 1000);
        EXPECT_TRUE(back.wellFormed);
        EXPECT_EQ(back.numbers, numbers);
        EXPECT_FALSE(back.skippedAny());
    }
}

}  // namespace
