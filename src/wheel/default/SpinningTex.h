// The label of the default spin button: "Spin", or "Spinning" while a spin is under way.
#pragma once
#include "platform/core/Behaviour.h"

namespace rz {

class UITextLabel;

class SpinningTex : public Behaviour {
public:
    UITextLabel* txt = nullptr;

    void onCreate() override;
    void onFirstFrame() override;
    void Spinning();
    void Spin();
};

}  // namespace rz
