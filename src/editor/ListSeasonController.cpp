/*
 * Fills the left panel with league buttons and, on a tap, swaps them for the chosen league's
 * teams. Each button's click handler passes its own object to SeasonTapped, which reads the label,
 * looks up its row in LeagueLink and calls that operation on the team controller.
 */
#include "editor/ListSeasonController.h"

#include "editor/EditorListTeamController.h"
#include "editor/ButtonSeasonListController.h"
#include "editor/LeagueLink.h"
#include "editor/LeftListStatus.h"
#include "editor/PanelChildren.h"
#include "editor/ScrollViewLeft.h"
#include "platform/ui/ButtonControl.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITextLabel.h"

namespace rz {

void ListSeasonController::onFirstFrame() { AddAllSeasonToList(); }

void ListSeasonController::AddAllSeasonToList() {
    // Returning here also leaves listShown and the status as they were.
    if (!panelLeft || !buttonListSeason) return;
    if (_listTeamController) _listTeamController->listShown = nullptr;
    for (const seasons& season : listSeason) {
        SceneObject& button = engine().copy(buttonListSeason, panelLeft, true);
        button.setLocalScale({1, 1, 1});
        button.setName(buttonListSeason.name + " " + season.nameSeason);  // "League Serie A"
        if (auto* parts = button.get<ButtonSeasonListController>()) {
            if (parts->imageButton) parts->imageButton->setSprite(season.imageSeason);
            if (parts->textButton) parts->textButton->setText(season.nameSeason);
        }
        if (auto* control = button.get<ButtonControl>()) {
            SceneObject* tapped = &button;
            control->addClickHandler([this, tapped] { SeasonTapped(*tapped); });
        }
    }
    // Comes after the loop because LeaguesShown lays out the view and restores its scroll
    // position, which needs the new rows in place.
    if (status) status->LeaguesShown();
}

void ListSeasonController::SeasonTapped(SceneObject& button) {
    // The tapped button is normally among these rows. Its label can still be read below because a
    // removed row is only hidden now and goes at the end of the frame.
    if (panelLeft) PanelChildren::RemoveAll(*panelLeft);
    // The league's name is the label on the button's first child.
    SceneObject* first = button.child(0);
    const UITextLabel* label = first ? first->get<UITextLabel>() : nullptr;
    if (!label) return;
    const int row = LeagueLink::RowOf(label->text());
    if (row < 0 || !_listTeamController) return;
    // Must come before the scroll reset below: LeagueOpened stores the league list's scroll
    // position for the way back.
    if (status) status->LeagueOpened(label->text());
    (_listTeamController->*LeagueLink::Rows()[static_cast<std::size_t>(row)].operation)();
    if (_scrollViewLeft) {
        _scrollViewLeft->ResetYPosOfPanelLeft();
        _scrollViewLeft->ChangeHeighScrollViewLeft();
    }
    if (backButton) backButton->object().setActive(true);
    showTeamScreen = true;
}

}  // namespace rz
