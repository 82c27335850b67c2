// The editor's league list: one league button per entry of listSeason in the left list panel.
// A tap empties the panel, opens the team list whose fixed text (LeagueLink) equals the
// button's label, scrolls back to the start, makes room for the back button and shows it.
// The back button's handlers bring the league list back with AddAllSeasonToList.
#pragma once
#include <vector>

#include "catalogue/seasons.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ObjectTemplate.h"

namespace rz {

class ButtonControl;
class LeftListStatus;
class EditorListTeamController;
class SceneObject;
class ScrollViewLeft;

class ListSeasonController : public Behaviour {
public:
    std::vector<seasons> listSeason;      // the leagues, top to bottom
    SceneObject* panelLeft = nullptr;     // the left list panel
    ObjectTemplate buttonListSeason;      // the league button template
    ScrollViewLeft* _scrollViewLeft = nullptr;
    EditorListTeamController* _listTeamController = nullptr;  // owner of the 22 list operations
    ButtonControl* backButton = nullptr;
    bool showTeamScreen = false;          // a league's team list has been opened
    LeftListStatus* status = nullptr;     // the left list's header and notice (optional)

    void onFirstFrame() override;

    // Appends one league button per entry of listSeason (nothing is removed first).
    void AddAllSeasonToList();

private:
    void SeasonTapped(SceneObject& button);
};

}  // namespace rz
