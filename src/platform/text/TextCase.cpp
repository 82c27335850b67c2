#include "platform/text/TextCase.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#endif

#include <cstdlib>

#ifdef __EMSCRIPTEN__
// The browser's own ICU does the lower-casing and the decomposition, so the page carries no
// copy of ICU's tables. Writes the result into out when it fits in capacity bytes (with its
// terminating zero) and returns its length in bytes either way. The letters folded to plain
// ones are those of the desktop's table below.
EM_JS(int, rz_text_case_map, (int fold, const char* locale, const char* text, char* out, int capacity), {
    var s = UTF8ToString(text);
    var r;
    if (fold) {
        var plain = { "\u0131": "i", "\u0141": "L", "\u0142": "l", "\u00D8": "O", "\u00F8": "o",
                      "\u0110": "D", "\u00D0": "D", "\u0111": "d", "\u00F0": "d", "\u0126": "H",
                      "\u0127": "h", "\u00DF": "ss", "\u00C6": "AE", "\u00E6": "ae", "\u0152": "OE",
                      "\u0153": "oe", "\u00DE": "TH", "\u00FE": "th" };
        var mark = new RegExp(String.fromCharCode(92) + "p{Mn}", "u");  // a backslash would not survive the macro
        r = "";
        for (var c of s.normalize("NFD")) {
            if (mark.test(c)) continue;
            r += plain.hasOwnProperty(c) ? plain[c] : c;
        }
        r = r.normalize("NFC");
    } else {
        try {
            r = s.toLocaleLowerCase(UTF8ToString(locale).replace(/_/g, "-"));
        } catch (e) {
            r = s.toLowerCase();  // a locale name the browser does not take: the root rules
        }
    }
    var n = lengthBytesUTF8(r);
    if (n < capacity) stringToUTF8(r, out, capacity);
    return n;
});
#endif

namespace rz {

#ifdef __EMSCRIPTEN__
namespace {
std::string mapInBrowser(bool fold, const std::string& locale, const std::string& utf8) {
    std::string out(utf8.size() + utf8.size() / 2 + 8, '\0');
    int n = rz_text_case_map(fold, locale.c_str(), utf8.c_str(), out.data(), static_cast<int>(out.size()));
    if (n >= static_cast<int>(out.size())) {
        out.assign(static_cast<std::size_t>(n) + 1, '\0');
        n = rz_text_case_map(fold, locale.c_str(), utf8.c_str(), out.data(), static_cast<int>(out.size()));
    }
    out.resize(static_cast<std::size_t>(n));
    return out;
}
}  // namespace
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
#ifdef __EMSCRIPTEN__
    return mapInBrowser(false, locale_, utf8);
#else
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(utf8);
    u.toLower(icu::Locale(locale_.c_str()));
    std::string out;
    u.toUTF8String(out);
    return out;
#endif
}

// Decomposed, the accents are marks of their own, which are left out; ICU's common library
// carries the decomposition tables built in, so this needs no data files (the browser build
// has none). Latin letters with a stroke and ligatures have no decomposition: a short table
// spells them plainly.
std::string TextCase::foldAccents(const std::string& utf8) const {
    bool plain = true;
    for (unsigned char c : utf8) plain = plain && c < 0x80;
    if (plain) return utf8;  // nothing to fold; the common case of typed text
#ifdef __EMSCRIPTEN__
    return mapInBrowser(true, locale_, utf8);
#else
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
#endif
}

}  // namespace rz
