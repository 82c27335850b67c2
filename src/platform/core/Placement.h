// Local placement of a scene object: position, Euler rotation in degrees and scale. World
// values are derived by SceneObject from the parent chain; only rotation about z turns the
// 2D picture, rotation about x or y foreshortens it (cosine), as an orthographic camera sees it.
#pragma once
#include "platform/core/Vec3.h"

namespace rz {

struct Placement {
    Vec3 position{};
    Vec3 rotation{};  // degrees about x, y, z
    Vec3 scale{1, 1, 1};
    bool operator==(const Placement&) const = default;
};

}  // namespace rz
