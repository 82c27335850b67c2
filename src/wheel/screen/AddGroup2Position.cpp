/*
 * Converts the wheel's world position through the camera into an anchored position on the canvas,
 * and leaves the element where it is when an object or rectangle is not there.
 */
#include "wheel/screen/AddGroup2Position.h"

#include "platform/draw/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIRect.h"

namespace rz {

void AddGroup2Position::onFirstFrame() { place(); }
void AddGroup2Position::onEnabled() { place(); }

void AddGroup2Position::place() {
    if (!wheelController || !canvas || !cam) return;
    UIRect* own = object().get<UIRect>();
    UIRect* area = canvas->get<UIRect>();
    if (!own || !area) return;
    const Vec3 v = cam->worldToViewportPoint(wheelController->worldPosition());
    const float w = area->width(), h = area->height();
    // Viewport coordinates start at a corner, the anchor at the centre: 0.5 becomes offset 0.
    own->setAnchoredPosition({v.x * w - w * 0.5f + offset.x, v.y * h - h * 0.5f + offset.y});
}

}  // namespace rz
