#include "wheel/screen/WinnerCard.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/AnimationFlags.h"
#include "platform/ui/ConfettiBurst.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITextLabel.h"
#include "shell/AdsManager.h"

namespace rz {

void WinnerCard::onCreate() { anim_ = object().get<AnimationFlags>(); }

bool WinnerCard::open() const { return anim_ && anim_->getBool("Open"); }

void WinnerCard::Show(const Sprite& teamCrest, const std::string& name, bool leaves) {
    if (crest) crest->setSprite(teamCrest);
    if (teamName) teamName->setText(name);
    if (kicker) kicker->setText(leaves ? LeavesText : WinnerText);
    if (anim_) anim_->setBool("Open", true);
    shownFor_ = 0;
    mode_ = AdsManager::WheelModeScenes;
    if (confetti) confetti->burst(confettiFrom);
}

void WinnerCard::Hide() {
    if (anim_) anim_->setBool("Open", false);
}

void WinnerCard::onFrame() {
    if (!open()) return;
    shownFor_ += static_cast<float>(engine().clock().deltaTime());
    if (shownFor_ >= ShowSeconds || AdsManager::WheelModeScenes != mode_) Hide();
}

}  // namespace rz
