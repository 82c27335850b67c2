/*
 * Lets the user choose which wheel slot is edited. Opening the panel rewrites the captions from
 * the saved wheels as they are at that moment; choosing closes it, renames the opener and stores
 * the slot in the shared state.
 */
#include "wheel/slots/SelectGroupPanel.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UITextLabel.h"
#include "state/GameState.h"

namespace rz {

std::string SelectGroupPanel::caption(int n) { return "Wheel " + std::to_string(n); }

std::string SelectGroupPanel::choiceText(int n, std::size_t teams) {
    if (teams == 0) return caption(n) + " \u00B7 empty";
    return caption(n) + " \u00B7 " + std::to_string(teams) + (teams == 1 ? " team" : " teams");
}

void SelectGroupPanel::SelectGroup() {
    GameState& state = GameState::of(engine());
    // Slots count from 1 and the label array from 0. A choice without a label, or a slot without a
    // wheel, is passed over.
    for (int k = 1; k <= 4; ++k)
        if (UITextLabel* label = choiceLabels[static_cast<std::size_t>(k - 1)])
            if (const SavedWheel* wheel = state.slot(k)) label->setText(choiceText(k, wheel->size()));
    object().setActive(true);
}

void SelectGroupPanel::SelectGroup1() { select(1); }
void SelectGroupPanel::SelectGroup2() { select(2); }
void SelectGroupPanel::SelectGroup3() { select(3); }
void SelectGroupPanel::SelectGroup4() { select(4); }

void SelectGroupPanel::select(int n) {
    object().setActive(false);
    if (groupButtonText)
        if (auto* label = groupButtonText->get<UITextLabel>()) label->setText(caption(n));
    GameState& state = GameState::of(engine());
    // Both fields change together, and they do so even when there is no opener label to rename.
    state.selectedGroup = n;
    state.lastEdited = n;
}

}  // namespace rz
