// The right scroll view of the editor (the picked-team panel): its lower edge sits on the
// banner while one is loaded and at the bottom of the screen otherwise, placed on the first
// frame and again whenever the banner comes or goes.
#pragma once
#include "platform/core/Behaviour.h"

namespace rz {

class UIRect;

class ScrollViewRight : public Behaviour {
public:
    UIRect* canvasRect = nullptr;  // the editor canvas

    void onCreate() override;
    void onFrame() override;
    void BackToNormalHeigh();

private:
    void DisplayFullScreen();

    UIRect* rt = nullptr;
    bool fullDisplay = false;
    float bannerHeight = 0;
    bool oneShot = false;
};

}  // namespace rz
