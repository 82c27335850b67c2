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
    static std::string key(int index) { return "bg/" + std::to_string(index); }
    static const char* title(int index);
    static Image paint(int index, int width, int height);
    static void registerAll(SpriteLibrary& sprites);
};

}  // namespace rz
