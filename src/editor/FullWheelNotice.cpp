/*
 * Builds the texts for a full wheel and shows one of them for a limited time, with a routine that
 * hides it again. Both ways of showing end in ShowText, so the latest text replaces the earlier
 * one.
 */
#include "editor/FullWheelNotice.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UITextLabel.h"
#include "state/SavedWheel.h"

namespace rz {

// A count beyond the limit is full too, not just one equal to it.
bool FullWheelNotice::isFull(std::size_t count) { return count >= SavedWheel::MaxEntries; }

std::string FullWheelNotice::message(int slot) {
    return "Wheel " + std::to_string(slot) + " is full: " + std::to_string(SavedWheel::MaxEntries) +
           " teams at most. Delete one to add another.";
}

std::string FullWheelNotice::notAllAddedMessage(int slot, std::size_t added, std::size_t left) {
    auto teamsText = [](std::size_t n) { return std::to_string(n) + (n == 1 ? " team" : " teams"); };
    return "Wheel " + std::to_string(slot) + " is full: " + teamsText(added) + " added, " + teamsText(left) +
           " did not fit (" + std::to_string(SavedWheel::MaxEntries) + " at most).";
}

void FullWheelNotice::Show(int slot) { ShowText(message(slot)); }

void FullWheelNotice::ShowText(const std::string& message) {
    if (text) text->setText(message);
    if (notice) notice->setActive(true);
    // Ends an earlier countdown: without this, a text shown two seconds after another would vanish
    // after one second.
    stopAllRoutines();
    startRoutine(HideLater());
}

Routine FullWheelNotice::HideLater() {
    co_await WaitSeconds(ShownSeconds);
    if (notice) notice->setActive(false);
}

}  // namespace rz
