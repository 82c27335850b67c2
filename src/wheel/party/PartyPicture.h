// The party board as a picture to share: a title, then one row per player with the crest
// of the team drawn and "Alex → Liverpool" (or "Alex → ?" while waiting), painted by code in
// the app's colours. The party board paints it for "Share result" and writes it as PNG.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Image.h"
#include "platform/draw/Sprite.h"

namespace rz {

class SpriteLibrary;

class PartyPicture {
public:
    struct Row {
        std::string text;  // "Alex → Liverpool"
        Sprite crest;      // empty: no crest
    };
    static constexpr int Width = 1080;
    static constexpr int RowHeight = 150;

    static Image paint(const std::string& title, const std::vector<Row>& rows, const SpriteLibrary& sprites);

    // A sprite's picture scaled to fit w x h pixels (its proportions kept); empty if unknown.
    static Image crestPicture(const Sprite& crest, const SpriteLibrary& sprites, int w, int h);
    // Paints `src` over `dst` with its top left corner at (x, y), each pixel's colour times
    // `tint` (white keeps it), blended by alpha.
    static void over(Image& dst, const Image& src, int x, int y, Color tint = Color::white());
    static void roundedRect(Image& dst, int x, int y, int w, int h, int radius, Color c);
};

}  // namespace rz
