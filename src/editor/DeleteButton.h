// The delete control of one picked-team button (a direct child of it): a tap removes the
// picked-team button and has PanelRight save the slot once the removal has taken effect.
#pragma once
#include "platform/core/Behaviour.h"

namespace rz {

class PanelRight;

class DeleteButton : public Behaviour {
public:
    PanelRight* panelRight = nullptr;  // found by name before the first frame

    void onFirstFrame() override;
    void DeleteParentButton();
};

}  // namespace rz
