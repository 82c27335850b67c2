#include "wheel/screen/ScreenShape.h"

#include <algorithm>

namespace rz {

ScreenShape ScreenShape::of(float w, float h, float bannerPx, const WheelRoom& room) {
    ScreenShape s;
    if (w <= 0 || h <= 0) return s;
    s.pixelsPerUnit = h / (2.0f * PortraitHalfHeight);
    s.canvasScale = std::min(w / PortraitReference.x, h / PortraitReference.y);
    s.wheelAt = {0.5f, (room.centreY + PortraitHalfHeight) / (2.0f * PortraitHalfHeight)};
    if (w <= h) return s;

    s.landscape = true;
    const float usable = std::max(1.0f, h - std::max(0.0f, bannerPx));
    // The wheel's square on the left, the controls' column in the rest of the width.
    const float area = std::min(usable, WheelShare * w);
    const float columnPx = w - area;
    s.columnLeft = area / w;
    s.columnRight = 1.0f;
    s.canvasScale = std::min(columnPx / ColumnUnits, usable / ColumnHeight);
    // The canvas rule is min(w / x, h / y): these give the scale chosen above.
    s.canvasReference = {w / s.canvasScale, h / s.canvasScale};

    // As large as the wheel's square allows: the rim across it, and from the pointer's name
    // down to the rim between the top edge and the banner.
    const float margin = 0.01f * std::min(w, h);
    const float reachPx = room.pointerReach * s.canvasScale;
    const float tall = room.pointerTip + room.outerRadius;
    const float byHeight = (usable - 2.0f * margin - reachPx) / tall;
    const float byWidth = (area - 2.0f * margin) / (2.0f * room.outerRadius);
    s.pixelsPerUnit = std::max(1.0f, std::min(byHeight, byWidth));
    const float slack = std::max(0.0f, usable - 2.0f * margin - reachPx - tall * s.pixelsPerUnit);
    const float centreX = 0.5f * area;
    const float centreY = margin + reachPx + room.pointerTip * s.pixelsPerUnit + 0.5f * slack;  // from the top
    s.cameraHalfHeight = h / (2.0f * s.pixelsPerUnit);
    // The world's x = 0, y = centreY of the wheels lies at (centreX, centreY) pixels.
    s.cameraCentre = {(0.5f * w - centreX) / s.pixelsPerUnit, room.centreY - (0.5f * h - centreY) / s.pixelsPerUnit};
    s.wheelAt = {centreX / w, 1.0f - centreY / h};
    return s;
}

}  // namespace rz
