/*
 * Sets the lower offset of the scroll view's own rectangle from the banner's load state and the
 * back button's visibility. onFrame decides whether a placement is due: displayFull records that
 * the placement without a banner stands, oneShot that onFrame has placed the view above a banner.
 * Both banner placements clear displayFull, so that losing the banner places the view again.
 */
#include "editor/ScrollViewLeft.h"

#include "editor/EditorLayout.h"
#include "editor/PanelChildren.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UIRect.h"
#include "shell/AdsManager.h"
#include "state/GameState.h"

namespace rz {

void ScrollViewLeft::onCreate() { rt = object().get<UIRect>(); }

bool ScrollViewLeft::backButtonShown() const { return buttonBack && buttonBack->activeSelf(); }

void ScrollViewLeft::setLowerOffset(float v) {
    if (rt) rt->setLowerOffset(v);
}

void ScrollViewLeft::onFrame() {
    if (!GameState::of(engine()).bannerLoadStatus) {
        DisplayFullScreen();
        return;
    }
    // With a banner loaded, only the first such frame and the first one after a full-screen
    // placement get past this line.
    if (!displayFull && oneShot) return;
    if (backButtonShown())
        ChangeHeighScrollViewLeft();
    else
        BakToNormalHeigh();
    oneShot = true;
}

void ScrollViewLeft::ChangeHeighScrollViewLeft() {
    bannerHeight = EditorLayout::CurrentBannerCanvasHeight(engine(), canvasRect);
    setLowerOffset(EditorLayout::LowerOffsetAboveBackButton(bannerHeight));
    displayFull = false;
    normalHeigh = false;
}

void ScrollViewLeft::BakToNormalHeigh() {
    bannerHeight = EditorLayout::CurrentBannerCanvasHeight(engine(), canvasRect);
    setLowerOffset(bannerHeight);
    displayFull = false;
    normalHeigh = true;
}

void ScrollViewLeft::DisplayFullScreen() {
    // This is called each frame while no banner is loaded, so the offset stays put until one of
    // the two banner placements clears the flag; the next frame then sets it again without the
    // banner's height.
    if (displayFull) return;
    setLowerOffset(backButtonShown() ? EditorLayout::BackButtonRoom : 0.0f);
    displayFull = true;
}

void ScrollViewLeft::DestroyChildPanelLeft() {
    if (panelLeft) PanelChildren::RemoveAll(*panelLeft);
}

void ScrollViewLeft::invisibleBackButton() {
    if (buttonBack) buttonBack->setActive(false);
}

void ScrollViewLeft::ResetYPosOfPanelLeft() {
    if (!panelLeft) return;
    if (auto* r = panelLeft->get<UIRect>()) r->setAnchoredPosition({0, 0});
    // A list still gliding from a flick would carry on from the start otherwise.
    ScrollView* view = object().get<ScrollView>();
    // The check keeps the reset from touching a view that scrolls some other panel.
    if (view && view->content() == panelLeft) view->resetScroll();
}

}  // namespace rz
