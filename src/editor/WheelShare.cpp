/*
 * Makes a wheel's link and offers it to the system's share sheet; if that declines, the link goes
 * to the clipboard and a routine later restores the button's caption.
 */
#include "editor/WheelShare.h"

#include "state/WheelLink.h"
#include "platform/core/Engine.h"
#include "platform/services/Services.h"
#include "platform/ui/UITextLabel.h"
#include "state/SavedWheel.h"
#include "state/GameState.h"

namespace rz {

std::string WheelShare::linkOf(const std::string& pageAddress, const SavedWheel* wheel) {
    return pageAddress + "#" + WheelLink::write(wheel ? WheelLink::numbersOf(*wheel) : std::vector<std::int32_t>{});
}

std::string WheelShare::Share(int slot) {
    Services& services = engine().services();
    const std::string page = services.pageAddress();
    if (page.empty()) return {};
    const std::string link = linkOf(page, GameState::of(engine()).slot(slot));
    if (services.shareText("Wheel " + std::to_string(slot) + " of Razuvad", link)) return link;
    services.setClipboard(link);
    if (caption) caption->setText(CopiedCaption);
    // Sharing again within CopiedSeconds must stop the earlier routine, or it would put the old
    // caption back too soon for the new copy.
    stopAllRoutines();
    startRoutine(RestoreCaption());
    return link;
}

Routine WheelShare::RestoreCaption() {
    co_await WaitSeconds(CopiedSeconds);
    if (caption) caption->setText(Caption);
}

}  // namespace rz
