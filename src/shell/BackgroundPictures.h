// The four background pictures of the background popup, painted by code: slate, pitch,
// floodlit night and sunset. Registered as sprites "bg/0" .. "bg/3" by the scene set-up.
#pragma once
#include <string>

#include "platform/core/Image.h"

namespace rz {

class SpriteLibrary;

class BackgroundPictures {
public:
    static constexpr int Count = 4;
    static constexpr int Width = 540;
    static constexpr int Height = 960;
    // Slate, the first picture a new user sees, is a smooth gradient: it is painted at a quarter
    // of Width x Height and the GPU's linear filtering draws it the same at full size, so the
    // first frame paints a sixteenth of the texels.
    static constexpr int SlateScale = 4;
    static int paintedWidth(int index) { return index == 0 ? Width / SlateScale : Width; }
    static int paintedHeight(int index) { return index == 0 ? Height / SlateScale : Height; }
    static std::string key(int index) { return "bg/" + std::to_string(index); }
    static const char* title(int index);
    static Image paint(int index, int width, int height);
    static void registerAll(SpriteLibrary& sprites);
};

}  // namespace rz
