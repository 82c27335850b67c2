#include "catalogue/BaseLetters.h"

#include <cstdint>

namespace rz {

namespace {

// Base letters of the Latin-1 supplement (U+00C0 .. U+00FF), upper-cased; '\0' = none.
constexpr const char* Latin1Base =
    "AAAAAAACEEEEIIII"   // C0-CF (Æ as A)
    "DNOOOOO\0OUUUUYTS"  // D0-DF (× none, Þ as T, ß handled apart)
    "AAAAAAACEEEEIIII"   // E0-EF
    "DNOOOOO\0OUUUUYTY"; // F0-FF

// Base letters of Latin Extended-A (U+0100 .. U+017F), pairs of capital and small.
constexpr const char* LatinExtABase =
    "AAAAAACCCCCCCCDD"   // 0100-010F
    "DDEEEEEEEEEEGGGG"   // 0110-011F
    "GGGGHHHHIIIIIIII"   // 0120-012F
    "IIJJJJKKKLLLLLLL"   // 0130-013F (ı as I)
    "LLLNNNNNNNNNOOOO"   // 0140-014F
    "OOOORRRRRRSSSSSS"   // 0150-015F
    "SSTTTTTTUUUUUUUU"   // 0160-016F
    "UUUUWWYYYZZZZZZS";  // 0170-017F

}  // namespace

std::string BaseLetters::of(std::string_view s) {
    std::string out;
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::uint32_t cp = 0;
        std::size_t n = 1;
        if (c < 0x80) cp = c;
        else if ((c & 0xe0u) == 0xc0u) { cp = c & 0x1fu; n = 2; }
        else if ((c & 0xf0u) == 0xe0u) { cp = c & 0x0fu; n = 3; }
        else if ((c & 0xf8u) == 0xf0u) { cp = c & 0x07u; n = 4; }
        else { ++i; continue; }
        if (i + n > s.size()) break;
        for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3fu);
        i += n;
        if (cp >= 'a' && cp <= 'z') out.push_back(static_cast<char>(cp - 'a' + 'A'));
        else if ((cp >= 'A' && cp <= 'Z') || (cp >= '0' && cp <= '9')) out.push_back(static_cast<char>(cp));
        else if (cp == 0xdf) out += "SS";
        else if (cp >= 0xc0 && cp <= 0xff) {
            const char b = Latin1Base[cp - 0xc0];
            if (b) out.push_back(b);
        } else if (cp >= 0x100 && cp <= 0x17f) {
            out.push_back(LatinExtABase[cp - 0x100]);
        }
    }
    return out;
}

}  // namespace rz
