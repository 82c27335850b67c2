/*
 * Lays the wheel screen out for the window and drives the force meter, the popups and the mode
 * tints. The first frame records unscaled positions and runs a fit; later frames repeat it when
 * the window or the banner has changed size. A fit goes one way: shape, camera and canvas,
 * scaleObject in the shared GameState, then the discs, pointers and card that read it, and on
 * later fits the wheels' callbacks. The meter is a chain of short routines moving spinForce up and
 * down until ResetForceTouch stops it.
 */
#include "wheel/screen/UIController.h"

#include <algorithm>

#include "platform/ui/ButtonControl.h"
#include "platform/draw/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UITextLabel.h"
#include "shell/AdsManager.h"
#include "shell/VisibleManager.h"
#include "state/GameState.h"
#include "state/StartWheel.h"
#include "wheel/screen/WinnerCard.h"

namespace rz {

namespace {
void setShown(SceneObject* o, bool on) {
    if (o) o->setActive(on);
}
void tint(SceneObject* o, Color c) {
    if (!o) return;
    if (auto* img = o->get<UIImage>()) img->setColor(c);
}
}  // namespace

void UIController::onCreate() { registerAs(GameState::of(engine()).registered.uiController); }

// The aspect is capped first, then placed between the two limits, which lie 0.049862772 apart:
// 0.42 gives t = 0.206 and a scale of about 0.881, while 0.5625 is capped and gives 1.0.
float UIController::ScaleForAspect(float aspect) {
    float t = (std::min(aspect, 0.45957446f) - 0.40971169f) / 0.049862772f;
    t = std::clamp(t, 0.0f, 1.0f);
    return 0.85f + 0.15f * t;
}

// Each limit divides the free pixels on one side of the wheels' centre by the pixels the wheel
// needs there at scale 1, and the tightest wins. At 1080 x 1920 with 192 pixels a unit, canvas
// scale 1 and no banner, across is 529.2 / 478.08 = 1.107, above 1.239 and below 1.315, so the
// result is 1.107. The early return for an empty window or a zero ppu also avoids dividing by
// zero.
float UIController::RoomScale(float w, float h, float ppu, float canvasScale, float bannerPx) const {
    if (ppu <= 0 || w <= 0 || h <= 0) return 1.0f;
    const float margin = 0.01f * std::min(w, h);
    // the wheels' centre in pixels from the top (the camera looks at the origin)
    const float centre = h * 0.5f - wheelCentreY * ppu;
    const float across = (w * 0.5f - margin) / (wheelOuterRadius * ppu);
    const float above = (centre - (wheelAreaTop + pointerReach) * canvasScale - margin) / (pointerTipRadius * ppu);
    const float below = (h - bannerPx - margin - centre) / (wheelOuterRadius * ppu);
    return std::max(0.1f, std::min({across, above, below}));
}

ScreenShape::WheelRoom UIController::defaultRoom() {
    return {SceneRoom.centreY, SceneRoom.outerRadius, SceneRoom.pointerTip, SceneRoom.pointerReach + PointerNameRoom};
}

ScreenShape UIController::shapeFor(float w, float h, float bannerPx) const {
    return ScreenShape::of(w, h, bannerPx, {wheelCentreY, wheelOuterRadius, pointerTipRadius, pointerReach + PointerNameRoom});
}

void UIController::onFirstFrame() {
    if (auto* r = object().get<UIRect>()) canvasWidth = r->width();
    // The bases must be read before fit, which moves both anchors and the pointer: placePointer
    // scales from these stored values, so repeated fits do not add up.
    if (anchorKim) anchorBaseY_ = anchorKim->worldPosition().y;
    if (anchorKimCustom) anchorCustomBaseY_ = anchorKimCustom->worldPosition().y;
    if (kimUI) pointerX0_ = kimUI->anchoredPosition().x;
    fit(false);
    VisibleManager* vm = GameState::of(engine()).registered.visibleManager;
    if (GameState::of(engine()).WheelModeScenes != 0) {
        if (vm) vm->ShowCustomMode();
        CustomColor();
    } else {
        if (vm) vm->ShowDefaltMode();
        DefaultColor();
    }
}

float UIController::bannerHeight() {
    const AdsManager* ads = GameState::of(engine()).registered.adsManager;
    return ads ? ads->GetBannerHeight() : 0.0f;
}

void UIController::onFrame() {
    const float banner = bannerHeight();
    if (engine().screenWidth() != fittedW_ || engine().screenHeight() != fittedH_ || banner != fittedBanner_)
        fit(true);
    else if (cardBesideWheel() != cardBeside_)
        placeCard();
}

void UIController::fit(bool rescale) {
    Camera* cam = engine().mainCamera();
    const auto w = static_cast<float>(engine().screenWidth()), h = static_cast<float>(engine().screenHeight());
    const float banner = bannerHeight();
    fittedW_ = engine().screenWidth();
    fittedH_ = engine().screenHeight();
    fittedBanner_ = banner;
    shape_ = shapeFor(w, h, banner);
    // Has to precede the readings below: the camera's pixels per unit and the canvas's scale
    // factor follow from the sizes set here.
    applyShape();
    const Canvas* c = canvas ? canvas->object().get<Canvas>() : nullptr;
    const float canvasScale = c ? c->scaleFactor() : 1.0f;
    const float ppu = cam ? cam->pixelsPerUnit() : h / 10.0f;
    const float rule = ScaleForAspect(cam ? cam->aspect() : w / h);
    // In landscape the camera was zoomed for the wheels to fill the height: the rule holds.
    GameState::of(engine()).scaleObject = shape_.landscape ? rule : std::min(rule, RoomScale(w, h, ppu, canvasScale, banner));
    // the hub discs: the same share of the wheel at every window shape
    const float radiusCanvas = canvasScale > 0 ? 2.4f * GameState::of(engine()).scaleObject * ppu / canvasScale : 0.0f;
    // radiusCanvas is 2.4 world units at the current fit, in canvas units: 2.4 x 1 x 192 / 1 =
    // 460.8, so a disc of diameter 0.5 becomes 230.4 wide.
    for (const HubDisc& d : hubDiscs)
        if (d.rect) d.rect->setSizeDelta({d.diameter * radiusCanvas, d.diameter * radiusCanvas});
    placePointer(anchorKim, anchorBaseY_, kimUI, pointerX0_);
    placePointer(anchorKimCustom, anchorCustomBaseY_, kimUICustom, pointerX0_);
    placeCard();
    if (!rescale) return;
    // Inside the loop the name means the callback and hides the bool parameter; empty callbacks
    // are skipped.
    for (const auto& rescale : rescaled)
        if (rescale) rescale();
}

bool UIController::cardBesideWheel() const {
    return shape_.landscape && !(cardAvoids && cardAvoids->shownInHierarchy());
}

// Records the side even without a card, so that onFrame does not call again every frame. The
// offset is kept unscaled in placeAtFit1 and multiplied by scaleObject only for the position.
void UIController::placeCard() {
    cardBeside_ = cardBesideWheel();
    auto* r = card ? card->object().get<UIRect>() : nullptr;
    if (!r) return;
    const Vec2 at = cardBeside_ ? Vec2{shape_.columnCentre(), 1.0f} : shape_.wheelAt;
    r->setAnchors(at, at);
    card->placeAtFit1 = cardBeside_ ? cardInColumn : cardOnWheel;
    r->setAnchoredPosition(card->placeAtFit1 * GameState::of(engine()).scaleObject);
}

void UIController::applyShape() {
    if (Camera* cam = engine().mainCamera()) {
        cam->setOrthographicSize(shape_.cameraHalfHeight);
        const Vec3 p = cam->object().worldPosition();
        cam->object().setWorldPosition({shape_.cameraCentre.x, shape_.cameraCentre.y, p.z});
        if (backdrop && backdropSize.x > 0 && backdropSize.y > 0) {
            const float viewH = 2.0f * shape_.cameraHalfHeight, viewW = viewH * cam->aspect();
            // One factor for both axes keeps the picture's proportions, and it never falls below
            // 1: a 10 x 10 picture under a 17.8 x 10 view is scaled by 1.78.
            const float cover = std::max({1.0f, viewW / backdropSize.x, viewH / backdropSize.y});
            const Vec3 b = backdrop->worldPosition();
            backdrop->setWorldPosition({shape_.cameraCentre.x, shape_.cameraCentre.y, b.z});
            backdrop->setLocalScale({cover, cover, 1});
        }
    }
    if (canvas)
        if (Canvas* c = canvas->object().get<Canvas>()) c->setReferenceSize(shape_.canvasReference);
    // Read after the new reference size is set. In a 1920 x 1080 window without a banner the
    // column runs from 0.5625 to 1 of a canvas about 2468.6 units wide, which gives 1080.
    if (canvas) canvasWidth = (shape_.columnRight - shape_.columnLeft) * canvas->width();
    const float x = shape_.columnCentre();
    for (UIRect* r : inColumn)
        if (r) r->setAnchors({x, r->anchorMin().y}, {x, r->anchorMax().y});
    for (UIRect* r : onWheel)
        if (r) r->setAnchors(shape_.wheelAt, shape_.wheelAt);
    for (const HubDisc& d : hubDiscs)
        if (d.rect) d.rect->setAnchors(shape_.wheelAt, shape_.wheelAt);
}

// Scales the anchor's height about the wheels' centre, then projects it onto the canvas: a base of
// 0.646 at scale 0.9 becomes 0.9 x 2.316 - 1.67 = 0.4144. Viewport coordinates run from 0 to 1, so
// subtracting 0.5 measures from the middle of the canvas.
void UIController::placePointer(SceneObject* anchor, float baseY, UIRect* pointer, float x0) {
    if (!anchor || !pointer) return;
    Vec3 p = anchor->worldPosition();
    anchor->setWorldPosition({p.x, GameState::of(engine()).scaleObject * (baseY - wheelCentreY) + wheelCentreY, p.z});
    Camera* cam = engine().mainCamera();
    if (!cam) return;
    Vec3 v = cam->worldToViewportPoint(anchor->worldPosition());
    const float w = canvas ? canvas->width() : 0.0f, h = canvas ? canvas->height() : 0.0f;
    pointer->setAnchoredPosition({x0 + (v.x - 0.5f) * w, (v.y - 0.5f) * h});
}

float UIController::ForceOfSpin(Engine& engine) {
    GameState& state = GameState::of(engine);
    if (state.autoRotateState != 0) return state.spinForce;
    return state.registered.uiController ? state.registered.uiController->SetForce() : 0.0f;
}

float UIController::SetForce() {
    if (GameState::of(engine()).autoRotateState != 0) return 0;
    return engine().random().range(50.0f, 220.0f);
}

void UIController::ShowForce() {
    if (!timer) return;
    if (auto* img = timer->get<UIImage>()) img->setFillAmount((GameState::of(engine()).spinForce - minSpinForce) / (maxSpinForce - minSpinForce));
}

void UIController::SetForceTouch() {
    if (GameState::of(engine()).autoRotateState != 1) return;
    if (VisibleManager* visible = GameState::of(engine()).registered.visibleManager; visible && visible->CheckIfRotating())
        return;
    setShown(timer, true);
    GameState::of(engine()).spinForce = minSpinForce;
    ShowForce();
    startRoutine(UpTheForce());
}

// Each step starts the next routine and ends. With the default limits the force climbs from 20 in
// steps of 7, passes 500 at 503 before it turns, and comes back down to exactly 20.
Routine UIController::UpTheForce() {
    co_await WaitSeconds(0.0001);
    GameState::of(engine()).spinForce += 7;
    ShowForce();
    if (GameState::of(engine()).spinForce < maxSpinForce)
        startRoutine(UpTheForce());
    else
        startRoutine(DownTheForce());
}

Routine UIController::DownTheForce() {
    co_await WaitSeconds(0.0001);
    GameState::of(engine()).spinForce -= 7;
    ShowForce();
    if (GameState::of(engine()).spinForce > minSpinForce)
        startRoutine(DownTheForce());
    else
        startRoutine(UpTheForce());
}

// Stopping the routines freezes spinForce at the value reached, which ForceOfSpin then returns. It
// ends every routine started on this controller, so one added for another purpose would stop too.
void UIController::ResetForceTouch() {
    if (GameState::of(engine()).autoRotateState != 1) return;
    stopAllRoutines();
    setShown(timer, false);
}

void UIController::DefaultColor() {
    CloseAddGroupButton();
    tint(DefaultButtonScenes, onColor);
    tint(CustomButtonScenes, offColor);
}

void UIController::CustomColor() {
    tint(CustomButtonScenes, onColor);
    tint(DefaultButtonScenes, offColor);
    if (customButton)
        if (auto* b = customButton->get<ButtonControl>()) b->setEnabled(false);
}

void UIController::ShowSettingPopUp() { setShown(settingPopUp, true); }
void UIController::CloseSettingMode() { setShown(settingPopUp, false); }
void UIController::OpenBgSetting() { setShown(backgroundSetting, true); }
void UIController::CloseBgSetting() { setShown(backgroundSetting, false); }

// The parameter hides the label member of the same name, hence this->. An empty name both clears
// and hides the line, so no earlier winner stays on show.
void UIController::OpenAddGroupButton(const std::string& lastStanding) {
    if (this->lastStanding) {
        this->lastStanding->setText(lastStanding.empty() ? "" : std::string(WinnerCard::LastStandingText) + ": " + lastStanding);
        this->lastStanding->object().setActive(!lastStanding.empty());
    }
    setShown(addGroupButton2, true);
    setShown(panelGroupButton, true);
    spinUnderPanel(false);
    // "Play again" only when the shown slot's fight kept the wheel it started from.
    setShown(restoreWheelButton, StartWheel::IsKept(engine().files(), GameState::of(engine()).buttonStateInManual));
}

// The emptied wheel's Spin lies under the popup's buttons and has nothing to spin.
void UIController::spinUnderPanel(bool on) {
    const VisibleManager* vm = GameState::of(engine()).registered.visibleManager;
    SceneObject* spin = vm ? vm->SpinButtonCustom : nullptr;
    if (auto* b = spin ? spin->getInChildren<ButtonControl>() : nullptr) b->setEnabled(on);
}

void UIController::CloseAddGroupButton() {
    spinUnderPanel(true);
    setShown(addGroupButton2, false);
    setShown(panelGroupButton, false);
    setShown(restoreWheelButton, false);
}

}  // namespace rz
