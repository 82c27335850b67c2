/*
 * Leads from the wheel's rotation to an angle, from there to a table row or a slice, and on to a
 * name for the label. A step without an answer gives an empty name, which clears the label instead
 * of leaving the last team on it.
 */
#include "wheel/screen/PointerName.h"

#include "catalogue/ListTeamController.h"
#include "catalogue/TeamLookup.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UITextLabel.h"
#include "state/GameState.h"
#include "wheel/custom/SliceTest.h"
#include "wheel/default/DefaultWheelTable.h"

namespace rz {

void PointerName::onCreate() { label_ = object().get<UITextLabel>(); }

void PointerName::onFrame() {
    if (!label_) return;
    label_->setText(current());  // a label given its own text again does nothing
}

std::string PointerName::current() const {
    if (!turning) return {};
    const float g = SliceTest::wheelAngle(turning->worldRotationZ());
    GameState& state = GameState::of(engine());
    if (wheel == Wheel::Default) {
        const int row = DefaultWheelTable::rowAt(g);
        if (row < 0) return {};
        return DefaultWheelTable::rows()[static_cast<std::size_t>(row)].name(state.playerIsClub);
    }
    const SavedWheel* arr = state.shownWheel();  // a party draw's own wheel while one is on
    // Ends here for a wheel without slices, so sliceAt() is asked only with a count of at least
    // one.
    if (!arr || arr->size() == 0) return {};
    const std::int32_t i = SliceTest::sliceAt(g, static_cast<std::int32_t>(arr->size()));
    if (i < 0) return {};
    const ListTeamController* lists = ListTeamController::find(engine());
    if (!lists) return {};
    const TeamLookup::Result found = TeamLookup::fromText(*lists, (*arr)[static_cast<std::size_t>(i)]);
    // A slice whose text does not resolve to a team shows no name, rather than its raw text.
    return found.isTeam() ? found.team->nameTeam : std::string();
}

}  // namespace rz
