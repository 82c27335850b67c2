#include "platform/text/TextCase.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>
#ifdef __EMSCRIPTEN__
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#else
#include <unicode/translit.h>
#endif

#include <cstdlib>

namespace rz {

#ifdef __EMSCRIPTEN__
// The browser build carries no ICU data, and transliteration rules are data: there, accents
// are folded by decomposing the text and dropping its combining marks (the decomposition
// tables are compiled into ICU's common library).
struct TextCase::Folder {
    const icu::Normalizer2* nfd = nullptr;
    const icu::Normalizer2* nfc = nullptr;
    Folder() {
        UErrorCode status = U_ZERO_ERROR;
        nfd = icu::Normalizer2::getNFDInstance(status);
        nfc = icu::Normalizer2::getNFCInstance(status);
        if (U_FAILURE(status)) nfd = nfc = nullptr;
    }
    bool ready() const { return nfd && nfc; }
    void transliterate(icu::UnicodeString& u) const {
        UErrorCode status = U_ZERO_ERROR;
        icu::UnicodeString d = nfd->normalize(u, status), bare;
        for (int32_t i = 0; i < d.length(); i = d.moveIndex32(i, 1)) {
            UChar32 c = d.char32At(i);
            if (u_charType(c) != U_NON_SPACING_MARK) bare.append(c);
        }
        icu::UnicodeString out = nfc->normalize(bare, status);
        if (U_SUCCESS(status)) u = out;
    }
};
#else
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
    bool ready() const { return transliterator != nullptr; }
    void transliterate(icu::UnicodeString& u) const { transliterator->transliterate(u); }
};
#endif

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
    if (!folder_->ready()) return utf8;
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(utf8);
    folder_->transliterate(u);
    std::string out;
    u.toUTF8String(out);
    return out;
}

}  // namespace rz
