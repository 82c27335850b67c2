// "Share wheel" in the editor's wheel chooser: a link to the app's page with the edited slot's
// team numbers in its fragment (WheelLink), handed to the system's share sheet where there is
// one, else put on the clipboard, the button saying "Link copied" for a moment. Only where the
// app is a page (Services::pageAddress); the scene set-up shows the control only there.
#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace rz {

class SavedWheel;
class UITextLabel;

class WheelShare : public Behaviour {
public:
    static constexpr double CopiedSeconds = 2.0;
    static constexpr const char* Caption = "Share wheel";
    static constexpr const char* CopiedCaption = "Link copied";

    UITextLabel* caption = nullptr;  // the button's own label

    // Shares slot `slot`'s wheel; returns the link (empty where there is no page).
    std::string Share(int slot);
    // The link for `wheel` (none: an empty wheel) on the page at `pageAddress`.
    static std::string linkOf(const std::string& pageAddress, const SavedWheel* wheel);

private:
    Routine RestoreCaption();
};

}  // namespace rz
