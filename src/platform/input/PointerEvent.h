// A raw pointer event in screen pixels (origin top left), from the mouse, a touch or a script.
#pragma once
#include "platform/core/Vec2.h"

namespace rz {

struct PointerEvent {
    enum class Kind { Down, Move, Up, Wheel };
    Kind kind = Kind::Down;
    Vec2 position{};
    float wheel = 0;  // lines scrolled, positive away from the user
};

}  // namespace rz
