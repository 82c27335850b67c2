// The back key in the editor scene, once no popup has taken it: from a team list or search
// results back to the league list (what the first shown of its back controls does), from the
// league list back to the wheel screen in the wheel mode it was left in.
#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

namespace rz {

class ButtonControl;
class ScenesController;

class EditorBack : public Behaviour {
public:
    // the ways back to the league list, each shown only over a team list or search results
    std::vector<ButtonControl*> backControls;
    ScenesController* navigation = nullptr;

    void onFrame() override;
};

}  // namespace rz
