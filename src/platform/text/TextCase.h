// Culture-sensitive lower-casing under the user's locale (ICU on the desktop, the browser's own
// in the page): LC_ALL, LC_MESSAGES or LANG, unless --locale names one. Under tr_TR, "I"
// becomes dotless "ı". Also the accent folding that lets a search typed without accents find
// names written with them.
#pragma once
#include <string>

namespace rz {

class TextCase {
public:
    explicit TextCase(std::string locale);  // empty: from the environment
    std::string toLower(const std::string& utf8) const;
    // The text with its letters' accents and marks taken off and the Latin letters that have
    // no decomposition spelt in plain ones ("São Paulo" -> "Sao Paulo", "Malmö" -> "Malmo",
    // "ł" -> "l", "ß" -> "ss", "ı" -> "i"). Letters of other scripts stay as they are.
    std::string foldAccents(const std::string& utf8) const;
    const std::string& locale() const { return locale_; }
    static std::string localeFromEnvironment();

private:
    std::string locale_;
};

}  // namespace rz
