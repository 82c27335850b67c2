// The exit confirmation: holding the back key opens the panel (its "Open" animation flag),
// ClosePanel closes it, Exit quits the app.
#pragma once
#include "platform/core/Behaviour.h"

namespace rz {

class AnimationFlags;

class ExitPanel : public Behaviour {
public:
    AnimationFlags* anim = nullptr;

    void onCreate() override;
    void onFrame() override;
    void ClosePanel();
    void Exit();
};

}  // namespace rz
