/*
 * Converts between world units and screen pixels from the object's position, the half-height and
 * the engine's screen size, read afresh on each call. Both screen conversions use one matrix,
 * forwards or inverted, so they stay in step. An attached camera registers itself if the engine
 * has none, and its destructor withdraws it.
 */
#include "platform/draw/Camera.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace rz {

Camera::~Camera() {
    if (engine().mainCamera() == this) engine().setMainCamera(nullptr);
}

void Camera::onAttached() {
    if (!engine().mainCamera()) engine().setMainCamera(this);
}

Vec3 Camera::center() const { return object().worldPosition(); }

float Camera::aspect() const {
    int h = engine().screenHeight();
    return h > 0 ? static_cast<float>(engine().screenWidth()) / static_cast<float>(h) : 1.0f;
}

float Camera::pixelsPerUnit() const {
    return size_ > 0 ? static_cast<float>(engine().screenHeight()) / (2.0f * size_) : 1.0f;
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
    Vec3 c = center();
    float h = 2.0f * size_, w = h * aspect();
    return {(world.x - c.x) / w + 0.5f, (world.y - c.y) / h + 0.5f, world.z - c.z};
}

Vec2 Camera::worldToScreenPoint(Vec3 world) const { return worldToPixels().apply({world.x, world.y}); }

Vec3 Camera::screenToWorldPoint(Vec2 px) const {
    Vec2 p = worldToPixels().inverse().apply(px);
    return {p.x, p.y, 0};
}

Affine2 Camera::worldToPixels() const {
    Vec3 c = center();
    return worldToPixels({c.x, c.y}, size_, engine().screenWidth(), engine().screenHeight());
}

Affine2 Camera::worldToPixels(Vec2 c, float halfHeight, int w, int h) {
    float ppu = halfHeight > 0 ? static_cast<float>(h) / (2.0f * halfHeight) : 1.0f;
    // At half-height 5 on 540 x 960, ppu is 96: the camera's centre lands on (270, 480) and a
    // point 5 units above it on y = 480 - 480 = 0.
    return {ppu, 0, 0, -ppu, static_cast<float>(w) * 0.5f - c.x * ppu, static_cast<float>(h) * 0.5f + c.y * ppu};
}

}  // namespace rz
