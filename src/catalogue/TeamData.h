// One catalogue list: the teams of one league or region, in listing order. Entry i of the
// list has team number base + i of its league-table row (checked when the catalogue loads).
#pragma once
#include <vector>

#include "catalogue/teams.h"

namespace rz {

struct TeamData {
    std::vector<teams> listTeam;
};

}  // namespace rz
