// The default wheel's caption; it also keeps the spin button's label on "Spinning" from
// 0.2 to 0.4 seconds after each accepted tap.
#pragma once
#include "platform/core/Behaviour.h"

namespace rz {

class UITextLabel;

class ClubText : public Behaviour {
public:
    UITextLabel* txt = nullptr;

    void onFirstFrame() override;
    void onFrame() override;
};

}  // namespace rz
