#include "platform/text/TextCase.h"

#include <unicode/locid.h>
#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <cstdlib>

namespace rz {

// The transliterator is costly to make and cheap to run, so one is made per TextCase and
// kept. Without ICU's transliteration data the text is returned unchanged.
struct TextCase::Folder {
    std::unique_ptr<icu::Transliterator> transliterator;
    Folder() {
        UErrorCode status = U_ZERO_ERROR;
        transliterator.reset(icu::Transliterator::createInstance(
            "NFD; [:Nonspacing Mark:] Remove; NFC; Latin-ASCII", UTRANS_FORWARD, status));
        if (U_FAILURE(status)) transliterator.reset();
    }
};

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

std::string TextCase::foldAccents(const std::string& utf8) const {
    bool plain = true;
    for (unsigned char c : utf8) plain = plain && c < 0x80;
    if (plain) return utf8;  // nothing to fold; the common case of typed text
    if (!folder_) folder_ = std::make_shared<Folder>();
    if (!folder_->transliterator) return utf8;
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(utf8);
    folder_->transliterator->transliterate(u);
    std::string out;
    u.toUTF8String(out);
    return out;
}

}  // namespace rz
