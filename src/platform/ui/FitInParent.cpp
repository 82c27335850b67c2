/*
 * Scales an object uniformly to fit its parent's rectangle, writing the scale only when it
 * changes.
 */
#include "platform/ui/FitInParent.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/ui/UIRect.h"

namespace rz {

float FitInParent::scaleFor(float w, float h, float pw, float ph, float margin) {
    if (w <= 0 || h <= 0 || pw <= 0 || ph <= 0) return 1.0f;
    // The tighter axis decides: 800 x 600 in 1000 x 500 with margin 24 gives min(1.19, 0.753). The
    // lower clamp keeps the scale positive when the margins use up the parent.
    const float room = std::min((pw - 2 * margin) / w, (ph - 2 * margin) / h);
    return std::clamp(room, 0.1f, 1.0f);
}

void FitInParent::fit() {
    const UIRect* own = object().get<UIRect>();
    const SceneObject* parent = object().parent();
    const UIRect* outer = parent ? parent->get<UIRect>() : nullptr;
    if (!own || !outer) return;
    const float s = scaleFor(own->width(), own->height(), outer->width(), outer->height(), margin_);
    const Vec3 now = object().localScale();
    if (now.x != s || now.y != s) object().setLocalScale({s, s, now.z});
}

}  // namespace rz
