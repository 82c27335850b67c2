// Shows one logo of a fixed list on the default wheel's result image: entries 1 to 21 are
// nation flags, 22 to 42 club crests (entry 0 is never shown).
#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/draw/Sprite.h"

namespace rz {

class ChangeLogo : public Behaviour {
public:
    std::vector<Sprite> sprite;

    // Its object's picture shows entry logoIndex; an index outside the list changes nothing.
    void changeLogo(std::int32_t logoIndex);
};

}  // namespace rz
