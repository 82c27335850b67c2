/*
 * Scales its object from the size it was created with and swaps the picture on its sprite display,
 * leaving the picture alone when the display or the list entry is absent.
 */
#include "wheel/custom/CircleController.h"

#include "platform/core/SceneObject.h"
#include "platform/draw/SpriteDisplay.h"
#include "state/GameState.h"

namespace rz {

void CircleController::onCreate() {
    // Read before Rescale first overwrites the object's scale; Rescale multiplies this value, so
    // repeated resizes do not compound (0.5 at fit 0.8 gives 0.4 each time).
    currScale = object().localScale().x;
    registerAs(GameState::of(engine()).registered.circleController);
}

void CircleController::onFirstFrame() { Rescale(); }

void CircleController::Rescale() {
    const float s = currScale * GameState::of(engine()).scaleObject;
    object().setLocalScale({s, s, 0});
}

void CircleController::ChangeTo1Slice() { show(0); }
void CircleController::ChangeTo2Slice() { show(1); }
void CircleController::ChangeTo3Slice() { show(2); }
void CircleController::ChangeTo4Slice() { show(3); }

void CircleController::ChangeToEmpty() {
    if (auto* d = object().get<SpriteDisplay>()) d->setSprite(empty);
}

void CircleController::show(std::size_t entry) {
    if (entry >= sprite.size()) return;
    if (auto* d = object().get<SpriteDisplay>()) d->setSprite(sprite[entry]);
}

}  // namespace rz
