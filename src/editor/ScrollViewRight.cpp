/*
 * Chooses each frame between the placement at the bottom and the one above the banner; each method
 * returns early while its own placement stands, so the offset is written only when the banner
 * state changes.
 */
#include "editor/ScrollViewRight.h"

#include "editor/EditorLayout.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIRect.h"
#include "shell/AdsManager.h"
#include "state/GameState.h"

namespace rz {

void ScrollViewRight::onCreate() { rt = object().get<UIRect>(); }

void ScrollViewRight::onFrame() {
    if (GameState::of(engine()).bannerLoadStatus)
        BackToNormalHeigh();
    else
        DisplayFullScreen();
}

void ScrollViewRight::DisplayFullScreen() {
    if (fullDisplay && oneShot) return;
    if (rt) rt->setLowerOffset(0);
    oneShot = true;
    fullDisplay = true;
}

void ScrollViewRight::BackToNormalHeigh() {
    // fullDisplay starts false, which alone would look like a placement already made above the
    // banner; oneShot lets the first call through.
    if (!fullDisplay && oneShot) return;
    bannerHeight = EditorLayout::CurrentBannerCanvasHeight(engine(), canvasRect);
    if (rt) rt->setLowerOffset(bannerHeight);
    oneShot = true;
    fullDisplay = false;
}

}  // namespace rz
