/*
 * Plain float arithmetic for placing the editor's lists, plus one function that gathers the
 * current banner, canvas and screen heights and passes them to it.
 */
#include "editor/EditorLayout.h"

#include "platform/core/Engine.h"
#include "platform/ui/UIRect.h"
#include "shell/AdsManager.h"
#include "state/GameState.h"

namespace rz {

float EditorLayout::BannerCanvasHeight(float bannerPixels, float canvasHeight, float screenHeightPixels) {
    // A 150 pixel banner, a canvas 1920 high and a 2400 pixel screen give 288000 here, then 120
    // units.
    const float product = bannerPixels * canvasHeight;
    return product / screenHeightPixels;
}

float EditorLayout::LowerOffsetAboveBackButton(float bannerCanvasHeight) {
    const float raised = bannerCanvasHeight + 206.0f;
    return raised - 130.0f;
}

float EditorLayout::HalfScreenScale(float screenWidthPixels, float panelWidth) {
    const float ratio = screenWidthPixels / panelWidth;
    return ratio * 0.5f;
}

float EditorLayout::CurrentBannerCanvasHeight(Engine& engine, const UIRect* canvasRect) {
    const AdsManager* ads = GameState::of(engine).registered.adsManager;
    // Without a registered manager the banner counts as 0, so a screen of nonzero height gives 0.
    const float bannerPixels = ads ? ads->GetBannerHeight() : 0.0f;
    const float canvasHeight = canvasRect ? canvasRect->height() : 0.0f;
    return BannerCanvasHeight(bannerPixels, canvasHeight, static_cast<float>(engine.screenHeight()));
}

}  // namespace rz
