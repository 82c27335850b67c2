// The pictures both wheels' screens share, painted by code: the pointer (an accent drop whose
// tip points down at the rim) and the faint ring that stands where a winner's logo will show.
// Registered by the wheel scene set-up; the custom wheel's part uses the same keys.
#pragma once
#include "platform/core/Image.h"

namespace rz {

class SpriteLibrary;

class ScreenPictures {
public:
    static constexpr const char* PointerKey = "wheel/pointer";
    static constexpr const char* PlaceholderKey = "wheel/result-placeholder";
    static constexpr int PointerWidth = 96, PointerHeight = 132;
    static constexpr int PlaceholderSize = 128;

    // Registers both pictures (painted when first drawn); a library that has one keeps it.
    static void registerAll(SpriteLibrary& sprites);
    // A rounded drop pointing down: a disc on top narrowing to a tip at the bottom centre.
    static Image paintPointer(int w, int h);
    // A faint ring as large as the picture.
    static Image paintPlaceholder(int size);
};

}  // namespace rz
