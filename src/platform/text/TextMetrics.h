// Widths of text for code that lays text out before it is drawn (the wheel's names): the
// advance width of one line in em, measured in the app's fonts at a large size, so that a
// text mesh of em size s is about s times as wide. Safe to call from any thread.
#pragma once
#include <string>

#include "platform/text/FontFace.h"

namespace rz {

class TextMetrics {
public:
    // Width of one line of UTF-8 text in em; 0 for no text or without a font.
    static float lineWidthEm(const std::string& utf8, FontFace face);
};

}  // namespace rz
