/*
 * Turns a choice of league or a search into team buttons by handing this controller to
 * TeamButtonList or TeamSearch, which do the building. The list operations differ only in the
 * catalogue list they pass. ListSeasonController empties the panel first and then calls one of
 * them through the LeagueLink table; calling one directly leaves the earlier rows in place.
 */
#include "editor/EditorListTeamController.h"

#include "editor/TeamButtonList.h"
#include "editor/TeamSearch.h"
#include "platform/core/SceneObject.h"

namespace rz {

// The list operations and the search build the same team buttons.
void EditorListTeamController::SelectPremier() { TeamButtonList::AddList(*this, premierTeamData); }
// LeagueLink stores these operations as member pointers of one type, void with no arguments, so a
// parameter added to one of them stops its table from compiling.
void EditorListTeamController::SelectLaLiga() { TeamButtonList::AddList(*this, LaligaTeamData); }
void EditorListTeamController::SelectBundes() { TeamButtonList::AddList(*this, bundesData); }
void EditorListTeamController::SelectLigue() { TeamButtonList::AddList(*this, ligue1Data); }
void EditorListTeamController::SelectSerieA() { TeamButtonList::AddList(*this, serieAData); }
void EditorListTeamController::SelectEurope() { TeamButtonList::AddList(*this, europeData); }
void EditorListTeamController::SelectAfrica() { TeamButtonList::AddList(*this, africaData); }
void EditorListTeamController::SelectTheAmericas() { TeamButtonList::AddList(*this, theAmericasData); }
void EditorListTeamController::SelectAsia() { TeamButtonList::AddList(*this, asiaData); }
void EditorListTeamController::SelectSuperLig() { TeamButtonList::AddList(*this, superLig); }
void EditorListTeamController::Selectekstraklasa() { TeamButtonList::AddList(*this, ekstraklasa); }
void EditorListTeamController::SelectPrimeira() { TeamButtonList::AddList(*this, primeira); }
void EditorListTeamController::SelectMajor() { TeamButtonList::AddList(*this, major); }
void EditorListTeamController::SelectEredivisie() { TeamButtonList::AddList(*this, eredivisie); }
void EditorListTeamController::SelectCampeonata() { TeamButtonList::AddList(*this, campeonata); }
void EditorListTeamController::SelectKleague() { TeamButtonList::AddList(*this, kleague); }
void EditorListTeamController::SelectJleague() { TeamButtonList::AddList(*this, jleague); }
void EditorListTeamController::SelectRussian() { TeamButtonList::AddList(*this, russian); }
void EditorListTeamController::SelectUkraina() { TeamButtonList::AddList(*this, ukraina); }
// Opened by the league button labelled "Lucky Teams": label and method name differ, and only the
// LeagueLink table ties them together.
void EditorListTeamController::SelectSeason() { TeamButtonList::AddList(*this, Season); }
void EditorListTeamController::SelectArgentina() { TeamButtonList::AddList(*this, argentina); }
void EditorListTeamController::SelectLigaMX() { TeamButtonList::AddList(*this, ligaMX); }

void EditorListTeamController::ResetRectOfPanelLeft() {
    if (!panelLeft) return;
    // World position is used so that the parent's own placement does not shift the result: a panel
    // at (35, 12, 0) ends at (0, 12, 0).
    Vec3 p = panelLeft->worldPosition();
    panelLeft->setWorldPosition({0, p.y, p.z});
}

void EditorListTeamController::SearchWithTeamName() { TeamSearch::Run(*this); }

}  // namespace rz
