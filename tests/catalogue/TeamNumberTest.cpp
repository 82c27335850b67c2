// Team numbers as text: plain decimal writing, and the standard integer parse with its
// white space, sign and overflow rules.
#include <gtest/gtest.h>

#include "catalogue/TeamNumber.h"

namespace {

using rz::TeamNumber;

TEST(TeamNumber, WritesPlainDecimalDigits) {
    EXPECT_EQ(TeamNumber::write(7), "7");
    EXPECT_EQ(TeamNumber::write(436), "436");
    EXPECT_EQ(TeamNumber::write(-5), "-5");
}

TEST(TeamNumber, ParseCases) {
    struct Case { const char* text; std::optional<std::int32_t> value; };
    const Case cases[] = {
        {"7", 7},
        {"436", 436},
        {"  12  ", 12},
        {"\t12\r\n", 12},
        {"+12", 12},
        {" +12 ", 12},
        {"007", 7},
        {"-5", -5},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"+", std::nullopt},
        {"1a2", std::nullopt},
        {"12a", std::nullopt},
        {"a12", std::nullopt},
        {"1 2", std::nullopt},
        {"+ 12", std::nullopt},
        {"+-12", std::nullopt},
        {"12.0", std::nullopt},
        {"1,000", std::nullopt},
        {"0x1f", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"\xd9\xa1", std::nullopt},  // ARABIC-INDIC DIGIT ONE
        {"\xc2\xa0" "12", std::nullopt},  // no-break space is not white space here
    };
    for (const Case& c : cases) EXPECT_EQ(TeamNumber::parse(c.text), c.value) << '"' << c.text << '"';
}

TEST(TeamNumber, EveryWrittenNumberParsesBack) {
    for (std::int32_t n = -1000; n <= 1000; ++n) EXPECT_EQ(TeamNumber::parse(TeamNumber::write(n)), n);
}

}  // namespace
