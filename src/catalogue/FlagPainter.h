// Flags of the national teams that the flag package (iso-flags-png-320x240) lacks, drawn
// by code at the package's size and in its style (a rounded, shaded face on a transparent
// ground): England ("gb-eng") and Northern Ireland ("gb-nir"). Also the stand-in shown for a
// flag whose picture has not come yet: the same framed face, blank.
#pragma once
#include <string>

#include "platform/core/Image.h"

namespace rz {

class FlagPainter {
public:
    static constexpr int Width = 320;
    static constexpr int Height = 240;
    static bool canPaint(const std::string& code);
    // An empty Image for a code it cannot paint. The picture is the same at any size.
    static Image paint(const std::string& code, int width = Width, int height = Height);
    // A blank face in the package's frame, in a muted grey-blue.
    static Image paintStandIn(int width = Width, int height = Height);
};

}  // namespace rz
