// The scene's background picture: one of four, chosen in the background popup and stored
// under "Background". Sits on the object whose sprite display draws the background.
#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/draw/Sprite.h"

namespace rz {

class Background : public Behaviour {
public:
    std::vector<Sprite> sprite;  // at least four

    void onCreate() override;
    void onFirstFrame() override;

    void ChangeBg1();
    void ChangeBg2();
    void ChangeBg3();
    void ChangeBg4();

private:
    void choose(int index);
    void show(int index);
};

}  // namespace rz
