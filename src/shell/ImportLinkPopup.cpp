/*
 * Previews the wheel held in a link and copies it into a slot the user picks. Open parses the link
 * into parsed_ and fills the texts and buttons from it; AddAs later writes those same numbers, so
 * what is saved is what was shown. AddAs and Cancel both end in Close, which drops the link and
 * the parsed wheel.
 */
#include "shell/ImportLinkPopup.h"

#include "catalogue/TeamLookup.h"
#include "catalogue/TeamNumber.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Services.h"
#include "platform/ui/UITextLabel.h"
#include "state/SavedWheel.h"
#include "state/StartWheel.h"
#include "state/GameState.h"

namespace rz {

std::string ImportLinkPopup::teamsLine(const std::vector<std::string>& names) {
    if (names.empty()) return "This link holds no team.";
    std::string out = std::to_string(names.size()) + (names.size() == 1 ? " team: " : " teams: ");
    // Eight names list the first six and then "and 2 more"; six names get no ending.
    for (std::size_t i = 0; i < names.size() && i < NamesShown; ++i) out += (i ? ", " : "") + names[i];
    if (names.size() > NamesShown) out += " and " + std::to_string(names.size() - NamesShown) + " more";
    return out;
}

std::string ImportLinkPopup::slotLabel(int slot, std::size_t teamsNow) {
    return "Add as Wheel " + std::to_string(slot) + " (" +
           (teamsNow == 0 ? std::string("empty now")
                          : std::to_string(teamsNow) + (teamsNow == 1 ? " team now" : " teams now")) +
           ")";
}

void ImportLinkPopup::onFirstFrame() {
    const std::string& link = engine().services().openedLink();
    if (!link.empty()) Open(link);
}

void ImportLinkPopup::Open(const std::string& link) {
    Engine& e = engine();
    // The check accepts only numbers the catalogue knows as teams, which the name lookup below
    // relies on when it follows the team pointer.
    parsed_ = WheelLink::parse(
        link, [&e](std::int32_t n) { return TeamLookup::fromNumber(e, n).isTeam(); }, SavedWheel::MaxEntries);
    std::vector<std::string> names;
    for (std::int32_t n : parsed_.numbers) names.push_back(TeamLookup::fromNumber(e, n).team->nameTeam);
    if (teamsText)
        teamsText->setText(parsed_.wellFormed ? teamsLine(names) : "This link holds no wheel that can be read.");
    if (skippedText) skippedText->setText(WheelLink::describeSkipped(parsed_));
    for (int k = 1; k <= 4; ++k) {
        // Slots count from 1, the arrays from 0.
        const std::size_t i = static_cast<std::size_t>(k - 1);
        const SavedWheel* wheel = GameState::of(e).slot(k);
        // A slot without a wheel is labelled as empty.
        if (slotLabels[i]) slotLabels[i]->setText(slotLabel(k, wheel ? wheel->size() : 0));
        // A link without teams has nothing to add.
        if (slotButtons[i]) slotButtons[i]->setActive(!parsed_.numbers.empty());
    }
    if (popup) popup->setActive(true);
}

void ImportLinkPopup::AddAs(int slot) {
    GameState& state = GameState::of(engine());
    SavedWheel* wheel = state.slot(slot);
    // Checked before Clear, so a bad slot or a link without teams cannot wipe a saved wheel.
    if (!wheel || parsed_.numbers.empty()) return;
    wheel->Clear();
    for (std::int32_t n : parsed_.numbers) wheel->Add(TeamNumber::write(n));
    state.SaveSlot(slot);  // a failed write stays marked and is tried again
    // The kept start belongs to the list just replaced. A failure here is only logged, and the
    // popup still closes.
    const FileResult ended = StartWheel::End(engine().files(), slot);
    if (!ended.ok) engine().log().write(ended.error);
    Close();
}

void ImportLinkPopup::Cancel() { Close(); }

void ImportLinkPopup::Close() {
    // Forgetting the link keeps onFirstFrame from opening the popup again when the scene is loaded
    // anew.
    engine().services().forgetOpenedLink();
    parsed_ = {};
    if (popup) popup->setActive(false);
}

}  // namespace rz
