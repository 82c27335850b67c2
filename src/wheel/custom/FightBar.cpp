#include "wheel/custom/FightBar.h"

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "state/GameState.h"
#include "wheel/custom/WheelController.h"

namespace rz {

void FightBar::Offer(int slot) {
    slot_ = slot;
    offeredAt_ = engine().clock().time();
    show();
}

void FightBar::Undo() {
    const int slot = slot_;
    Drop();
    if (slot != 0 && wheel) wheel->UndoRemoval(slot);
}

void FightBar::Drop() {
    slot_ = 0;
    show();
}

void FightBar::onFrame() {
    if (slot_ != 0) {
        const GameState& state = GameState::of(engine());
        if (engine().clock().time() - offeredAt_ >= ShownSeconds || state.buttonStateInManual != slot_ ||
            !state.canUndoRemoval(slot_))
            slot_ = 0;
    }
    show();
}

void FightBar::show() {
    const bool fight = GameState::of(engine()).fightModeState == 1;
    if (badge && badge->activeSelf() != fight) badge->setActive(fight);
    const bool undo = slot_ != 0;
    if (undoButton && undoButton->activeSelf() != undo) undoButton->setActive(undo);
}

}  // namespace rz
