#include "editor/ListPickedTeamContoller.h"

#include "catalogue/ListTeamController.h"
#include "catalogue/TeamLookup.h"
#include "catalogue/TeamNumber.h"
#include "editor/ButtonListTeam.h"
#include "editor/PanelChildren.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITextLabel.h"
#include "state/GameState.h"

namespace rz {

void ListPickedTeamContoller::onFirstFrame() {
    // the slot the visit starts on (PanelRight edits the same one)
    GameState& state = GameState::of(engine());
    if (const SavedWheel* wheel = state.slot(state.editorOpensOn()); wheel && !wheel->empty())
        CreateNewButtonRight(wheel->items());
}

void ListPickedTeamContoller::LoadButtonFromArr1() { CreateNewButtonRight(GameState::of(engine()).arr1.items()); }
void ListPickedTeamContoller::LoadButtonFromArr2() { CreateNewButtonRight(GameState::of(engine()).arr2.items()); }
void ListPickedTeamContoller::LoadButtonFromArr3() { CreateNewButtonRight(GameState::of(engine()).arr3.items()); }
void ListPickedTeamContoller::LoadButtonFromArr4() { CreateNewButtonRight(GameState::of(engine()).arr4.items()); }
void ListPickedTeamContoller::AppendButtons(const std::vector<std::string>& numbers) { CreateNewButtonRight(numbers); }

SceneObject* ListPickedTeamContoller::CopyTemplate() {
    if (!panelRight || !buttonPickedTeamPrefaps) return nullptr;
    SceneObject& button = engine().copy(buttonPickedTeamPrefaps, panelRight);
    button.setLocalScale({1, 1, 1});
    return &button;
}

void ListPickedTeamContoller::CreateNewButtonRight(const std::vector<std::string>& list) {
    for (const std::string& text : list) {
        // Every entry keeps its element's text as it was read, so a save writes the wheel
        // back unchanged, also the elements that no team of this catalogue stands for.
        SceneObject* button = CopyTemplate();
        entries_.append(text, button);
        if (!button) continue;
        auto* parts = button->get<ButtonListTeam>();
        if (parts && parts->countButton) parts->countButton->setText(text);
        // The referenced controller is the scene's "ListTeamController"; without a reference
        // the object of that name is asked.
        const TeamLookup::Result found =
            listTeamController ? TeamLookup::fromText(*listTeamController, text) : TeamLookup::fromText(engine(), text);
        if (!found.isTeam()) continue;  // no team: the template's own name and logo
        button->setName(buttonPickedTeamPrefaps.name + " " + found.team->nameTeam);
        if (parts && parts->textButtonTeam) parts->textButtonTeam->setText(found.team->nameTeam);
        if (parts && parts->imageButtonTeam) parts->imageButtonTeam->setSprite(found.team->imageTeam);
    }
}

void ListPickedTeamContoller::AddNewButton() {
    const GameState::PickedTeam& picked = GameState::of(engine()).picked;
    SceneObject* button = CopyTemplate();
    entries_.prepend(TeamNumber::write(picked.index), button);
    if (!button) return;
    button->moveToFirst();
    button->setName(buttonPickedTeamPrefaps.name + " " + picked.name);  // "Picked Real Madrid"
    if (auto* parts = button->get<ButtonListTeam>()) {
        if (parts->textButtonTeam) parts->textButtonTeam->setText(picked.name);
        if (parts->imageButtonTeam) parts->imageButtonTeam->setSprite(picked.logo);
        if (parts->countButton) parts->countButton->setText(TeamNumber::write(picked.index));
    }
}

void ListPickedTeamContoller::RemoveButton(SceneObject& button) {
    entries_.removeRow(&button);
    PanelChildren::Remove(button);
}

void ListPickedTeamContoller::RemoveAllButtons() {
    entries_.clear();
    if (panelRight) PanelChildren::RemoveAll(*panelRight);
}

}  // namespace rz
