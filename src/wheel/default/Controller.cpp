#include "wheel/default/Controller.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/core/SceneObject.h"
#include "platform/audio/SoundManager.h"
#include "platform/ui/UITextLabel.h"
#include "state/Variable.h"
#include "wheel/default/ChangeLogo.h"
#include "wheel/screen/CheckSound.h"
#include "wheel/default/DefaultWheelPicture.h"
#include "wheel/default/DefaultWheelTable.h"
#include "wheel/default/SpawnPlayer.h"
#include "wheel/default/SpinningTex.h"
#include "wheel/screen/UIController.h"
#include "wheel/screen/WinGlow.h"
#include "wheel/screen/WinnerCard.h"

namespace rz {

void Controller::onCreate() { registerAs(instance); }

void Controller::onFirstFrame() { myBody = object().get<RigidBody2D>(); }

void Controller::onDisabled() {
    // Hiding the wheel (custom mode) ends its routines; the one that would clear the touch
    // flag is among them, and a flag left set would pin the spin label on "Spinning".
    isTouch = false;
}

void Controller::getTouch() {
    if (!myBody) myBody = object().get<RigidBody2D>();
    if (!myBody || myBody->angularVelocity() > 0) return;
    if (SpinningTex::instance) SpinningTex::instance->Spinning();
    if (Variable::soundState == 1) startRoutine(DelayToCheckSound());
    float force = 0;
    if (Variable::autoRotateState != 0)
        force = UIController::spinForce;
    else if (UIController::Instance)
        force = UIController::Instance->SetForce();
    myBody->addTorqueImpulse(force);
    isClicked = true;
    startRoutine(DlyGetTouch());
    if (winGlow) winGlow->Hide();
    if (winnerCard) winnerCard->Hide();
}

void Controller::onFrame() {
    if (!myBody) return;
    const float w = myBody->angularVelocity();
    if (isClicked && w <= 0) ShowResult();
    if (w <= 0) isClicked = false;
    if (inCountDown) {
        timeCountDown -= engine().clock().deltaTime();
        if (timeCountDown <= 0) enChangeSoundMode = true;
    }
}

void Controller::ShowResult() {
    const bool club = SpawnPlayer::playerIsClub;
    if (Variable::soundState == 1) engine().sound().play(soundWin);
    inCountDown = false;
    if (SpinningTex::instance) SpinningTex::instance->Spin();
    float x = std::fmod(object().worldRotationZ(), 360.0f);
    if (x < 0) x += 360.0f;
    int shown = -1;
    const auto& rows = DefaultWheelTable::rows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const DefaultWheelTable::Row& row = rows[r];
        if (!row.holds(x)) continue;
        if (textResult)
            if (auto* label = textResult->get<UITextLabel>()) label->setText(row.name(club));
        if (imageResult)
            if (auto* logo = imageResult->get<ChangeLogo>()) logo->changeLogo(row.logo(club));
        shown = static_cast<int>(r);
    }
    if (shown < 0) return;
    // The row's sector of the picture: rotation x shows picture angle 90 - x under the pointer.
    const DefaultWheelPicture::Span span = DefaultWheelPicture::spanOf(shown);
    if (winGlow)
        winGlow->Show(DefaultWheelPicture::PointerAngle - span.to, DefaultWheelPicture::PointerAngle - span.from);
    if (winnerCard) {
        const auto logo = static_cast<std::size_t>(rows[static_cast<std::size_t>(shown)].logo(club));
        const ChangeLogo* logos = imageResult ? imageResult->get<ChangeLogo>() : nullptr;
        winnerCard->Show(logos && logo < logos->sprite.size() ? logos->sprite[logo] : Sprite{},
                         rows[static_cast<std::size_t>(shown)].name(club), false);
    }
}

Routine Controller::DlyGetTouch() {
    co_await WaitSeconds(0.2);
    isTouch = true;
    co_await WaitSeconds(0.2);
    isTouch = false;
}

Routine Controller::DelayToCheckSound() {
    inCountDown = true;
    timeCountDown = timeColMax;
    startRoutine(PlaySoundLoop());
    co_await WaitUntil([this] { return enChangeSoundMode; });
    _IsPlayLoop = false;
    if (Kim1) Kim1->CanPlaySound = true;
    if (Kim2) Kim2->CanPlaySound = true;
}

Routine Controller::PlaySoundLoop() {
    _IsPlayLoop = true;
    if (Kim1) Kim1->CanPlaySound = false;
    if (Kim2) Kim2->CanPlaySound = false;
    while (_IsPlayLoop) {
        engine().sound().play(SoundSpin);
        co_await WaitSeconds(timeColMax);
    }
}

}  // namespace rz
