// Shows the ready-drawn wheel picture behind the custom wheel when it holds one to four
// teams (entry k - 1 of `sprite`: a wheel of k slices), and the empty disc (`empty`) when it
// holds none. Sits on an object with a sprite
// display that turns with the wheel; sized by the screen-fit factor before the first frame.
#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/draw/Sprite.h"

namespace rz {

class CircleController : public Behaviour {
public:
    std::vector<Sprite> sprite;
    Sprite empty;
    float currScale = 0;

    void onCreate() override;
    void onFirstFrame() override;

    void ChangeTo1Slice();
    void ChangeTo2Slice();
    void ChangeTo3Slice();
    void ChangeTo4Slice();
    void ChangeToEmpty();
    // Takes the wheels' current screen-fit scale (after a window resize).
    void Rescale();

private:
    void show(std::size_t entry);
};

}  // namespace rz
