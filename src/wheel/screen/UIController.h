// The wheel screen's canvas controller: the force of a spin (the force meter in
// force-meter mode, a random force otherwise), the screen fit (GameState::scaleObject) and pointer
// placement before the first frame, the wheel mode the scene opens in, the settings,
// background and add-group popups, and the tint of the two wheel-mode buttons.
// The scene set-up creates it after Variable and before the wheels, whose first-frame
// steps read the screen fit.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec2.h"
#include "wheel/screen/ScreenShape.h"

namespace rz {

class Engine;
class SceneObject;
class UIRect;
class UITextLabel;
class WinnerCard;

class UIController : public Behaviour {
public:
    float minSpinForce = 20;
    float maxSpinForce = 500;
    SceneObject* timer = nullptr;  // the force meter: a UI image whose fill shows the force
    float canvasWidth = 0;  // the controls' column in canvas units (the whole canvas in portrait)
    UIRect* canvas = nullptr;
    SceneObject* DefaultButtonScenes = nullptr;
    SceneObject* CustomButtonScenes = nullptr;
    SceneObject* customButton = nullptr;
    SceneObject* settingPopUp = nullptr;
    SceneObject* backgroundSetting = nullptr;
    SceneObject* addGroupButton2 = nullptr;
    SceneObject* panelGroupButton = nullptr;
    SceneObject* restoreWheelButton = nullptr;  // "Play again" in the add-group popup
    UITextLabel* lastStanding = nullptr;        // the popup's crowning line
    SceneObject* anchorKim = nullptr;
    SceneObject* anchorKimCustom = nullptr;
    UIRect* kimUI = nullptr;
    UIRect* kimUICustom = nullptr;

    static constexpr Color onColor{60, 80, 101, 255};
    static constexpr Color offColor{39, 52, 66, 255};
    // The wheels' centre height: anchors are scaled about it.
    static constexpr float wheelCentreY = -1.67f;

    // The room the wheels have (scene values): where the window leaves less room than the
    // scale rule gives them, the wheels shrink further, so that rim, pointer and hub stay
    // inside the window, below the slot buttons and above the banner. A window that changes
    // size, or a banner that changes height, lays the wheels out again.
    static constexpr ScreenShape::WheelRoom SceneRoom{wheelCentreY, 2.49f, 2.316f, 94};
    float wheelOuterRadius = SceneRoom.outerRadius; // world units at scale 1: the outer edge of the rim
    float pointerTipRadius = SceneRoom.pointerTip;  // world units at scale 1: the pointer's tip above the centre
    float wheelAreaTop = 625;        // canvas units below the top edge: the lowest control above the wheels
    float pointerReach = SceneRoom.pointerReach;    // canvas units the pointer stands above its tip
    // UI discs drawn on the wheels' hub (the spin buttons, the force meter), sized as a
    // diameter in wheel radii so that names start outside the hub at every window shape.
    struct HubDisc {
        UIRect* rect;
        float diameter;
    };
    std::vector<HubDisc> hubDiscs;
    // The window's shape decides where things stand (ScreenShape): the controls of the column
    // (the top bar, the mode and slot buttons, the result rows) are anchored on the column's
    // centre, at their height below the top; the wheels' own controls (hub discs, panels over a
    // wheel) on the wheels' centre.
    std::vector<UIRect*> inColumn;
    std::vector<UIRect*> onWheel;
    // The background picture (a world object of backdropSize world units at the origin): it
    // follows the camera and grows to cover a wider view.
    SceneObject* backdrop = nullptr;
    Vec2 backdropSize{0, 0};
    // The winner card: over the wheel's lower half in portrait (cardOnWheel from the wheels'
    // centre), in the column under the controls in landscape (cardInColumn from the top).
    WinnerCard* card = nullptr;
    Vec2 cardOnWheel{0, 0};
    Vec2 cardInColumn{0, 0};
    // A panel of the column the card must not cover (the party draw's board): while it is
    // shown, the card lies over the wheel in landscape too.
    SceneObject* cardAvoids = nullptr;
    // The room above the pointer's tip for the pointer and the team name over it, canvas units.
    static constexpr float PointerNameRoom = 64;
    // Called in order after the screen fit changed with the wheels already built: each part of
    // a wheel that follows scaleObject (pie, slice pictures, the default picture) scales again.
    // Set by the scene, which knows the wheels; this class knows none of them.
    std::vector<std::function<void()>> rescaled;

    void onCreate() override;
    void onFirstFrame() override;

    // The force of a spin: the meter's (GameState::spinForce) in force-meter mode, else the
    // registered controller's random SetForce (0 without one).
    static float ForceOfSpin(Engine& engine);
    float SetForce();
    void SetForceTouch();
    void ResetForceTouch();
    void DefaultColor();
    void CustomColor();
    void ShowSettingPopUp();
    void CloseSettingMode();
    void OpenBgSetting();
    void CloseBgSetting();
    // `lastStanding`: the team a fight ended with, crowned on the popup ("" for none).
    void OpenAddGroupButton(const std::string& lastStanding = {});
    void CloseAddGroupButton();

    // The screen-fit factor for a camera aspect ratio (width / height): 1.0 at 0.45957446
    // and wider, 0.85 at 0.40971169 and narrower, linear in between.
    static float ScaleForAspect(float aspect);
    // The largest wheel scale whose rim and pointer fit a window of w x h pixels (world units of
    // ppu pixels, canvas units of canvasScale pixels) above a banner of bannerPx.
    float RoomScale(float w, float h, float ppu, float canvasScale, float bannerPx) const;
    // The shape this window is laid out in (since the last screen fit) and the one a window of
    // w x h pixels above a banner of bannerPx would get.
    const ScreenShape& shape() const { return shape_; }
    ScreenShape shapeFor(float w, float h, float bannerPx) const;
    // The room the scene's wheels have, for a shape worked out before the scene exists.
    static ScreenShape::WheelRoom defaultRoom();
    void onFrame() override;

private:
    Routine UpTheForce();
    Routine DownTheForce();
    void ShowForce();
    float bannerHeight();  // the banner's height in pixels, 0 without one
    void placePointer(SceneObject* anchor, float baseY, UIRect* pointer, float x0);
    // The screen fit: scaleObject, the hub discs and the pointers; with `rescale`, the wheels
    // already built take the new scale too.
    void fit(bool rescale);
    float pointerX0_ = 0;
    float anchorBaseY_ = 0, anchorCustomBaseY_ = 0;
    void applyShape();
    void spinUnderPanel(bool on);
    bool cardBesideWheel() const;
    void placeCard();
    bool cardBeside_ = false;
    ScreenShape shape_;
    int fittedW_ = 0, fittedH_ = 0;
    float fittedBanner_ = -1;
};

}  // namespace rz
