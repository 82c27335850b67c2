/*
 * Edits the kept player names and rebuilds the popup from them after each change. The add and
 * remove methods change the list in GameState, save it, set or clear the message in said_ and then
 * call Refresh(), which derives the note, the button states and the rows anew. Nothing but that
 * message is remembered between refreshes, so a method that changes the names has to end in
 * Refresh().
 */
#include "wheel/party/PartyPopup.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/ButtonControl.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiParts.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UITextLabel.h"
#include "state/GameState.h"
#include "wheel/party/PartyBoard.h"

namespace rz {

namespace {
constexpr float RowHeight = 96, RowGap = 12;

std::string count(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}
}  // namespace

// The empty list is tested first, so an empty wheel without players asks for players. As many
// players as teams is allowed; 5 players on 4 teams gives "More players than teams: 5 players, 4
// teams on this wheel". Refresh() enables the start button by this text being empty, so whatever
// is returned here also blocks the start.
std::string PartyPopup::noteFor(std::size_t players, std::size_t teams) {
    if (players == 0) return "Add the players, up to " + std::to_string(PartyDraw::MaxPlayers);
    if (players > teams)
        return "More players than teams: " + count(players, "player", "players") + ", " +
               count(teams, "team", "teams") + " on this wheel";
    return "";
}

void PartyPopup::Open() {
    said_.clear();
    Refresh();
    object().setActive(true);
}

void PartyPopup::Close() { object().setActive(false); }

// Works on the trimmed name, so spaces alone add nothing and leave the field as it is. The full
// list is tested before the duplicate, so at the limit even a known name gets the message about
// the limit.
void PartyPopup::AddPlayer() {
    if (!nameInput) return;
    GameState& state = GameState::of(engine());
    const std::string name = PartyPlayers::trimmed(nameInput->text());
    if (name.empty()) return;
    const auto& names = state.partyPlayers.names();
    if (names.size() >= PartyDraw::MaxPlayers) {
        said_ = std::to_string(PartyDraw::MaxPlayers) + " players at most";  // the name stays in the field
    } else {
        // The comparison is exact, so a name that differs only in its capitals is not reported as
        // already playing.
        if (std::find(names.begin(), names.end(), name) != names.end())
            said_ = name + " is already playing";
        else if (state.partyPlayers.add(name)) {
            said_.clear();
            state.partyPlayers.save();
        }
        nameInput->setText("");  // the name is on the list: the field is free for the next one
    }
    Refresh();
}

void PartyPopup::RemovePlayer(int i) {
    GameState& state = GameState::of(engine());
    // The negative index is refused before the cast, which would turn it into a huge unsigned
    // number. A refused removal neither saves nor rebuilds.
    if (i < 0 || !state.partyPlayers.removeAt(static_cast<std::size_t>(i))) return;
    state.partyPlayers.save();
    said_.clear();
    Refresh();
}

void PartyPopup::StartParty() {
    if (!board) return;
    const PartyDraw::Start started = board->Start();
    if (started == PartyDraw::Start::Started) {
        Close();
        return;
    }
    // The draw did not start: the popup stays open and shows the present state of players and
    // wheel.
    Refresh();
}

void PartyPopup::Refresh() {
    GameState& state = GameState::of(engine());
    const std::vector<std::string>& names = state.partyPlayers.names();
    const SavedWheel* saved = state.slot(state.buttonStateInManual);
    // Without a saved wheel in the shown slot the team count is 0, so one player is already too
    // many and the start stays blocked.
    const std::size_t teams = saved ? PartyDraw::teamsOf(*saved) : 0;
    const std::string blocked = noteFor(names.size(), teams);
    // A message of the last action hides the blocking reason in the note, but the start button
    // still goes by the reason itself.
    if (note) note->setText(said_.empty() ? blocked : said_);
    if (startButton) startButton->setEnabled(blocked.empty());
    if (addButton) addButton->setEnabled(names.size() < PartyDraw::MaxPlayers);
    if (!list) return;
    // The old rows are switched off and removed before new ones are built, and rows_ is emptied so
    // that no pointer to a removed row is used at the next refresh.
    for (SceneObject* r : rows_) {
        r->setActive(false);
        r->remove();
    }
    rows_.clear();
    using namespace UiParts;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Rows hang from the top of the list at steps of 96 + 12 = 108 units, so the third one
        // sits at -216.
        const float y = -static_cast<float>(i) * (RowHeight + RowGap);
        SceneObject& row =
            rectObject(engine(), "PlayerRow", list, UIRectDef{{0, 1}, {1, 1}, {0.5f, 1}, {0, y}, {0, RowHeight}});
        rounded(row, UiStyle::Off);
        SceneObject& name =
            rectObject(engine(), "PlayerRowName", &row, UIRectDef{{0, 0}, {1, 1}, {0, 0.5f}, {30, 0}, {-150, 0}});
        label(name, std::to_string(i + 1) + ". " + names[i], UiStyle::SmallSize, UiStyle::Text, FontFace::Bold,
              HAlign::Left);
        SceneObject& remove = rectObject(engine(), "RemovePlayerButton", &row, pinned({1, 0.5f}, {-10, 0}, {96, 80}));
        rounded(remove, UiStyle::Panel);
        SceneObject& cross = rectObject(engine(), "RemovePlayerButtonText", &remove, fill());
        label(cross, "\u00D7", UiStyle::BodySize, UiStyle::TextMuted, FontFace::Bold);
        const int index = static_cast<int>(i);
        // The index is captured by value and fits only the list this row was built from; the
        // rebuild after each add or removal keeps the two in step.
        remove.add<ButtonControl>().addClickHandler([this, index] { RemovePlayer(index); });
        rows_.push_back(&row);
    }
}

}  // namespace rz
