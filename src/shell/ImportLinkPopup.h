// The wheel a shared link carries: when the app was opened with one (the page's "#wheel=..."
// fragment, or --link), the wheel screen shows its teams, what the link held that is no team,
// and "Add as Wheel N" for each slot with the count that slot holds now. Nothing is written
// until a slot is picked; the picked slot is saved as an editor save would (its list replaced,
// its file written at once, its kept fight start ended). Either answer, or Cancel, forgets the
// link, so the popup shows once per link. On the wheel scene's canvas.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "state/WheelLink.h"
#include "platform/core/Behaviour.h"

namespace rz {

class SceneObject;
class UITextLabel;

class ImportLinkPopup : public Behaviour {
public:
    static constexpr std::size_t NamesShown = 6;  // team names listed before "and N more"

    SceneObject* popup = nullptr;               // the veil and card, hidden until a link is read
    UITextLabel* teamsText = nullptr;           // the link's teams
    UITextLabel* skippedText = nullptr;         // what the link held that is no team
    std::array<SceneObject*, 4> slotButtons{};  // ImportLinkWheel1 .. 4
    std::array<UITextLabel*, 4> slotLabels{};

    // Before the first frame: opens for the link the app was opened with, if any.
    void onFirstFrame() override;
    // Reads `link` and shows what it holds.
    void Open(const std::string& link);
    // ImportLinkWheelN: slot `slot` becomes the link's wheel.
    void AddAs(int slot);
    // ImportLinkCancel, the back key, a tap beside the card.
    void Cancel();

    const WheelLink::Parsed& parsed() const { return parsed_; }

    static std::string teamsLine(const std::vector<std::string>& names);
    static std::string slotLabel(int slot, std::size_t teamsNow);

private:
    void Close();
    WheelLink::Parsed parsed_;
};

}  // namespace rz
