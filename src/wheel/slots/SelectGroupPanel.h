// The editor scene's group selector: which wheel slot the picked-team panel edits
// (GameState::selectedGroup, 1 to 4). Sits on the panel of four choices; the label of the control that
// opens it shows "Group N".
#pragma once
#include <cstdint>

#include "platform/core/Behaviour.h"

namespace rz {

class SceneObject;

class SelectGroupPanel : public Behaviour {
public:
    SceneObject* groupButtonText = nullptr;  // carries a UI text label

    void SelectGroup();
    void SelectGroup1();
    void SelectGroup2();
    void SelectGroup3();
    void SelectGroup4();

private:
    void select(int n);
};

}  // namespace rz
