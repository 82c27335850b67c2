// Marks the editor's team rows whose team is already on the wheel being edited: the child
// "PickedMark" of such a row is shown, with a tick for one copy and "×N" when the team is on
// the wheel N times (a tap adds a team again, so a doubled team must be visible). Follows
// the edited slot's saved wheel and the left list's rows each frame. On the left list panel.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace rz {

class SceneObject;

class PickedMarks : public Behaviour {
public:
    static constexpr const char* MarkName = "PickedMark";
    static constexpr const char* MarkTextName = "PickedMark Text";

    SceneObject* panelLeft = nullptr;  // the left list panel, whose team rows carry the marks

    void onFrame() override;
    // What a row's mark reads for a team on the wheel `count` times ("" for none).
    static std::string markText(int count);

private:
    void refresh();
    int slot_ = -1;
    std::vector<std::string> wheel_;
    std::vector<SceneObject*> rows_;
};

}  // namespace rz
