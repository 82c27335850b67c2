#include "wheel/custom/WheelController.h"

#include <cmath>

#include "catalogue/ListTeamController.h"
#include "catalogue/TeamLookup.h"
#include "platform/core/Engine.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/core/SceneObject.h"
#include "platform/audio/SoundManager.h"
#include "platform/draw/SpriteDisplay.h"
#include "platform/ui/UITextLabel.h"
#include "state/GameState.h"
#include "wheel/custom/FightBar.h"
#include "wheel/slots/ButtonSaveManage.h"
#include "wheel/custom/PieChartMeshContrller.h"
#include "wheel/custom/SliceTest.h"
#include "wheel/screen/UIController.h"
#include "wheel/screen/WinGlow.h"
#include "wheel/screen/WinnerCard.h"

namespace rz {

void WheelController::onCreate() {
    GameState& state = GameState::of(engine());
    if (!registerAs(state.registered.wheelController)) return;
    // This wheel's own results: its win sound, its result row and, in fight mode, the removal.
    listen(state.results, [this](const WheelResult& r) {
        if (r.turning == &object()) PlayWinSound();
    });
    listen(state.results, [this](const WheelResult& r) {
        if (r.turning == &object()) ShowResultRow(r);
    });
    listen(state.results, [this](const WheelResult& r) {
        if (r.turning == &object() && r.leaves && !r.party) DeleteElemenArr(r);
    });
    listen(state.results, [this](const WheelResult& r) {
        if (r.turning == &object() && r.party) GiveToPlayer(r);
    });
}

void WheelController::onFirstFrame() { myBody = object().get<RigidBody2D>(); }

void WheelController::getTouch() {
    if (!myBody) myBody = object().get<RigidBody2D>();
    if (!myBody || myBody->angularVelocity() > 0) return;
    // A party draw in which every player has a team waits for a re-roll or "Draw again".
    if (GameState::of(engine()).party.complete()) return;
    friction = 0.8f;
    myBody->setAngularDrag(friction);
    if (GameState::of(engine()).soundState == 1) ticks.Start(*this);
    myBody->addTorqueImpulse(UIController::ForceOfSpin(engine()));
    getResultFlag = true;
    if (winGlow) winGlow->Hide();
    if (winnerCard) winnerCard->Hide();
    if (fightBar) fightBar->Drop();  // the wheel moves on: the last removal stays
}

void WheelController::onFrame() {
    ShowTheResults();
    ticks.CountDown(engine().clock().deltaTime());
}

void WheelController::ShowTheResults() {
    // Only a spin that has come to rest has a result to find, in the saved wheel shown now.
    if (!getResultFlag || !myBody || myBody->angularVelocity() != 0) return;
    GameState& state = GameState::of(engine());
    if (const SavedWheel* arr = state.shownWheel()) ShowLogoAndText(*arr);
}

void WheelController::ShowLogoAndText(const SavedWheel& arr) {
    const float g = SliceTest::wheelAngle(object().worldRotationZ());
    const auto count = static_cast<std::int32_t>(arr.size());
    for (std::int32_t i = 0; i < count; ++i) {
        if (!SliceTest::underPointer(g, i, count)) continue;
        const ListTeamController* lists = ListTeamController::find(engine());
        const TeamLookup::Result found =
            lists ? TeamLookup::fromText(*lists, arr[static_cast<std::size_t>(i)]) : TeamLookup::Result{};
        // An element that cannot be shown (no number, or a number outside its list) gives no
        // result: the spin ends quietly and the saved wheel stays as it is.
        getResultFlag = false;
        if (found.outcome == TeamLookup::Outcome::Error) return;
        ticks.StopCountDown();
        GameState& state = GameState::of(engine());
        WheelResult result;
        result.wheel = WheelResult::Wheel::Custom;
        result.turning = &object();
        result.slot = state.buttonStateInManual;
        result.number = found.number;
        if (found.isTeam()) {
            result.team = found.team;
            result.name = found.team->nameTeam;
            result.logo = found.team->imageTeam;
        }
        result.sectorFrom = SliceTest::border(i, count);
        result.sectorTo = SliceTest::border(i + 1, count);
        result.party = state.party.active() && state.party.turn() >= 0;
        if (result.party) {
            result.player = state.party.players()[static_cast<std::size_t>(state.party.turn())].name;
            result.slice = static_cast<std::size_t>(i);
        }
        result.leaves = state.fightModeState == 1 || result.party;
        result.last = state.fightModeState == 1 && !result.party && count == 1;
        state.results.announce(result);
        return;
    }
}

void WheelController::PlayWinSound() {
    if (GameState::of(engine()).soundState == 1) engine().sound().play(soundWin);
}

void WheelController::ShowResultRow(const WheelResult& result) {
    // No team (a number above the catalogue's): the previous result stays on screen.
    if (!result.team) return;
    if (imageResult)
        if (auto* d = imageResult->get<SpriteDisplay>()) d->setSprite(result.logo);
    if (textNameClub) textNameClub->setText(result.name);
}

void WheelController::DeleteElemenArr(const WheelResult& result) {
    GameState& state = GameState::of(engine());
    const GameState::Removal removal = state.removeWinner(result.slot, result.number);
    if (removal.stopped) return;
    if (removal.removed && fightBar) fightBar->Offer(result.slot);
    // The last team went: the add-group popup crowns it and invites the user to fill the wheel
    // again.
    if (removal.wasLast)
        if (UIController* ui = state.registered.uiController) ui->OpenAddGroupButton(result.name);
    if (!removal.saved) return;  // marked not saved: tried again until it lands
    ShowSavedWheel(*state.slot(result.slot));
}

void WheelController::GiveToPlayer(const WheelResult& result) {
    // A slice that names no team gives nothing: the same player spins again.
    if (!result.named()) return;
    GameState& state = GameState::of(engine());
    if (!state.party.give(result.slice, result.number, result.name, result.logo)) return;
    ShowSavedWheel(state.party.wheel());
}

void WheelController::RestoreWheel() {
    GameState& state = GameState::of(engine());
    const int slot = state.buttonStateInManual;
    if (!state.restoreStart(slot)) {
        // A start that could not be read is kept aside: the popup no longer offers it.
        if (UIController* ui = state.registered.uiController) ui->OpenAddGroupButton();
        return;
    }
    if (UIController* ui = state.registered.uiController) ui->CloseAddGroupButton();
    getResultFlag = false;
    ShowSavedWheel(*state.slot(slot));
}

void WheelController::UndoRemoval(int slot) {
    GameState& state = GameState::of(engine());
    if (slot != state.buttonStateInManual || !state.undoRemoval(slot)) return;
    if (UIController* ui = state.registered.uiController) ui->CloseAddGroupButton();
    if (winGlow) winGlow->Hide();
    if (winnerCard) winnerCard->Hide();
    ShowSavedWheel(*state.slot(slot));
}

void WheelController::ShowSavedWheel(const SavedWheel& list) {
    if (ButtonSaveManage* manage = GameState::of(engine()).registered.buttonSaveManage) {
        manage->ResetRotationOfPie();
        manage->DeleteAllChild();
    }
    if (PieChartMeshContrller* pie = GameState::of(engine()).registered.pieChart) {
        pie->AddTextImageToWheel(list);
        if (!pie->lastBuildComplete) return;
    }
    // The alert is hidden after a removal in every slot.
    if (alertPopup) alertPopup->setActive(false);
}

}  // namespace rz
