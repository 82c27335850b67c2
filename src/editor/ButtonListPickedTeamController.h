// The parts of one team button of the left list (a league's teams or search results): the
// team's logo, name and number label. Set by the team button template; no behaviour of its own.
#pragma once
#include "platform/core/Component.h"

namespace rz {

class UIImage;
class UITextLabel;

class ButtonListPickedTeamController : public Component {
public:
    UIImage* imageButton = nullptr;
    UITextLabel* textButton = nullptr;
    UITextLabel* buttonIndex = nullptr;
};

}  // namespace rz
