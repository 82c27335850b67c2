// The parts of one league button that the league list fills in: its image, its name label
// (the first child's label, which the tap reads back) and a second label the list leaves as
// the template has it. Set by the league button template; no behaviour of its own.
#pragma once
#include "platform/core/Component.h"

namespace rz {

class UIImage;
class UITextLabel;

class ButtonSeasonListController : public Component {
public:
    UIImage* imageButton = nullptr;
    UITextLabel* textButton = nullptr;
    UITextLabel* buttonIndex = nullptr;
};

}  // namespace rz
