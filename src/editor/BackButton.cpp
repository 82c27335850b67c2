/*
 * Sets the button's position every frame from the banner flag, measuring the height again each
 * time it is lifted.
 */
#include "editor/BackButton.h"

#include "editor/EditorLayout.h"
#include "platform/core/SceneObject.h"
#include "shell/AdsManager.h"
#include "state/GameState.h"

namespace rz {

void BackButton::onFrame() {
    if (GameState::of(engine()).bannerLoadStatus)
        ButtonGoUp();
    else
        ButtonGoDown();
}

void BackButton::ButtonGoUp() {
    bannerHeight = EditorLayout::CurrentBannerCanvasHeight(engine(), canvasRect);
    // An absolute position, not an offset added to the last one, so repeated frames don't push the
    // button higher.
    object().setLocalPosition({0, bannerHeight, 0});
    inBottom = false;
}

void BackButton::ButtonGoDown() {
    object().setLocalPosition({0, 0, 0});
    inBottom = true;
}

}  // namespace rz
