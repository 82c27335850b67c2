// Keeps the UI element it sits on (the add-group popup's button, anchored at the canvas
// centre) over the centre of a wheel: placed before the first frame and each time it is
// shown again, `offset` canvas units from that centre.
#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Vec2.h"

namespace rz {

class Camera;
class SceneObject;

class AddGroup2Position : public Behaviour {
public:
    SceneObject* wheelController = nullptr;  // the wheel to sit on
    SceneObject* canvas = nullptr;           // its UI rectangle gives the screen in canvas units
    Camera* cam = nullptr;
    Vec2 offset{0, 0};

    void onFirstFrame() override;
    void onEnabled() override;

private:
    void place();
};

}  // namespace rz
