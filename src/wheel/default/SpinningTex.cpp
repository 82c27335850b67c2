/*
 * Finds the text label on its own object and switches its wording; GameState holds the
 * registration through which other code can reach it.
 */
#include "wheel/default/SpinningTex.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UITextLabel.h"
#include "state/GameState.h"

namespace rz {

void SpinningTex::onCreate() { registerAs(GameState::of(engine()).registered.spinningTex); }

void SpinningTex::onFirstFrame() {
    txt = object().get<UITextLabel>();
    Spin();
}

void SpinningTex::Spinning() {
    // Covers a call that comes before onFirstFrame has stored the label.
    if (!txt) txt = object().get<UITextLabel>();
    if (txt) txt->setText("Spinning");
}

void SpinningTex::Spin() {
    if (!txt) txt = object().get<UITextLabel>();
    if (txt) txt->setText("Spin");
}

}  // namespace rz
