// 2D affine transform (2x2 linear part plus translation) composed along the object hierarchy.
#pragma once
#include <algorithm>

#include "platform/core/Rect.h"
#include "platform/core/Vec2.h"

namespace rz {

struct Affine2 {
    // | a c tx |
    // | b d ty |
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 applyLinear(Vec2 p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    // The axis-aligned box around `local` once transformed (its four corners mapped).
    Rect bounds(const Rect& local) const {
        const Vec2 c[4] = {apply({local.x0, local.y0}), apply({local.x1, local.y0}), apply({local.x1, local.y1}),
                           apply({local.x0, local.y1})};
        Rect out{c[0].x, c[0].y, c[0].x, c[0].y};
        for (const Vec2& p : c) out = out.united({p.x, p.y, p.x, p.y});
        return out;
    }
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine2 inverse() const {
        float det = a * d - b * c;
        if (det == 0) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

}  // namespace rz
