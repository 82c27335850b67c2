// Pictures drawn by code for the UI: rounded rectangles (buttons, panels, fields) and
// discs, white with anti-aliased edges so a tint colours them. Registered as sprites by
// registerDefaults; rounded rectangles are drawn nine-sliced so corners keep their radius.
#pragma once
#include "platform/core/Image.h"

namespace rz {

class SpriteLibrary;

class ShapePainter {
public:
    // Sprite keys registered by registerDefaults.
    static constexpr const char* RoundedKey = "ui/rounded";   // 96 x 96, radius 40 texels
    static constexpr const char* OutlineKey = "ui/outline";   // the same, a 6-texel ring
    static constexpr const char* DiscKey = "ui/disc";         // 128 x 128 disc
    static constexpr int RoundedSize = 96;
    static constexpr int RoundedRadius = 40;

    static Image roundedRect(int w, int h, float radius, float ringWidth = 0, Color color = Color::white());
    static Image disc(int diameter, Color color = Color::white());
    static void registerDefaults(SpriteLibrary& sprites);
};

}  // namespace rz
