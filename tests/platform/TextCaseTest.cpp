#include <gtest/gtest.h>

#include "platform/text/TextCase.h"

namespace {

TEST(TextCaseTest, LowerCasingFollowsTheLocale) {
    struct Case { const char* locale; const char* in; const char* out; };
    // Outside Turkish, İ becomes i plus a combining dot, not a plain i.
    for (Case c : {Case{"en_US", "FC BAYERN", "fc bayern"}, Case{"en_US", "İSTANBUL", "i̇stanbul"},
                   Case{"en_US", "IĞDIR", "iğdir"}, Case{"tr_TR", "IĞDIR", "ığdır"},
                   Case{"tr_TR", "İstanbul", "istanbul"}, Case{"en_US", "ÉTOILE Ł", "étoile ł"},
                   Case{"en_US", "", ""}}) {
        EXPECT_EQ(rz::TextCase(c.locale).toLower(c.in), c.out) << c.locale << " " << c.in;
    }
}

TEST(TextCaseTest, LocaleComesFromTheEnvironmentUnlessGiven) {
    setenv("LC_ALL", "tr_TR.UTF-8", 1);
    EXPECT_EQ(rz::TextCase("").locale(), "tr_TR");
    EXPECT_EQ(rz::TextCase("").toLower("I"), "ı");
    EXPECT_EQ(rz::TextCase("en_US").toLower("I"), "i");
    // Otherwise later tests in this process would inherit the Turkish locale.
    unsetenv("LC_ALL");
}

}  // namespace
