// The editor's notice that the wheel being edited is full: a tap on a team while the slot
// already holds SavedWheel::MaxEntries teams adds nothing and shows this for a few seconds
// instead; "Add all" says here how many teams did not fit. Asked by the team tap and "Add
// all" (TeamButtonList); on the right half of the editor.
#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace rz {

class SceneObject;
class UITextLabel;

class FullWheelNotice : public Behaviour {
public:
    static constexpr const char* ObjectName = "FullWheelNotice";
    static constexpr double ShownSeconds = 3.0;

    SceneObject* notice = nullptr;  // hidden until a tap is refused
    UITextLabel* text = nullptr;

    // Whether a wheel holding `count` teams takes no more.
    static bool isFull(std::size_t count);
    // Shows the notice for the edited slot (1 to 4) and hides it ShownSeconds later.
    void Show(int slot);
    // Shows `message` instead, for the same time.
    void ShowText(const std::string& message);
    static std::string message(int slot);
    // What "Add all" says when the wheel filled up: `added` teams went on, `left` did not fit.
    static std::string notAllAddedMessage(int slot, std::size_t added, std::size_t left);

private:
    Routine HideLater();
};

}  // namespace rz
