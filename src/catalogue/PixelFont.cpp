/*
 * Turns glyphs drawn as text into row bits, and reduces UTF-8 text to the characters that have
 * glyphs. The two halves are used in order: baseLetters first, then glyph for each character of
 * its result, since glyph knows capitals and digits only. The bit table is built on the first
 * lookup and only read after that.
 */
#include "catalogue/PixelFont.h"

#include <cstring>

namespace rz {

namespace {

struct Glyph {
    char c;
    // One string per pixel row, top first; each must have Width characters, because the table
    // builder reads that many from every row.
    const char* rows[PixelFont::Height];
};

// Drawn as text so the shapes can be read and corrected by eye.
constexpr Glyph Glyphs[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
};

// Indexed directly by ASCII code. The present flags tell a character without a glyph from one
// whose bits are merely zero.
struct Table {
    std::array<std::array<std::uint8_t, PixelFont::Height>, 128> bits{};
    std::array<bool, 128> present{};
    Table() {
        for (const auto& g : Glyphs) {
            auto& rows = bits[static_cast<unsigned char>(g.c)];
            for (int y = 0; y < PixelFont::Height; ++y) {
                std::uint8_t v = 0;
                // The leftmost column takes the highest of the five bits: x = 0 shifts by 4 and x
                // = 4 by 0. So "#...#" becomes 16 + 1 = 17 and ".###." becomes 8 + 4 + 2 = 14.
                for (int x = 0; x < PixelFont::Width; ++x)
                    if (g.rows[y][x] == '#') v = static_cast<std::uint8_t>(v | (1u << (PixelFont::Width - 1 - x)));
                rows[static_cast<std::size_t>(y)] = v;
            }
            present[static_cast<unsigned char>(g.c)] = true;
        }
    }
};

// A function-local static is built once, even when several threads make the first call together.
const Table& table() {
    static const Table t;
    return t;
}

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

// Small letters give nullptr here. The returned pointer refers to the static table, so the caller
// must not free it and may keep it.
const std::array<std::uint8_t, PixelFont::Height>* PixelFont::glyph(char c) {
    const auto u = static_cast<unsigned char>(c);
    // The range test comes first because the arrays have 128 entries, while a byte of a UTF-8
    // sequence can be up to 255.
    if (u >= 128 || !table().present[u]) return nullptr;
    return &table().bits[u];
}

std::string PixelFont::baseLetters(std::string_view s) {
    std::string out;
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::uint32_t cp = 0;
        std::size_t n = 1;
        // The high bits of the first byte give the sequence length, and its low bits start the
        // code point. For é (C3 A9), C3 gives 3 with n = 2, and the next byte makes it 3 * 64 +
        // 0x29 = 0xE9. A byte that can't start a sequence is skipped alone, so decoding picks up
        // again at the next one.
        if (c < 0x80) cp = c;
        else if ((c & 0xe0u) == 0xc0u) { cp = c & 0x1fu; n = 2; }
        else if ((c & 0xf0u) == 0xe0u) { cp = c & 0x0fu; n = 3; }
        else if ((c & 0xf8u) == 0xf0u) { cp = c & 0x07u; n = 4; }
        else { ++i; continue; }
        // A sequence cut off by the end of the text ends the loop and keeps the letters found so
        // far; reading on would pass the end of the view.
        if (i + n > s.size()) break;
        for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3fu);
        i += n;
        // ß (0xDF) has to be tested before the Latin-1 range that contains it, or the table would
        // turn it into a single S. Code points that match no branch add nothing, so the result may
        // be empty or shorter than the text.
        if (cp >= 'a' && cp <= 'z') out.push_back(static_cast<char>(cp - 'a' + 'A'));
        else if ((cp >= 'A' && cp <= 'Z') || (cp >= '0' && cp <= '9')) out.push_back(static_cast<char>(cp));
        else if (cp == 0xdf) out += "SS";
        else if (cp >= 0xc0 && cp <= 0xff) {
            // é is entry 0xE9 - 0xC0 = 41, an E. The table holds '\0' inside its text for × and ÷,
            // so it must be read by index and not as a C string.
            const char b = Latin1Base[cp - 0xc0];
            if (b) out.push_back(b);
        } else if (cp >= 0x100 && cp <= 0x17f) {
            // Needs no test for '\0', as all 128 entries are letters: ş (U+015F) is entry 95, an
            // S.
            out.push_back(LatinExtABase[cp - 0x100]);
        }
    }
    return out;
}

}  // namespace rz
