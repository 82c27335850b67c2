// Holder of the 22 catalogue lists, on the scene object named "ListTeamController" in both
// scenes. The readers of saved wheels (spin result, wheel labels, picked-team panel) find
// the object by that name and resolve team numbers through the league table (TeamLookup).
// In the editor the object carries EditorListTeamController (src/editor), which adds the
// team-list operations to these references.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/Catalogue.h"
#include "catalogue/LeagueTable.h"
#include "catalogue/TeamData.h"
#include "platform/core/Behaviour.h"
#include "platform/draw/Sprite.h"

namespace rz {

class Engine;

class ListTeamController : public Behaviour {
public:
    static constexpr const char* ObjectName = "ListTeamController";

    // The catalogue lists, in declaration order (not the order of team numbers).
    const TeamData* premierTeamData = nullptr;
    const TeamData* LaligaTeamData = nullptr;
    const TeamData* bundesData = nullptr;
    const TeamData* ligue1Data = nullptr;
    const TeamData* serieAData = nullptr;
    const TeamData* europeData = nullptr;
    const TeamData* africaData = nullptr;
    const TeamData* theAmericasData = nullptr;
    const TeamData* asiaData = nullptr;
    const TeamData* superLig = nullptr;
    const TeamData* ekstraklasa = nullptr;
    const TeamData* primeira = nullptr;
    const TeamData* major = nullptr;
    const TeamData* eredivisie = nullptr;
    const TeamData* campeonata = nullptr;
    const TeamData* kleague = nullptr;
    const TeamData* jleague = nullptr;
    const TeamData* russian = nullptr;
    const TeamData* ukraina = nullptr;
    const TeamData* Season = nullptr;
    const TeamData* argentina = nullptr;
    const TeamData* ligaMX = nullptr;

    // The short names the search also knows teams by (the catalogue's table); may stay unset.
    const std::vector<Catalogue::Nickname>* nicknames = nullptr;

    // Sets all 22 references (and the nicknames) to those of `catalogue`, which must outlive
    // this object.
    void fillFrom(const Catalogue& catalogue);
    // The references in league-table row order, for LeagueTable::lookup.
    LeagueTable::ListsByRow listsByRow() const;
    // The field of a list by its name ("premierTeamData" ...), or nullptr.
    const TeamData* const* field(const char* listName) const;

    // The controller on the shown scene object named "ListTeamController", or nullptr.
    static ListTeamController* find(Engine& engine);
};

}  // namespace rz
