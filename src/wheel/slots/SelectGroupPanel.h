// The editor scene's group selector: which wheel slot the picked-team panel edits
// (GameState::selectedGroup, 1 to 4, and GameState::lastEdited). Sits on the panel of four
// choices, each naming its wheel and how many teams it holds when the panel opens; the label of
// the control that opens it shows "Wheel N".
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"

namespace rz {

class SceneObject;
class UITextLabel;

class SelectGroupPanel : public Behaviour {
public:
    SceneObject* groupButtonText = nullptr;       // carries a UI text label
    std::array<UITextLabel*, 4> choiceLabels{};  // the captions of the four choices, or nullptr

    // "Wheel 2", the opener's caption for slot n.
    static std::string caption(int n);
    // "Wheel 2 · 5 teams", "Wheel 1 · 1 team", "Wheel 4 · empty": a choice's caption.
    static std::string choiceText(int n, std::size_t teams);

    void SelectGroup();
    void SelectGroup1();
    void SelectGroup2();
    void SelectGroup3();
    void SelectGroup4();

private:
    void select(int n);
};

}  // namespace rz
