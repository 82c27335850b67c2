/*
 * Sets the caption once, then repeats the spin label's "Spinning" on each frame while the shared
 * touch flag is up.
 */
#include "wheel/default/ClubText.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UITextLabel.h"
#include "state/GameState.h"
#include "wheel/default/Controller.h"
#include "wheel/default/SpinningTex.h"

namespace rz {

void ClubText::onFirstFrame() {
    txt = object().get<UITextLabel>();
    if (txt) txt->setText("Spin to pick a random");
}

void ClubText::onFrame() {
    const GameState& state = GameState::of(engine());
    // Controller raises and clears isTouch.
    if (state.isTouch && state.registered.spinningTex) state.registered.spinningTex->Spinning();
}

}  // namespace rz
