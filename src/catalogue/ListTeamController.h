// Holder of the 22 catalogue lists, on the scene object named "ListTeamController" in both
// scenes. The readers of saved wheels (spin result, wheel labels, picked-team panel) find
// the object by that name and resolve team numbers through the league table (TeamLookup).
// The editor's list operations build on these references.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/Catalogue.h"
#include "catalogue/LeagueTable.h"
#include "catalogue/TeamData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/draw/Sprite.h"

namespace rz {

class Engine;
class SceneObject;
class ButtonControl;
class ScrollViewLeft;
class PanelRight;
class ListPickedTeamContoller;
class LeftListStatus;
class FullWheelNotice;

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

    // Hand-off of the last tapped team to the picked-team panel: written by a team button's
    // tap just before the panel reads it; kept for the life of the process.
    static inline std::string name;
    static inline Sprite logo;
    static inline std::int32_t index = 0;

    // Editor scene references (unset in the wheel scene, which only holds the lists).
    SceneObject* panelLeft = nullptr;         // the left list panel: parent of the team buttons
    ObjectTemplate buttonListTeam;            // the team button template
    SceneObject* inputTeamName = nullptr;     // carries the search field
    ScrollViewLeft* _scrollViewLeft = nullptr;
    ButtonControl* backButton = nullptr;
    PanelRight* panelRight = nullptr;         // saves the picked-team panel
    ListPickedTeamContoller* lPTController = nullptr;  // builds the picked-team buttons
    LeftListStatus* leftListStatus = nullptr;  // told what a search found (optional)
    FullWheelNotice* fullWheelNotice = nullptr;  // shown when a tap finds the wheel full (optional)

    // Append one team button per team of one list to the left list panel (nothing removed).
    void SelectPremier();
    void SelectLaLiga();
    void SelectBundes();
    void SelectLigue();
    void SelectSerieA();
    void SelectEurope();
    void SelectAfrica();
    void SelectTheAmericas();
    void SelectAsia();
    void SelectSuperLig();
    void Selectekstraklasa();
    void SelectPrimeira();
    void SelectMajor();
    void SelectEredivisie();
    void SelectCampeonata();
    void SelectKleague();
    void SelectJleague();
    void SelectRussian();
    void SelectUkraina();
    void SelectSeason();
    void SelectArgentina();
    void SelectLigaMX();

    // Moves the left list panel to world x = 0, keeping its y and z.
    void ResetRectOfPanelLeft();
    // Replaces the left list with every team whose name contains the search field's text.
    void SearchWithTeamName();
};

}  // namespace rz
