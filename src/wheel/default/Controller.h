// The default wheel's spin, tick sounds (TickSounds) and result. Sits on the wheel's turning object with
// its 2D rigid body; a tap on the default spin button calls getTouch. When the body is no
// longer turning forward the result table (DefaultWheelTable) gives the team under the
// pointer for the shown picture (club or nation), announced once (GameState::results). It
// listens to its own results for the win sound and the name and logo in the result row; the
// winner card and the lit sector listen on their own.
#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/audio/Sound.h"
#include "wheel/screen/TickSounds.h"

namespace rz {

class RigidBody2D;
class SceneObject;
class WinGlow;
class WinnerCard;
struct WheelResult;
struct teams;

class Controller : public Behaviour {
public:
    RigidBody2D* myBody = nullptr;
    bool isClicked = false;
    SceneObject* imageResult = nullptr;  // carries ChangeLogo and the logo's display
    SceneObject* textResult = nullptr;   // carries the winner's name label
    TickSounds ticks;  // the pointer's tick loop and contact ticks (SoundSpin, Kim1, Kim2, timeColMax)
    Sound soundWin;
    // The winner's moment (scene): the lit sector and the winner card; a spin puts them away.
    WinGlow* winGlow = nullptr;
    WinnerCard* winnerCard = nullptr;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onDisabled() override;

    void getTouch();

private:
    void ShowResult();  // finds and announces the result
    void PlayWinSound();
    void ShowResultRow(const WheelResult& result);
    // The catalogue's record of the team behind a logo entry, or nullptr.
    const teams* catalogueTeam(std::int32_t logoEntry);
    Routine DlyGetTouch();
};

}  // namespace rz
