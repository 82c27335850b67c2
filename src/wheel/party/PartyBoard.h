// The party draw on the custom wheel screen: starts and ends the draw (GameState::party), shows
// its board (one PartyRow per player, "Alex → Liverpool" with the crest, the player in turn
// highlighted) in place of the result row and the slot buttons, offers "Re-roll" for a tapped
// row with a team, and once every player has one "Draw again" and "Share result" (the board
// as a PNG in the data directory; in the browser also handed to the share sheet or
// downloaded). The wheel itself gives each result to the player in turn (WheelController).
// Sits on an always-active holder over the custom wheel; the scene set-up fills in its objects.
// A draw lasts while its saved wheel is the one shown and fight mode stays off: starting a
// draw ends fight mode (endFightMode), switching fight mode on ends the draw.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "state/PartyDraw.h"

namespace rz {

class SceneObject;
class UITextLabel;
class WheelController;

class PartyBoard : public Behaviour {
public:
    static constexpr const char* PictureName = "party-result.png";

    SceneObject* area = nullptr;         // the board with its end button, shown during a draw
    SceneObject* board = nullptr;        // "PartyBoard": the rows' parent
    SceneObject* partyButton = nullptr;  // "PartyButton": shown in custom mode
    SceneObject* offer = nullptr;        // "PartyOffer": the re-roll offer
    UITextLabel* offerText = nullptr;
    SceneObject* done = nullptr;                // "PartyDone": Draw again, Share result
    UITextLabel* sharedNote = nullptr;          // "PartySharedNote": where the picture went
    SceneObject* imageResult = nullptr;         // the custom wheel's result row, hidden during a draw
    std::array<SceneObject*, 4> slotButtons{};  // hidden during a draw
    WheelController* wheel = nullptr;
    std::function<void()> endFightMode;  // switches fight mode off, as its switch would

    void onCreate() override;
    void onFrame() override;

    // Starts a draw of the kept players on the shown saved wheel; what came of it.
    PartyDraw::Start Start();
    // Ends the draw: the saved wheel is shown again, whole.
    void EndDraw();
    void OfferReroll(int player);
    void Reroll();
    void KeepTeam();
    void DrawAgain();
    // Writes the board's picture (PictureName) and hands it on; the note says where it went.
    void ShareResult();

    // "Alex → Liverpool", "Alex → ?" for a player still waiting.
    static std::string rowText(const PartyDraw::Player& p);

private:
    void BuildRows();
    void ShowWheel();
    void ShowParts(bool drawOn);
    std::uint64_t shownVersion_ = ~std::uint64_t{0};
    bool shownOn_ = false;
    bool spinOff_ = false;
    int offered_ = -1;
    std::vector<SceneObject*> rows_;
};

}  // namespace rz
