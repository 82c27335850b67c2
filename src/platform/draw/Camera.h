// The orthographic main camera: it looks down the z axis at the world (units, y up) from its
// object's position, shows `orthographicSize` world units above and below its centre and as
// much sideways as the screen's aspect ratio gives. With the default half-height of 5 units a
// portrait phone (540 x 960) shows 5.625 x 10 units, enough for a wheel of radius 2.5 with
// room above and below. The first camera attached becomes the engine's main camera.
#pragma once
#include "platform/core/Affine2.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"

namespace rz {

class Engine;

class Camera : public Component {
public:
    static constexpr float DefaultHalfHeight = 5.0f;

    explicit Camera(float orthographicSize = DefaultHalfHeight) : size_(orthographicSize) {}
    ~Camera() override;
    void onAttached() override;

    float orthographicSize() const { return size_; }
    // A new half-height (a window of another shape shows the world at another zoom).
    void setOrthographicSize(float halfHeight) {
        if (halfHeight > 0) size_ = halfHeight;
    }
    Color background() const { return background_; }
    void setBackground(Color c) { background_ = c; }

    // Width divided by height of the screen (below 1 on an upright phone).
    float aspect() const;
    float pixelsPerUnit() const;
    // 0 at the left and bottom edges, 1 at the right and top; z is the distance from the camera.
    Vec3 worldToViewportPoint(Vec3 world) const;
    // Screen pixels, origin at the top left.
    Vec2 worldToScreenPoint(Vec3 world) const;
    Vec3 screenToWorldPoint(Vec2 px) const;
    Affine2 worldToPixels() const;

    // The view of a camera at `center` with the given half-height on a screen of w x h pixels.
    static Affine2 worldToPixels(Vec2 center, float halfHeight, int w, int h);

private:
    Vec3 center() const;
    float size_;
    Color background_{17, 23, 30, 255};
};

}  // namespace rz
