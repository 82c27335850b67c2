// The parts of one picked-team button of the right panel: logo, name and the number label,
// which lives on the button's direct child named "ButtonIndex". They show the button's entry
// of the panel (PickedEntries), which is what a save writes. Set by the picked-team template.
#pragma once
#include "platform/core/Component.h"

namespace rz {

class UIImage;
class UITextLabel;

class ButtonListTeam : public Component {
public:
    static constexpr const char* IndexChildName = "ButtonIndex";

    UIImage* imageButtonTeam = nullptr;
    UITextLabel* textButtonTeam = nullptr;
    UITextLabel* countButton = nullptr;
};

}  // namespace rz
