// The arithmetic of the editor screen's layout around the banner, in single precision and in
// the order the layout classes (ScrollViewLeft, ScrollViewRight, BackButton,
// DivideScreenFor2Panel) rely on, so that the same inputs always give the same placement.
#pragma once

namespace rz {

class Engine;
class UIRect;

class EditorLayout {
public:
    // Room under the left list for the back button, in canvas units.
    static constexpr float BackButtonRoom = 76.0f;

    // A banner height in screen pixels as canvas units: the product first, then the division.
    static float BannerCanvasHeight(float bannerPixels, float canvasHeight, float screenHeightPixels);
    // The left scroll view's lower offset while the back button shows: (b + 206) - 130,
    // two float additions in that order (b + 76 in exact numbers).
    static float LowerOffsetAboveBackButton(float bannerCanvasHeight);
    // The x scale that draws a panel `panelWidth` units wide over half the screen's pixels.
    static float HalfScreenScale(float screenWidthPixels, float panelWidth);

    // The shown banner's height in units of `canvasRect` (the editor canvas): the registered
    // AdsManager's banner pixels (0 without one), the canvas height, the screen's pixel height.
    static float CurrentBannerCanvasHeight(Engine& engine, const UIRect* canvasRect);
};

}  // namespace rz
