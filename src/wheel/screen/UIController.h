// The wheel screen's canvas controller: the force of a spin (the force meter in
// force-meter mode, a random force otherwise), the screen fit (scaleObject) and pointer
// placement before the first frame, the wheel mode the scene opens in, the settings,
// background and add-group popups, and the tint of the two wheel-mode buttons.
// The scene set-up creates it after Variable and before the wheels, whose first-frame
// steps read scaleObject.
#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Routine.h"

namespace rz {

class SceneObject;
class UIRect;

class UIController : public Behaviour {
public:
    static inline UIController* Instance = nullptr;
    static inline float spinForce = 0;  // the meter's value; the force in force-meter mode

    float minSpinForce = 20;
    float maxSpinForce = 500;
    SceneObject* timer = nullptr;  // the force meter: a UI image whose fill shows the force
    float canvasWidth = 0;
    UIRect* canvas = nullptr;
    SceneObject* DefaultButtonScenes = nullptr;
    SceneObject* CustomButtonScenes = nullptr;
    SceneObject* customButton = nullptr;
    SceneObject* settingPopUp = nullptr;
    SceneObject* backgroundSetting = nullptr;
    SceneObject* addGroupButton2 = nullptr;
    SceneObject* panelGroupButton = nullptr;
    SceneObject* anchorKim = nullptr;
    SceneObject* anchorKimCustom = nullptr;
    UIRect* kimUI = nullptr;
    UIRect* kimUICustom = nullptr;

    static constexpr Color onColor{60, 80, 101, 255};
    static constexpr Color offColor{39, 52, 66, 255};
    // The wheels' centre height: anchors are scaled about it.
    static constexpr float wheelCentreY = -1.67f;

    void onCreate() override;
    void onFirstFrame() override;

    float SetForce();
    void SetForceTouch();
    void ResetForceTouch();
    void DefaultColor();
    void CustomColor();
    void ShowSettingPopUp();
    void CloseSettingMode();
    void OpenBgSetting();
    void CloseBgSetting();
    void OpenAddGroupButton();
    void CloseAddGroupButton();

    // The screen-fit factor for a camera aspect ratio (width / height): 1.0 at 0.45957446
    // and wider, 0.85 at 0.40971169 and narrower, linear in between.
    static float ScaleForAspect(float aspect);

private:
    Routine UpTheForce();
    Routine DownTheForce();
    void ShowForce();
    void placePointer(SceneObject* anchor, UIRect* pointer, float x0);
};

}  // namespace rz
