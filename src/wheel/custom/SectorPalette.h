// The colours of the custom wheel's slices, for the pie mesh's sectors and the ready-drawn
// 1 to 4 slice pictures alike: muted jewel tones that sit on the dark slate screen and carry
// light text. Slice i of n takes colour i mod 6, except that a last slice which would repeat
// the first slice's colour takes another, so that no two neighbours (the last and the first
// included) ever share a colour.
#pragma once
#include <array>
#include <vector>

#include "platform/core/Color.h"

namespace rz {

class SectorPalette {
public:
    static constexpr std::array<Color, 6> Colours{{
        {60, 80, 101},   // slate (the style's On)
        {31, 108, 116},  // teal
        {104, 70, 124},  // plum
        {66, 110, 70},   // moss
        {150, 76, 56},   // rust
        {160, 118, 46},  // ochre
    }};
    static Color colourOf(int i, int n);
    static std::vector<Color> colours(int n);
};

}  // namespace rz
