#include "wheel/custom/WheelController.h"

#include <cmath>

#include "catalogue/ListTeamController.h"
#include "catalogue/TeamLookup.h"
#include "catalogue/TeamNumber.h"
#include "platform/core/Engine.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/core/SceneObject.h"
#include "platform/audio/SoundManager.h"
#include "platform/draw/SpriteDisplay.h"
#include "platform/ui/UITextLabel.h"
#include "state/SavedWheelFile.h"
#include "state/StartWheel.h"
#include "state/Variable.h"
#include "wheel/slots/ButtonController.h"
#include "wheel/slots/ButtonSaveManage.h"
#include "wheel/screen/CheckSound.h"
#include "wheel/custom/PieChartMeshContrller.h"
#include "wheel/custom/SliceTest.h"
#include "wheel/screen/UIController.h"
#include "wheel/screen/WinGlow.h"
#include "wheel/screen/WinnerCard.h"

namespace rz {

void WheelController::onCreate() { registerAs(instance); }

void WheelController::onFirstFrame() { myBody = object().get<RigidBody2D>(); }

void WheelController::getTouch() {
    if (!myBody) myBody = object().get<RigidBody2D>();
    if (!myBody || myBody->angularVelocity() > 0) return;
    friction = 0.8f;
    myBody->setAngularDrag(friction);
    if (Variable::soundState == 1) startRoutine(DelayToCheckSound());
    float force = 0;
    if (Variable::autoRotateState != 0)
        force = UIController::spinForce;
    else if (UIController::Instance)
        force = UIController::Instance->SetForce();
    myBody->addTorqueImpulse(force);
    getResultFlag = true;
    if (winGlow) winGlow->Hide();
    if (winnerCard) winnerCard->Hide();
}

void WheelController::onFrame() {
    ShowTheResults();
    if (inCountDown) {
        timeCountDown -= static_cast<float>(engine().clock().deltaTime());
        if (timeCountDown <= 0) enChangeSoundMode = true;
    }
}

void WheelController::ShowTheResults() {
    SavedWheel* arr = Variable::slot(ButtonController::buttonStateInManual);
    if (arr) ShowLogoAndText(*arr);
}

void WheelController::ShowLogoAndText(SavedWheel& arr) {
    if (!myBody) return;
    float g = std::fmod(object().worldRotationZ(), 360.0f);
    if (g < 0) g += 360.0f;
    // The count is read again at every step: a fight-mode removal shortens the list.
    for (std::size_t i = 0; i < arr.size(); ++i) {
        if (!getResultFlag || myBody->angularVelocity() != 0) return;
        const auto count = static_cast<std::int32_t>(arr.size());
        if (!SliceTest::underPointer(g, static_cast<std::int32_t>(i), count)) continue;
        const std::string text = arr[i];
        const ListTeamController* lists = ListTeamController::find(engine());
        const TeamLookup::Result found = lists ? TeamLookup::fromText(*lists, text) : TeamLookup::Result{};
        if (found.outcome == TeamLookup::Outcome::Error) {
            // An element that cannot be shown (no number, or a number outside its list) gives
            // no result: the spin ends quietly and the saved wheel stays as it is.
            getResultFlag = false;
            return;
        }
        if (Variable::soundState == 1) engine().sound().play(soundWin);
        inCountDown = false;
        if (found.isTeam()) {
            if (imageResult)
                if (auto* d = imageResult->get<SpriteDisplay>()) d->setSprite(found.team->imageTeam);
            if (textNameClub) textNameClub->setText(found.team->nameTeam);
            const bool leaves = Variable::fightModeState == 1;
            if (winnerCard) winnerCard->Show(found.team->imageTeam, found.team->nameTeam, leaves);
            // a slice that leaves the wheel is not lit: the wheel is rebuilt without it
            if (winGlow && !leaves)
                winGlow->Show(SliceTest::border(static_cast<std::int32_t>(i), count),
                              SliceTest::border(static_cast<std::int32_t>(i) + 1, count));
        }
        if (Variable::fightModeState == 1) DeleteElemenArr(arr, found.number);
        getResultFlag = false;
        return;
    }
}

void WheelController::DeleteElemenArr(SavedWheel& arr, std::int32_t numResult) {
    const int slot = ButtonController::buttonStateInManual;
    for (std::size_t i = 0; i < arr.size(); ++i) {
        const auto n = TeamNumber::parse(arr[i]);
        if (!n) return;  // a malformed element before the winner: nothing removed, nothing written
        if (*n != numResult) continue;
        // The first winner of a fight: the wheel as it stands is kept for "Play again".
        const FileResult kept = StartWheel::KeepFirst(engine().files(), slot, arr);
        if (!kept.ok) engine().log().write("the start of the fight on slot " + std::to_string(slot) +
                                           " was not kept: " + kept.error);
        if (arr.size() <= 1 && UIController::Instance) UIController::Instance->OpenAddGroupButton();
        arr.RemoveAt(i);
        break;
    }
    SavedWheel* list = Variable::slot(slot);
    if (!list) return;
    if (!Variable::SaveSlot(engine(), slot)) return;  // marked not saved: tried again until it lands
    ShowSavedWheel(*list);
}

void WheelController::RestoreWheel() {
    const int slot = ButtonController::buttonStateInManual;
    SavedWheel* list = Variable::slot(slot);
    if (!list) return;
    SavedWheelFile::ReadResult start = StartWheel::Read(engine().files(), slot);
    if (!start.ok) {
        engine().log().write("nothing to play again on slot " + std::to_string(slot) + ": " + start.error);
        return;
    }
    *list = std::move(start.wheel);
    Variable::SaveSlot(engine(), slot);
    if (UIController::Instance) UIController::Instance->CloseAddGroupButton();
    getResultFlag = false;
    ShowSavedWheel(*list);
}

void WheelController::ShowSavedWheel(const SavedWheel& list) {
    if (ButtonSaveManage* manage = ButtonSaveManage::instance) {
        manage->ResetRotationOfPie();
        manage->DeleteAllChild();
    }
    if (PieChartMeshContrller* pie = PieChartMeshContrller::Instance) {
        pie->AddTextImageToWheel(list);
        if (!pie->lastBuildComplete) return;
    }
    // The alert is hidden after a removal in every slot.
    if (alertPopup) alertPopup->setActive(false);
}

Routine WheelController::DelayToCheckSound() {
    inCountDown = true;
    timeCountDown = timeColMax;
    startRoutine(PlaySoundLoop());
    co_await WaitUntil([this] { return enChangeSoundMode; });
    _IsPlayLoop = false;
    if (Kim1) Kim1->CanPlaySound = true;
    if (Kim2) Kim2->CanPlaySound = true;
}

Routine WheelController::PlaySoundLoop() {
    _IsPlayLoop = true;
    if (Kim1) Kim1->CanPlaySound = false;
    if (Kim2) Kim2->CanPlaySound = false;
    while (_IsPlayLoop) {
        engine().sound().play(SoundSpin);
        co_await WaitSeconds(timeColMax);
    }
}

}  // namespace rz
