// One team of the catalogue: a plain record, shared by reference from its catalogue list.
// Readers turn a team number into one of these through LeagueTable.
#pragma once
#include <cstdint>
#include <string>

#include "platform/draw/Sprite.h"

namespace rz {

struct teams {
    std::string nameTeam;       // display name (UTF-8), as the club or nation writes it
    Sprite imageTeam;           // logo: a painted crest for clubs, the flag for nations
    std::int32_t countTeam = 0; // team number, 1 to 436
    bool isNational = false;    // carried by the data; nothing branches on it
};

}  // namespace rz
