// Line breaking and fitting of UTF-8 text for labels and fields: word wrapping to a width in
// pixels, the largest font size at which text fits a box, and removal of the last character.
#pragma once
#include <string>

#include "platform/text/FontFace.h"

namespace rz {

class FontLibrary;

class TextLayout {
public:
    // Breaks lines at spaces so that each fits `maxWidth` pixels (a word longer than a line
    // keeps its own line); existing line breaks stay.
    static std::string wrap(FontLibrary& fonts, FontFace face, int pixels, const std::string& utf8, float maxWidth);
    // Widest line and number of lines of '\n'-separated text.
    static int widestLine(FontLibrary& fonts, FontFace face, int pixels, const std::string& lines, int& lineCount);
    // The largest size from `pixels` down to `minPixels` at which the text (wrapped when
    // `wrapLines`) fits maxWidth x maxHeight; the text as laid out at that size goes to `laidOut`.
    static int fit(FontLibrary& fonts, FontFace face, int pixels, int minPixels, const std::string& utf8, bool wrapLines,
                   float maxWidth, float maxHeight, std::string& laidOut);
    // Removes the last UTF-8 character (all its bytes); false when the text is empty.
    static bool dropLastCharacter(std::string& utf8);
    // Keeps valid UTF-8 only and drops control characters (line breaks, tabs).
    static std::string printable(const std::string& utf8);
};

}  // namespace rz
