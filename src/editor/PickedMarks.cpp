/*
 * Compares the edited slot, its wheel and the left panel's children with the copies taken at the
 * last refresh, and only on a difference counts the wheel's teams and sets the mark of each team
 * row from its count. refresh() reads the stored copies, not the live state, so onFrame has to
 * update them before calling it.
 */
#include "editor/PickedMarks.h"

#include <unordered_map>

#include "catalogue/TeamNumber.h"
#include "editor/ButtonListPickedTeamController.h"
#include "editor/PanelChildren.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UITextLabel.h"
#include "state/GameState.h"
#include "state/SavedWheel.h"
#include "wheel/slots/SelectGroupPanel.h"

namespace rz {

std::string PickedMarks::markText(int count) {
    if (count <= 0) return "";
    if (count == 1) return "\u2713";
    return "\u00D7" + std::to_string(count);
}

void PickedMarks::onFrame() {
    if (!panelLeft) return;
    GameState& state = GameState::of(engine());
    const SavedWheel* wheel = state.slot(state.selectedGroup);
    static const std::vector<std::string> none;
    // A slot without a saved wheel is treated as an empty one, so its rows lose their marks.
    const std::vector<std::string>& items = wheel ? wheel->items() : none;
    // Only a change of the wheel, the slot or the rows needs the marks set again.
    if (state.selectedGroup == slot_ && items == wheel_ && panelLeft->children() == rows_) return;
    slot_ = state.selectedGroup;
    wheel_ = items;
    rows_ = panelLeft->children();
    refresh();
}

void PickedMarks::refresh() {
    // Keyed by the parsed number, so texts that parse to the same number count as one team, and a
    // text that does not parse is left out. A wheel of 7, 7, 12 gives 7 a count of 2 and 12 a
    // count of 1.
    std::unordered_map<std::int32_t, int> counts;
    for (const std::string& text : wheel_)
        if (auto n = TeamNumber::parse(text)) ++counts[*n];
    for (SceneObject* row : rows_) {
        const auto* parts = row->get<ButtonListPickedTeamController>();
        SceneObject* mark = PanelChildren::DirectChild(*row, MarkName);
        if (!parts || !parts->buttonIndex || !mark) continue;  // a league row
        const auto number = TeamNumber::parse(parts->buttonIndex->text());
        const auto it = number ? counts.find(*number) : counts.end();
        const int count = it == counts.end() ? 0 : it->second;
        mark->setActive(count > 0);
        if (SceneObject* text = mark->findDescendant(MarkTextName))
            if (auto* label = text->get<UITextLabel>()) label->setText(markText(count));
    }
}

}  // namespace rz
