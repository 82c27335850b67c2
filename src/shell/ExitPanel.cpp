/*
 * Turns a held back key into the panel's "Open" flag and passes a quit on to the engine; without
 * AnimationFlags the flag changes are skipped.
 */
#include "shell/ExitPanel.h"

#include "platform/ui/AnimationFlags.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/core/SceneObject.h"

namespace rz {

void ExitPanel::onCreate() { anim = object().get<AnimationFlags>(); }

void ExitPanel::onFrame() {
    if (anim && engine().input().keyHeld(Key::Back)) anim->setBool("Open", true);
}

void ExitPanel::ClosePanel() {
    if (anim) anim->setBool("Open", false);
}

void ExitPanel::Exit() { engine().requestQuit(); }

}  // namespace rz
