// How the wheel screen uses a window of a given shape. An upright window (portrait, and a
// square one) keeps the phone layout: the camera at the world's origin, the canvas on the
// 1080 x 1920 reference and the controls in one column over the whole width, the wheel under
// them. A wide window (landscape: wider than tall) puts the wheel on its left as large as the
// height allows, the camera moved and zoomed so, and the controls in a column on its right,
// the canvas scaled so that the phone column's 1080 units fit that column's width.
// Pure arithmetic: UIController applies it to the camera, the canvas and the placed controls.
#pragma once
#include "platform/core/Vec2.h"

namespace rz {

class ScreenShape {
public:
    // The wheels' extent around their centre, in the scene's values at screen fit 1.
    struct WheelRoom {
        float centreY = 0;        // world height of the wheels' centre
        float outerRadius = 0;    // world units: the rim's outer edge
        float pointerTip = 0;     // world units: the pointer's tip above the centre
        float pointerReach = 0;   // canvas units the pointer and its team name stand above the tip
    };

    static constexpr float PortraitHalfHeight = 5.0f;           // world units shown above the centre
    static constexpr Vec2 PortraitReference{1080.0f, 1920.0f};  // the phone canvas
    static constexpr float ColumnUnits = 1080.0f;  // the controls' column is as wide as the phone canvas
    static constexpr float ColumnHeight = 1000.0f; // canvas units a landscape column needs, top to card
    static constexpr float WheelShare = 0.58f;     // at most this share of a wide window is the wheel's

    bool landscape = false;
    float cameraHalfHeight = PortraitHalfHeight;
    Vec2 cameraCentre{0, 0};           // world point at the window's centre
    Vec2 canvasReference = PortraitReference;
    float columnLeft = 0, columnRight = 1;  // the controls' column, fractions of the window's width
    Vec2 wheelAt{0.5f, 0.5f};          // the wheels' centre as a fraction of the window (y up)
    float pixelsPerUnit = 0;           // world unit in pixels
    float canvasScale = 0;             // canvas unit in pixels

    float columnCentre() const { return 0.5f * (columnLeft + columnRight); }

    // The shape of a window of w x h pixels with a banner of bannerPx along its lower edge.
    static ScreenShape of(float w, float h, float bannerPx, const WheelRoom& room);
};

}  // namespace rz
