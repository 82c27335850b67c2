// Paints the ready-drawn wheel pictures that CircleController shows for wheels of one to four
// teams: a disc cut into k equal slices, slice i covering i*360/k to (i+1)*360/k degrees
// counter-clockwise from the right (the angle convention of the labels and the result test),
// in the colours of SectorPalette, with anti-aliased edges and a transparent outside; and the
// empty disc (k = 0) that stands for a wheel with no team, one plain colour.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Image.h"
#include "platform/draw/Sprite.h"

namespace rz {

class SpriteLibrary;

class SlicePicturePainter {
public:
    static constexpr int DefaultSize = 512;
    static Image paint(int k, int size = DefaultSize);
    static std::string key(int k) { return "wheel/slices" + std::to_string(k); }
    // Registers the pictures for k = 1 .. 4 and returns their sprites in that order.
    static std::vector<Sprite> registerAll(SpriteLibrary& sprites);
    // Registers the empty disc (k = 0) and returns its sprite.
    static Sprite registerEmpty(SpriteLibrary& sprites);
};

}  // namespace rz
