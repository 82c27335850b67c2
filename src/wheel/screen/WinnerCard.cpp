/*
 * Raises a card for an announced wheel result and takes it down again. The subscription made at
 * creation passes on only results that have a team to name; Show then fills the card, restarts its
 * timer and notes the wheel mode, and the per-frame step compares both with the current state to
 * decide when to close. Whether the card is open is kept only in the animation's "Open" flag,
 * which open() reads back.
 */
#include "wheel/screen/WinnerCard.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/AnimationFlags.h"
#include "platform/ui/ConfettiBurst.h"
#include "platform/ui/Popup.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITextLabel.h"
#include "platform/ui/UIRect.h"
#include "shell/AdsManager.h"
#include "state/GameState.h"

namespace rz {

void WinnerCard::onCreate() {
    anim_ = object().get<AnimationFlags>();
    // Either wheel's result with a team to name.
    listen(GameState::of(engine()).results, [this](const WheelResult& r) {
        if (r.named()) Show(r.logo, r.name, kickerOf(r));
    });
}

std::string WinnerCard::kickerOf(const WheelResult& r) {
    // The order of the tests decides: a party draw wins over both flags, and a result with both
    // last and leaves set reads "Last one standing".
    if (r.party) return r.player + "\u2019s team";
    return r.last ? LastStandingText : r.leaves ? LeavesText : WinnerText;
}

bool WinnerCard::open() const { return anim_ && anim_->getBool("Open"); }

void WinnerCard::Show(const Sprite& teamCrest, const std::string& name, const std::string& kickerText) {
    const float fit = GameState::of(engine()).scaleObject;
    if (auto* r = object().get<UIRect>()) r->setAnchoredPosition(placeAtFit1 * fit);
    object().setLocalScale({fit, fit, 1});
    if (crest) crest->setSprite(teamCrest);
    if (teamName) teamName->setText(name);
    if (kicker) kicker->setText(kickerText);
    if (anim_) anim_->setBool("Open", true);
    // A result that arrives while the card is open gives it the full ShowSeconds again. The mode
    // must be noted here too, or the next onFrame could take an old value for a change of mode and
    // close the card.
    shownFor_ = 0;
    mode_ = GameState::of(engine()).WheelModeScenes;
    if (confetti && !engine().options().reducedMotion) {
        const float w = static_cast<float>(engine().screenWidth()), h = static_cast<float>(engine().screenHeight());
        const Vec2 at = pointer ? pointer->screenCenter() : Vec2{0.5f * w, 0.5f * h};
        // The burst takes fractions of the screen with the vertical axis turned over: on 1920 x
        // 1080 a pointer centre of (960, 270) becomes (0.5, 0.75). A screen side of 0 falls back
        // to 0.5 instead of dividing by it.
        confetti->burst({w > 0 ? at.x / w : 0.5f, h > 0 ? 1.0f - at.y / h : 0.5f});
    }
}

void WinnerCard::Hide() {
    if (anim_) anim_->setBool("Open", false);
}

void WinnerCard::onFrame() {
    if (!open()) return;
    // a popup or panel that opens takes the screen: the card must not lie over its controls
    if (Popup::topmost(engine(), false)) return Hide();
    shownFor_ += static_cast<float>(engine().clock().deltaTime());
    if (shownFor_ >= ShowSeconds || GameState::of(engine()).WheelModeScenes != mode_) Hide();
}

}  // namespace rz
