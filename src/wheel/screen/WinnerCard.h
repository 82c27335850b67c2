// The winner's moment on the wheel screen: a card with the team's crest and name, large, that
// pops up over the lower half of the wheel when a result is announced, a burst of confetti from
// the pointer, and (through WinGlow) the winning sector lit. Nothing of it takes taps or waits:
// the card closes by itself after ShowSeconds, at the next spin, on a change of wheel mode, or
// as soon as a popup or panel is open (it never lies over their controls). In fight mode the
// card names the team that leaves the wheel, and crowns the last one. Sits on the card's object and
// listens to both wheels' results (GameState::results); their spins call Hide.
#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Vec2.h"
#include "platform/draw/Sprite.h"

namespace rz {

class AnimationFlags;
class ConfettiBurst;
class UIImage;
class UITextLabel;
struct WheelResult;

class WinnerCard : public Behaviour {
public:
    static constexpr float ShowSeconds = 4.0f;
    static constexpr const char* WinnerText = "Winner";
    static constexpr const char* LeavesText = "Leaves the wheel";
    static constexpr const char* LastStandingText = "Last one standing";  // a fight's last team

    UIImage* crest = nullptr;
    UITextLabel* teamName = nullptr;
    UITextLabel* kicker = nullptr;  // one of the three texts above, or a party player's
    ConfettiBurst* confetti = nullptr;
    const UIImage* pointer = nullptr;  // the confetti flies from its centre (over the whole screen)
    // The card's place at screen fit 1; it is scaled with the wheels (GameState::scaleObject) about the
    // hub, so it keeps its place on the wheel's lower half at every window shape.
    Vec2 placeAtFit1{0, 0};

    void onCreate() override;
    void onFrame() override;

    void Show(const Sprite& teamCrest, const std::string& name, const std::string& kickerText);
    // The kicker of a result: a party draw's names the player ("Alex's team").
    static std::string kickerOf(const WheelResult& r);
    void Hide();
    bool open() const;

private:
    AnimationFlags* anim_ = nullptr;
    float shownFor_ = 0;
    int mode_ = 0;  // the wheel mode it was shown in
};

}  // namespace rz
