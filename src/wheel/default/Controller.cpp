/*
 * Spins the default wheel and turns its resting angle into a result. getTouch pushes the body and
 * sets isClicked; onFrame waits for the speed to fall to zero, and ShowResult then finds the table
 * row and announces a WheelResult. The win sound and the result row hang on that announcement
 * through the listeners set up in onCreate.
 */
#include "wheel/default/Controller.h"

#include <cmath>

#include "catalogue/ListTeamController.h"
#include "catalogue/TeamData.h"
#include "platform/core/Engine.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/core/SceneObject.h"
#include "platform/audio/SoundManager.h"
#include "platform/ui/UITextLabel.h"
#include "state/GameState.h"
#include "wheel/default/ChangeLogo.h"
#include "wheel/default/DefaultWheelPicture.h"
#include "wheel/default/DefaultWheelTable.h"
#include "wheel/default/SpawnPlayer.h"
#include "wheel/default/SpinningTex.h"
#include "wheel/custom/SliceTest.h"
#include "wheel/screen/UIController.h"
#include "wheel/screen/WinGlow.h"
#include "wheel/screen/WinnerCard.h"

namespace rz {

void Controller::onCreate() {
    GameState& state = GameState::of(engine());
    if (!registerAs(state.registered.controller)) return;
    // This wheel's own results: its win sound and its result row.
    listen(state.results, [this](const WheelResult& r) {
        // The results channel also carries the custom wheel's results; comparing the turning
        // object keeps those out.
        if (r.turning == &object()) PlayWinSound();
    });
    listen(state.results, [this](const WheelResult& r) {
        if (r.turning == &object()) ShowResultRow(r);
    });
}

void Controller::onFirstFrame() { myBody = object().get<RigidBody2D>(); }

void Controller::onDisabled() {
    // Hiding the wheel (custom mode) ends its routines; the one that would clear the touch
    // flag is among them, and a flag left set would pin the spin label on "Spinning".
    GameState::of(engine()).isTouch = false;
}

void Controller::getTouch() {
    if (!myBody) myBody = object().get<RigidBody2D>();
    // A tap during a forward spin is ignored, so it adds no second impulse.
    if (!myBody || myBody->angularVelocity() > 0) return;
    GameState& state = GameState::of(engine());
    if (SpinningTex* label = state.registered.spinningTex) label->Spinning();
    if (state.soundState == 1) ticks.Start(*this);
    myBody->addTorqueImpulse(UIController::ForceOfSpin(engine()));
    isClicked = true;
    startRoutine(DlyGetTouch());
    if (winGlow) winGlow->Hide();
    if (winnerCard) winnerCard->Hide();
}

void Controller::onFrame() {
    if (!myBody) return;
    const float w = myBody->angularVelocity();
    // The result is shown before the flag is cleared below. In the other order no spin would ever
    // be announced; without the clearing, a resting wheel would announce on every frame.
    if (isClicked && w <= 0) ShowResult();
    if (w <= 0) isClicked = false;
    ticks.CountDown(engine().clock().deltaTime());
}

void Controller::ShowResult() {
    GameState& state = GameState::of(engine());
    const bool club = state.playerIsClub;
    // Ticking and the label are ended before the lookup, so they stop even when no row is found.
    ticks.StopCountDown();
    if (SpinningTex* label = state.registered.spinningTex) label->Spin();
    // The body may have made many turns; the angle is folded into one, so 750 is read as 30.
    const float x = SliceTest::wheelAngle(object().worldRotationZ());
    // The table's rows cover the whole turn, so a stopped wheel always names a team.
    const int shown = DefaultWheelTable::rowAt(x);
    if (shown < 0) return;
    const DefaultWheelTable::Row& row = DefaultWheelTable::rows()[static_cast<std::size_t>(shown)];
    // The row's sector of the picture: rotation x shows picture angle 90 - x under the pointer.
    const DefaultWheelPicture::Span span = DefaultWheelPicture::spanOf(shown);
    WheelResult result;
    result.wheel = club ? WheelResult::Wheel::Clubs : WheelResult::Wheel::Nations;
    result.turning = &object();
    result.logoEntry = row.logo(club);
    result.name = row.name(club);
    // The team stays null when no catalogue entry matches. The name and logo come from the table
    // and the sprite list, so the result can still be shown.
    result.team = catalogueTeam(result.logoEntry);
    if (result.team) result.number = result.team->countTeam;
    const auto logo = static_cast<std::size_t>(row.logo(club));
    const ChangeLogo* logos = imageResult ? imageResult->get<ChangeLogo>() : nullptr;
    if (logos && logo < logos->sprite.size()) result.logo = logos->sprite[logo];
    // Subtracting from the pointer's angle reverses the order, so the span's upper end gives
    // sectorFrom. With the pointer at 90, a span of 30 to 50 becomes 40 to 60.
    result.sectorFrom = DefaultWheelPicture::PointerAngle - span.to;
    result.sectorTo = DefaultWheelPicture::PointerAngle - span.from;
    state.results.announce(result);
}

void Controller::PlayWinSound() {
    // The setting is read when the result arrives, so a change made during the spin counts.
    if (GameState::of(engine()).soundState == 1) engine().sound().play(soundWin);
}

void Controller::ShowResultRow(const WheelResult& result) {
    if (textResult)
        if (auto* label = textResult->get<UITextLabel>()) label->setText(result.name);
    // changeLogo ignores an entry outside its list: the old logo then stays beside the new name.
    if (imageResult)
        if (auto* logo = imageResult->get<ChangeLogo>()) logo->changeLogo(result.logoEntry);
}

const teams* Controller::catalogueTeam(std::int32_t logoEntry) {
    const ListTeamController* lists = ListTeamController::find(engine());
    if (!lists) return nullptr;
    // Entries 1 .. 21 are the nations, 22 .. 42 the clubs (DefaultWheelTable).
    const std::string name = DefaultWheelTable::catalogueNameOfLogo(logoEntry);
    // Name and kind must both match, so a club and a nation with the same name are not confused.
    const bool national = logoEntry <= DefaultWheelTable::LogoCount / 2;
    for (const TeamData* list : lists->listsByRow()) {
        if (!list) continue;
        // The first match wins. The returned pointer refers to the element inside listTeam, so it
        // must not outlive a change to that list.
        for (const teams& t : list->listTeam)
            if (t.nameTeam == name && t.isNational == national) return &t;
    }
    return nullptr;
}

// getTouch has already set the label once; between the two waits the flag makes ClubText set it
// again on each frame.
Routine Controller::DlyGetTouch() {
    co_await WaitSeconds(0.2);
    GameState::of(engine()).isTouch = true;
    co_await WaitSeconds(0.2);
    GameState::of(engine()).isTouch = false;
}

}  // namespace rz
