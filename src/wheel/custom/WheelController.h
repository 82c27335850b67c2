// The custom wheel's spin and result. Sits on the turning wheel object with its 2D rigid
// body; the custom spin button's click calls getTouch. Once a spin has come to rest it finds
// the slice under the pointer (SliceTest) in the shown saved wheel and announces the result
// (GameState::results). It listens to its own results: the win sound, the team's logo and
// name in the result row and, in fight mode, the removal of the team from the saved wheel
// (GameState::removeWinner, which also saves and keeps the fight's start) and the rebuilt
// wheel, with an undo offered for a few seconds (FightBar); in a party draw, the team given
// to the player in turn and the draw's wheel rebuilt without it (PartyDraw, the saved wheel
// untouched). Tick sounds (TickSounds): a timed loop for the first timeColMax seconds of the
// first spin, pointer contacts (CheckSound) after that.
#pragma once
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/audio/Sound.h"
#include "wheel/screen/TickSounds.h"

namespace rz {

class FightBar;
class RigidBody2D;
class SavedWheel;
class SceneObject;
class UITextLabel;
class WinGlow;
class WinnerCard;
struct WheelResult;

class WheelController : public Behaviour {
public:
    SceneObject* alertPopup = nullptr;
    RigidBody2D* myBody = nullptr;
    bool getResultFlag = false;
    SceneObject* imageResult = nullptr;  // carries the sprite display of the winner's logo
    UITextLabel* textNameClub = nullptr;
    TickSounds ticks;  // the pointer's tick loop and contact ticks (SoundSpin, Kim1, Kim2, timeColMax)
    Sound soundWin;
    float friction = 0.8f;
    // The winner's moment (scene): the lit slice and the winner card; a spin puts them away.
    WinGlow* winGlow = nullptr;
    WinnerCard* winnerCard = nullptr;
    // Fight mode on the wheel screen (scene): its badge and the undo offered after a removal.
    FightBar* fightBar = nullptr;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    void getTouch();
    // Fight mode: the winner leaves its saved wheel, which is saved and shown again at 0.
    void DeleteElemenArr(const WheelResult& result);
    // "Play again" (RestoreWheelButton): the shown slot gets back the wheel its fight
    // started from (StartWheel), is saved and shown at rotation 0.
    void RestoreWheel();
    // A party draw: the announced team goes to the player in turn and leaves the draw's wheel.
    void GiveToPlayer(const WheelResult& result);
    // Turns the wheel back to 0 and rebuilds its slices, labels and logos for `list`.
    void ShowSavedWheel(const SavedWheel& list);
    // "Undo" (FightUndoButton): the winner that just left slot `slot` comes back to its place
    // (GameState::undoRemoval), and the wheel is shown again at rotation 0, the add-group popup
    // and the winner's moment put away.
    void UndoRemoval(int slot);

private:
    void ShowTheResults();
    void ShowLogoAndText(const SavedWheel& arr);  // finds and announces the result
    void PlayWinSound();
    void ShowResultRow(const WheelResult& result);
};

}  // namespace rz
