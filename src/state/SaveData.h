// The wheel scene's screen-fit factor: set by the screen layout when the wheel scene starts
// (0.85 on narrow screens up to 1.0), read by the wheels when they size themselves.
#pragma once

namespace rz {

class SaveData {
public:
    static inline float scaleObject = 1.0f;
};

}  // namespace rz
