// One line of text rasterised into a picture, for code that paints pictures of its own
// (crests, league badges) and so cannot reach the fonts through a text label: white glyphs
// whose alpha is their coverage, cropped to the ink. Fonts open once per face and size for
// the whole process; safe to call from any thread.
#pragma once
#include <string>

#include "platform/core/Image.h"
#include "platform/text/FontFace.h"

namespace rz {

class TextRaster {
public:
    // The ink of `utf8` in `face` at a font size of `pixels`; empty without a font or ink.
    static Image ink(const std::string& utf8, FontFace face, int pixels);
    // The same at the largest font size whose ink fits maxWidth x maxHeight pixels.
    static Image fitted(const std::string& utf8, FontFace face, int maxWidth, int maxHeight);
};

}  // namespace rz
