// A 5 x 7 pixel font of the capital letters A-Z and the digits 0-9, enough for the
// initials on painted crests and league badges. Letters with accents map to their base
// letter first (see PixelFont::baseLetters).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace rz {

class PixelFont {
public:
    static constexpr int Width = 5;
    static constexpr int Height = 7;
    // Row bits of a glyph, top row first, bit 4 = leftmost column; nullptr for no glyph.
    static const std::array<std::uint8_t, Height>* glyph(char c);
    // UTF-8 text to the capital ASCII letters and digits the font can show: accents are
    // dropped (é -> E, ş -> S, ı -> I, ł -> L, ß -> SS), other characters are skipped.
    static std::string baseLetters(std::string_view utf8);
};

}  // namespace rz
