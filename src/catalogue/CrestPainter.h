// Club crests and league badges drawn by code (no real club badges are shipped): a shield
// in the club's colours with one of several field patterns and the club's initials on a
// plate across it; a round badge with initials for a league. The letters are DejaVu Sans
// Bold (through the engine's TextRaster) at the largest size that fits, rasterised at the
// picture's own size, so a crest painted at the size it is shown stays sharp and readable.
// Shapes are anti-aliased by 4 x 4 supersampling. The pattern is chosen from the name, so
// clubs that share colours and initials still differ. Called lazily by the sprite library's
// painters, at any size.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Image.h"

namespace rz {

class CrestPainter {
public:
    static constexpr int DefaultSize = 128;

    // colours: one to three, the first is the main colour. initials: what the crest shows.
    static Image paintCrest(const std::vector<Color>& colours, const std::string& initials, std::string_view name,
                            int size = DefaultSize);
    static Image paintLeagueBadge(const std::vector<Color>& colours, const std::string& initials,
                                  int size = DefaultSize);

    // Up to three letters from a name: the first letters of its words, leaving out club
    // prefixes ("FC", "AC", "Club", ...) and years; a one-word name gives its first three.
    static std::string initialsOf(std::string_view name);
};

}  // namespace rz
