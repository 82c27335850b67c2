// The left scroll view of the editor (league list and team lists): keeps its lower edge above
// the banner, and 76 canvas units higher while the back button shows; offers the left list
// panel's small operations (empty it, scroll it back to its start) and hides the back button.
// With a banner it is placed once when the banner arrives and afterwards only by
// ChangeHeighScrollViewLeft / BakToNormalHeigh; without one, whenever a call moved it.
#pragma once
#include "platform/core/Behaviour.h"

namespace rz {

class SceneObject;
class UIRect;

class ScrollViewLeft : public Behaviour {
public:
    SceneObject* panelLeft = nullptr;   // the left list panel (the scroll view's content)
    SceneObject* buttonBack = nullptr;  // the back button's object
    UIRect* canvasRect = nullptr;       // the editor canvas

    void onCreate() override;
    void onFrame() override;

    void ChangeHeighScrollViewLeft();
    void BakToNormalHeigh();
    void DisplayFullScreen();
    void DestroyChildPanelLeft();
    void invisibleBackButton();
    void ResetYPosOfPanelLeft();

private:
    void setLowerOffset(float v);
    bool backButtonShown() const;

    UIRect* rt = nullptr;
    bool displayFull = false;
    bool normalHeigh = false;
    float bannerHeight = 0;
    bool oneShot = false;
};

}  // namespace rz
