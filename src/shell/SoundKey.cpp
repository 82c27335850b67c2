#include "shell/SoundKey.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "shell/TogleImage.h"

namespace rz {

void SoundKey::onFrame() {
    if (!engine().input().keyDown(Key::M)) return;
    if (soundSwitch)
        soundSwitch->Flip();
    else
        TogleImage::FlipSetting(engine().prefs(), "Sound");
}

}  // namespace rz
