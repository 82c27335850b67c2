#include "editor/ListPickedTeamContoller.h"

#include "catalogue/ListTeamController.h"
#include "catalogue/TeamLookup.h"
#include "catalogue/TeamNumber.h"
#include "editor/ButtonListTeam.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITextLabel.h"
#include "state/Variable.h"

namespace rz {

void ListPickedTeamContoller::onFirstFrame() {
    if (!Variable::arr1.empty()) LoadButtonFromArr1();
}

void ListPickedTeamContoller::LoadButtonFromArr1() { CreateNewButtonRight(Variable::arr1); }
void ListPickedTeamContoller::LoadButtonFromArr2() { CreateNewButtonRight(Variable::arr2); }
void ListPickedTeamContoller::LoadButtonFromArr3() { CreateNewButtonRight(Variable::arr3); }
void ListPickedTeamContoller::LoadButtonFromArr4() { CreateNewButtonRight(Variable::arr4); }

SceneObject* ListPickedTeamContoller::CopyTemplate() {
    if (!panelRight || !buttonPickedTeamPrefaps) return nullptr;
    SceneObject& button = engine().copy(buttonPickedTeamPrefaps, panelRight);
    button.setLocalScale({1, 1, 1});
    return &button;
}

void ListPickedTeamContoller::CreateNewButtonRight(const SavedWheel& list) {
    for (const std::string& text : list) {
        if (!TeamNumber::parse(text)) return;
        SceneObject* button = CopyTemplate();
        if (!button) return;
        // The referenced controller is the scene's "ListTeamController"; without a reference
        // the object of that name is asked.
        const TeamLookup::Result found =
            listTeamController ? TeamLookup::fromText(*listTeamController, text) : TeamLookup::fromText(engine(), text);
        if (found.outcome == TeamLookup::Outcome::NoTeam) continue;  // keeps the template's content
        if (!found.isTeam()) return;
        button->setName(buttonPickedTeamPrefaps.name + " " + found.team->nameTeam);
        if (auto* parts = button->get<ButtonListTeam>()) {
            if (parts->textButtonTeam) parts->textButtonTeam->setText(found.team->nameTeam);
            if (parts->imageButtonTeam) parts->imageButtonTeam->setSprite(found.team->imageTeam);
            if (parts->countButton) parts->countButton->setText(TeamNumber::write(found.team->countTeam));
        }
    }
}

void ListPickedTeamContoller::AddNewButton() {
    SceneObject* button = CopyTemplate();
    if (!button) return;
    button->moveToFirst();
    button->setName(buttonPickedTeamPrefaps.name + " " + ListTeamController::name);  // "Picked Real Madrid"
    if (auto* parts = button->get<ButtonListTeam>()) {
        if (parts->textButtonTeam) parts->textButtonTeam->setText(ListTeamController::name);
        if (parts->imageButtonTeam) parts->imageButtonTeam->setSprite(ListTeamController::logo);
        if (parts->countButton) parts->countButton->setText(TeamNumber::write(ListTeamController::index));
    }
}

}  // namespace rz
