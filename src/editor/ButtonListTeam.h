// The parts of one picked-team button of the right panel: logo, name and the number label,
// which lives on the button's direct child named "ButtonIndex" so that the saved number is
// read back from exactly what the button shows. Set by the picked-team button template.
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
