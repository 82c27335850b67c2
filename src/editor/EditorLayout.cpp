#include "editor/EditorLayout.h"

namespace rz {

float EditorLayout::BannerCanvasHeight(float bannerPixels, float canvasHeight, float screenHeightPixels) {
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

}  // namespace rz
