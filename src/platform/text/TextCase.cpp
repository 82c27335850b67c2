#include "platform/text/TextCase.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cstdlib>

namespace rz {

std::string TextCase::localeFromEnvironment() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) {
            std::string s = v;
            auto dot = s.find_first_of(".@");
            if (dot != std::string::npos) s = s.substr(0, dot);
            if (s == "C" || s == "POSIX") return "en_US";
            return s;
        }
    }
    return "en_US";
}

TextCase::TextCase(std::string locale) : locale_(locale.empty() ? localeFromEnvironment() : std::move(locale)) {}

std::string TextCase::toLower(const std::string& utf8) const {
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(utf8);
    u.toLower(icu::Locale(locale_.c_str()));
    std::string out;
    u.toUTF8String(out);
    return out;
}

}  // namespace rz
