// Culture-sensitive lower-casing (ICU) under the user's locale: LC_ALL, LC_MESSAGES or LANG,
// unless --locale names one. Under tr_TR, "I" becomes dotless "ı".
#pragma once
#include <string>

namespace rz {

class TextCase {
public:
    explicit TextCase(std::string locale);  // empty: from the environment
    std::string toLower(const std::string& utf8) const;
    const std::string& locale() const { return locale_; }
    static std::string localeFromEnvironment();

private:
    std::string locale_;
};

}  // namespace rz
