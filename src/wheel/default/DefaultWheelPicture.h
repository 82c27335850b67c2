// Paints the default wheel's club and nation pictures from DefaultWheelTable itself: the
// texel at picture angle a (degrees counter-clockwise from the right) gets the colour of the
// row shown when the wheel rests at rotation 90 - a, the pointer's direction being 90. So
// whatever the rotation, the sector under the pointer is the row the result step reads.
// Used by the wheel scene set-up, which adds names, logos and tick pegs at spanOf().
#pragma once
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Image.h"

namespace rz {

class SpriteLibrary;

class DefaultWheelPicture {
public:
    static constexpr const char* DiscKey = "wheel/default-disc";
    static constexpr int DiscTexelStep = 64;
    struct Span {
        float from;  // rotation degrees where the row starts being shown
        float to;    // where it stops (above 360 for the row across 0)
        float middle() const { return 0.5f * (from + to); }
    };
    static constexpr float PointerAngle = 90.0f;

    // The rotations at which the shown row changes, ascending in 0..360.
    static const std::vector<float>& borders();
    // The rotations over which row r (0-based) is shown.
    static Span spanOf(int row);
    // Picture angle (degrees) that stands under the pointer at rotation x.
    static float pictureAngleAt(float rotation);
    static Color sectorColour(int row);
    static constexpr Color BorderColour{246, 236, 214};
    static constexpr Color RimColour{38, 30, 22};

    // A square picture of the 21 sectors with borders and a rim, transparent outside.
    static Image paint(int size);
    // The same picture with every texel worked out on its own, as paint's quicker rows must
    // match.
    static Image paintTexelByTexel(int size);
    // The disc's picture size for a disc shown `pixels` across: about that size, in steps of
    // DiscTexelStep, 256 to 2048 (a 1024 disc on a 540 x 960 screen cost a visible start-up pause).
    static int discTexels(float pixels);
    // Registers the disc under DiscKey, painted at discTexels(pixels) when first needed; a
    // library that has it keeps it. True when it was registered now.
    static bool registerDisc(SpriteLibrary& sprites, float pixels);
    // Which row's colour the texel at picture angle a (degrees) carries.
    static int rowAtPictureAngle(float a);
};

}  // namespace rz
