#include "platform/text/TextCase.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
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

// Decomposed, the accents are marks of their own, which are left out; ICU's common library
// carries the decomposition tables built in, so this needs no data files (the browser build
// has none). Latin letters with a stroke and ligatures have no decomposition: a short table
// spells them plainly.
std::string TextCase::foldAccents(const std::string& utf8) const {
    bool plain = true;
    for (unsigned char c : utf8) plain = plain && c < 0x80;
    if (plain) return utf8;  // nothing to fold; the common case of typed text
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status) || !nfd || !nfc) return utf8;
    const icu::UnicodeString decomposed = nfd->normalize(icu::UnicodeString::fromUTF8(utf8), status);
    if (U_FAILURE(status)) return utf8;
    icu::UnicodeString folded;
    for (int32_t i = 0; i < decomposed.length(); i = decomposed.moveIndex32(i, 1)) {
        const UChar32 c = decomposed.char32At(i);
        if (u_charType(c) == U_NON_SPACING_MARK) continue;
        switch (c) {
            case 0x0131: folded.append(UChar32('i')); break;               // ı
            case 0x0141: folded.append(UChar32('L')); break;               // Ł
            case 0x0142: folded.append(UChar32('l')); break;               // ł
            case 0x00D8: folded.append(UChar32('O')); break;               // Ø
            case 0x00F8: folded.append(UChar32('o')); break;               // ø
            case 0x0110: case 0x00D0: folded.append(UChar32('D')); break;  // Đ Ð
            case 0x0111: case 0x00F0: folded.append(UChar32('d')); break;  // đ ð
            case 0x0126: folded.append(UChar32('H')); break;               // Ħ
            case 0x0127: folded.append(UChar32('h')); break;               // ħ
            case 0x00DF: folded.append(u"ss", 2); break;                   // ß
            case 0x00C6: folded.append(u"AE", 2); break;                   // Æ
            case 0x00E6: folded.append(u"ae", 2); break;                   // æ
            case 0x0152: folded.append(u"OE", 2); break;                   // Œ
            case 0x0153: folded.append(u"oe", 2); break;                   // œ
            case 0x00DE: folded.append(u"TH", 2); break;                   // Þ
            case 0x00FE: folded.append(u"th", 2); break;                   // þ
            default: folded.append(c); break;
        }
    }
    std::string out;
    nfc->normalize(folded, status).toUTF8String(out);
    return U_FAILURE(status) ? utf8 : out;
}

}  // namespace rz
