/*
 * Polls the M key each frame; a press during the switch's own slide is left to that slide's flip.
 */
#include "shell/SoundKey.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "shell/TogleImage.h"
#include "state/GameState.h"

namespace rz {

void SoundKey::onFrame() {
    if (!engine().input().keyDown(Key::M)) return;
    if (soundSwitch)
        soundSwitch->Flip();
    else
        TogleImage::FlipSetting(GameState::of(engine()), engine().prefs(), "Sound");
}

}  // namespace rz
