// The four wheel-slot buttons of the wheel scene: highlights the tapped one and holds the
// shown slot (GameState::buttonStateInManual), which the result test and fight mode read. Returns to
// slot 1 before the first frame and each time it becomes enabled again.
#pragma once
#include <cstdint>
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"

namespace rz {

class SceneObject;

class ButtonController : public Behaviour {
public:
    static constexpr Color highlightColor{97, 106, 111, 255};
    static constexpr Color dimColor{21, 29, 37, 66};

    SceneObject* button1 = nullptr;
    SceneObject* button2 = nullptr;
    SceneObject* button3 = nullptr;
    SceneObject* button4 = nullptr;
    // Called when the highlight returns to slot 1 on being enabled again after the first
    // frame, so the scene can show saved wheel 1 as well (the wheel shown and the saved wheel
    // the result test reads must agree).
    std::function<void()> returnedToSlot1;
    // Called before every highlight (the scene closes the add-group popup there: a slot chosen
    // is a wheel to spin, not one to fill).
    std::function<void()> beforeHighlight;

    void onFirstFrame() override;
    void onEnabled() override;

    void HighLightButton1();
    void HighLightButton2();
    void HighLightButton3();
    void HighLightButton4();

private:
    void highlight(int n);
    bool started_ = false;
};

}  // namespace rz
