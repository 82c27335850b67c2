#include "editor/FullWheelNotice.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UITextLabel.h"
#include "state/SavedWheel.h"

namespace rz {

bool FullWheelNotice::isFull(std::size_t count) { return count >= SavedWheel::MaxEntries; }

std::string FullWheelNotice::message(int slot) {
    return "Wheel " + std::to_string(slot) + " is full: " + std::to_string(SavedWheel::MaxEntries) +
           " teams at most. Delete one to add another.";
}

void FullWheelNotice::Show(int slot) {
    if (text) text->setText(message(slot));
    if (notice) notice->setActive(true);
    stopAllRoutines();
    startRoutine(HideLater());
}

Routine FullWheelNotice::HideLater() {
    co_await WaitSeconds(ShownSeconds);
    if (notice) notice->setActive(false);
}

}  // namespace rz
