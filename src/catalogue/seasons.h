// One league or region as the league list shows it: its display name and logo.
// The display name must equal the league table's name for the button to open its list.
#pragma once
#include <string>

#include "platform/draw/Sprite.h"

namespace rz {

struct seasons {
    std::string nameSeason;
    Sprite imageSeason;
};

}  // namespace rz
