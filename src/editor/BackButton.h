// Keeps the editor's back button just above the banner: lifted by the banner's height while
// one is loaded, at the bottom otherwise, every frame, so it follows the banner at once.
#pragma once
#include "platform/core/Behaviour.h"

namespace rz {

class UIRect;

class BackButton : public Behaviour {
public:
    UIRect* canvasRect = nullptr;  // the editor canvas

    void onFrame() override;

private:
    void ButtonGoUp();
    void ButtonGoDown();

    bool inBottom = false;
    float bannerHeight = 0;
};

}  // namespace rz
