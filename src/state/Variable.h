// The keeper of the saved wheels and settings in the scene: one Variable object lives in the
// launch scene, registers itself, survives scene loads, runs the start-up load into the game
// state (GameState) in its first-frame step and, in every scene, tries again each frame to
// save a slot whose save failed. The scene set-up creates it before any object whose
// first-frame step reads the lists or settings.
#pragma once
#include "platform/core/Behaviour.h"

namespace rz {


class Variable : public Behaviour {
public:
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onDestroy() override;  // a last try for what is still not saved

private:
    bool registered() const;
};

}  // namespace rz
