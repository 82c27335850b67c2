// The default wheel's spin, tick sounds and result. Sits on the wheel's turning object with
// its 2D rigid body; a tap on the default spin button calls getTouch. When the body is no
// longer turning forward the result table (DefaultWheelTable) gives the team under the
// pointer for the shown picture (club or nation), whose name and logo are shown once, with
// the winner's moment (its sector lit, the winner card).
#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/audio/Sound.h"

namespace rz {

class CheckSound;
class RigidBody2D;
class SceneObject;
class WinGlow;
class WinnerCard;

class Controller : public Behaviour {
public:
    static inline Controller* instance = nullptr;
    static inline bool isTouch = false;  // true from 0.2 to 0.4 s after a spin began

    RigidBody2D* myBody = nullptr;
    bool isClicked = false;
    SceneObject* imageResult = nullptr;  // carries ChangeLogo and the logo's display
    SceneObject* textResult = nullptr;   // carries the winner's name label
    Sound SoundSpin;
    Sound soundWin;
    CheckSound* Kim1 = nullptr;
    CheckSound* Kim2 = nullptr;
    float timeColMax = 0.25f;
    bool inCountDown = false;
    float timeCountDown = 0;
    bool enChangeSoundMode = false;
    bool _IsPlayLoop = false;
    // The winner's moment (scene): the lit sector and the winner card; a spin puts them away.
    WinGlow* winGlow = nullptr;
    WinnerCard* winnerCard = nullptr;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onDisabled() override;

    void getTouch();

private:
    void ShowResult();
    Routine DlyGetTouch();
    Routine DelayToCheckSound();
    Routine PlaySoundLoop();
};

}  // namespace rz
