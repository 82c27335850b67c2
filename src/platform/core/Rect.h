// Axis-aligned rectangle in some local space (x to the right, y up): a UI rectangle's own
// box, a drawable's bounds, a clip area.
#pragma once
#include <algorithm>

#include "platform/core/Vec2.h"

namespace rz {

struct Rect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // lower left and upper right corners

    constexpr float width() const { return x1 - x0; }
    constexpr float height() const { return y1 - y0; }
    constexpr Vec2 center() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
    constexpr bool contains(Vec2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
    constexpr bool empty() const { return x1 <= x0 || y1 <= y0; }
    Rect united(const Rect& o) const {
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    Rect intersected(const Rect& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace rz
