/*
 * Runs the glow as a routine that swaps the images between the accent colour and the colours saved
 * in rest_. Whichever way the glow ends, by itself, by a new nudge or by the notice being hidden,
 * the saved colours are painted back.
 */
#include "wheel/screen/EmptyWheelNudge.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UiStyle.h"
#include "state/GameState.h"

namespace rz {

bool EmptyWheelNudge::ShownWheelEmpty() {
    GameState& state = GameState::of(engine());
    const SavedWheel* shown = state.slot(state.buttonStateInManual);
    return shown && shown->empty();
}

bool EmptyWheelNudge::Nudge() {
    if (!ShownWheelEmpty()) return false;
    // The notice is hidden only while the add-group popup stands in for it (a fight's end).
    if (hint && !hint->activeSelf() && (!alertPopup || alertPopup->activeSelf())) hint->setActive(true);
    // A running glow has to end before the colours are read, or a second tap in mid-pulse would
    // save the accent as an image's own colour.
    StopGlow();
    rest_.clear();
    // A null image still takes a place, so both lists share their indices.
    for (UIImage* image : glowing) rest_.push_back(image ? image->color() : Color{});
    glowing_ = true;
    startRoutine(Glow());
    return true;
}

Routine EmptyWheelNudge::Glow() {
    if (engine().options().reducedMotion) {
        paint(true);
        co_await WaitSeconds(GlowSeconds);
    } else {
        // 2.4 seconds at 0.6 a pulse make four pulses.
        for (double t = 0; t < GlowSeconds; t += 2 * PulseSeconds) {
            paint(true);
            co_await WaitSeconds(PulseSeconds);
            paint(false);
            co_await WaitSeconds(PulseSeconds);
        }
    }
    paint(false);
    glowing_ = false;
}

void EmptyWheelNudge::onDisabled() {
    StopGlow();
    if (hint && hint->activeSelf()) hint->setActive(false);
}

void EmptyWheelNudge::StopGlow() {
    if (!glowing_) return;
    stopAllRoutines();
    paint(false);
    glowing_ = false;
}

void EmptyWheelNudge::paint(bool lit) {
    for (std::size_t i = 0; i < glowing.size() && i < rest_.size(); ++i)
        if (UIImage* image = glowing[i]) {
            const Color c = lit ? UiStyle::Accent : rest_[i];
            if (image->color() != c) image->setColor(c);
        }
}

}  // namespace rz
