// The editor scene's "ListTeamController": the catalogue holder (ListTeamController) with the
// left list's team-list operations on top. The league list calls one of the 22 list
// operations, the search field calls SearchWithTeamName; both fill the left list panel with
// team buttons (TeamButtonList), whose tap hands the team to the picked-team panel and saves
// the edited slot. The wheel scene's holder is the plain ListTeamController.
#pragma once
#include "catalogue/ListTeamController.h"
#include "platform/core/ObjectTemplate.h"

namespace rz {

class ButtonControl;
class FullWheelNotice;
class LeftListStatus;
class ListPickedTeamContoller;
class PanelRight;
class SceneObject;
class ScrollViewLeft;

class EditorListTeamController : public ListTeamController {
public:
    SceneObject* panelLeft = nullptr;      // the left list panel: parent of the team buttons
    ObjectTemplate buttonListTeam;         // the team button template
    SceneObject* inputTeamName = nullptr;  // carries the search field
    ScrollViewLeft* _scrollViewLeft = nullptr;
    ButtonControl* backButton = nullptr;
    PanelRight* panelRight = nullptr;                  // saves the picked-team panel
    ListPickedTeamContoller* lPTController = nullptr;  // the picked-team panel's entries and buttons
    LeftListStatus* leftListStatus = nullptr;          // told what a search found (optional)
    FullWheelNotice* fullWheelNotice = nullptr;        // shown when a tap finds the wheel full (optional)
    // The catalogue list the left panel shows, set by the list operations; nullptr for the
    // league list and search results ("Add all" adds this list's teams).
    const TeamData* listShown = nullptr;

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
