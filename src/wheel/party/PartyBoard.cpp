/*
 * Runs the screen side of a party draw, whose players, picks and turn live in GameState's party.
 * The button methods change that draw and put its wheel on show; onFrame then compares the state
 * with what was last shown, switches the panels and rebuilds the rows when the draw's version has
 * moved. offered_ carries the chosen player from OfferReroll to Reroll or KeepTeam, and -1 means
 * that no offer is open.
 */
#include "wheel/party/PartyBoard.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/PngFile.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/services/Files.h"
#include "platform/services/Services.h"
#include "platform/ui/ButtonControl.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UiParts.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UITextLabel.h"
#include "shell/VisibleManager.h"
#include "state/GameState.h"
#include "wheel/custom/FightBar.h"
#include "wheel/custom/WheelController.h"
#include "wheel/party/PartyPicture.h"

namespace rz {

namespace {
constexpr float RowGap = 12;
}

void PartyBoard::onCreate() {
    // A new wheel scene starts without a draw: the wheel it builds first is the saved one.
    GameState::of(engine()).party.end();
}

// Used for both the board's rows and the shared picture, so the two read alike; a player without a
// pick gets "?".
std::string PartyBoard::rowText(const PartyDraw::Player& p) {
    return p.name + " \u2192 " + (p.pick ? p.pick->team : std::string("?"));
}

// Until the draw reports Started, nothing on the board or the wheel is touched, so a refused start
// leaves the screen as it was. An empty slot is answered with NoPlayers as well.
PartyDraw::Start PartyBoard::Start() {
    GameState& state = GameState::of(engine());
    const SavedWheel* saved = state.slot(state.buttonStateInManual);
    if (!saved) return PartyDraw::Start::NoPlayers;
    const PartyDraw::Start started = state.party.start(state.partyPlayers.names(), *saved, state.buttonStateInManual);
    if (started != PartyDraw::Start::Started) return started;
    // onFrame ends an active draw when it sees fightModeState at 1, so fight mode has to be left
    // before the new draw can last.
    if (state.fightModeState == 1 && endFightMode) endFightMode();
    // a fight's Undo would write the saved wheel under the draw's
    if (wheel && wheel->fightBar) wheel->fightBar->Drop();
    // An offer left from an earlier draw would point at a player of the new one.
    offered_ = -1;
    if (sharedNote) sharedNote->setText("");
    ShowWheel();
    return started;
}

void PartyBoard::EndDraw() {
    GameState& state = GameState::of(engine());
    if (!state.party.active()) return;
    // The slot is read before end(), while the draw still stands, because it decides which saved
    // wheel comes back.
    const int slot = state.party.slot();
    state.party.end();
    offered_ = -1;
    if (wheel)
        if (const SavedWheel* saved = state.slot(slot)) wheel->ShowSavedWheel(*saved);
}

void PartyBoard::ShowWheel() {
    if (wheel) wheel->ShowSavedWheel(GameState::of(engine()).party.wheel());
}

// Only remembers the player and words the question; the pick stays until Reroll. A player without
// a pick has nothing to re-roll, so the tap is ignored.
void PartyBoard::OfferReroll(int player) {
    const PartyDraw& party = GameState::of(engine()).party;
    if (player < 0 || static_cast<std::size_t>(player) >= party.players().size()) return;
    const PartyDraw::Player& p = party.players()[static_cast<std::size_t>(player)];
    if (!p.pick) return;
    // not while the wheel turns: its result is on its way to the player in turn
    if (const RigidBody2D* body = wheel ? wheel->object().get<RigidBody2D>() : nullptr)
        if (body->angularVelocity() != 0) return;
    offered_ = player;
    if (offerText) offerText->setText("Re-roll " + p.name + "\u2019s team (" + p.pick->team + ")?");
}

void PartyBoard::Reroll() {
    GameState& state = GameState::of(engine());
    const int player = offered_;
    // Cleared before the draw is asked, so the offer closes even when the re-roll is refused.
    offered_ = -1;
    if (!state.party.reroll(player)) return;
    if (sharedNote) sharedNote->setText("");
    ShowWheel();
}

// The pick is untouched; onFrame hides the offer on its next pass and, if the draw is complete,
// shows the done panel again.
void PartyBoard::KeepTeam() { offered_ = -1; }

void PartyBoard::DrawAgain() {
    GameState& state = GameState::of(engine());
    if (!state.party.active()) return;
    state.party.again();
    offered_ = -1;
    if (sharedNote) sharedNote->setText("");
    ShowWheel();
}

// Works in a fixed order: paint and encode, write the file, then hand its path to the share
// service, which needs the finished file. A failure in the first two steps is logged, noted on
// screen and ends the method.
void PartyBoard::ShareResult() {
    const PartyDraw& party = GameState::of(engine()).party;
    std::vector<PartyPicture::Row> rows;
    for (const PartyDraw::Player& p : party.players()) rows.push_back({rowText(p), p.pick ? p.pick->crest : Sprite{}});
    const std::vector<unsigned char> png =
        PngFile::encode(PartyPicture::paint("Our teams \u00B7 razuvad", rows, engine().sprites()));
    // An empty encoding is not written. The placeholder result's error is not read in that case,
    // since the log line below tests png first.
    const FileResult written = png.empty() ? FileResult{} : engine().files().writeAtomic(PictureName, png);
    if (png.empty() || !written.ok) {
        engine().log().write("the party picture was not saved: " +
                             (png.empty() ? std::string("cannot encode") : written.error));
        if (sharedNote) sharedNote->setText("The picture could not be saved");
        return;
    }
    const std::string path = engine().files().path(PictureName);
    switch (engine().services().sharePicture(path, PictureName, "Our teams")) {
        case Services::HandOff::Shared:
            if (sharedNote) sharedNote->setText("Shared");
            break;
        case Services::HandOff::Downloaded:
            if (sharedNote) sharedNote->setText("Downloaded " + std::string(PictureName));
            break;
        // Nothing took the picture over, but the file is already written, so the note tells the
        // player where it is.
        case Services::HandOff::None:
            if (sharedNote) sharedNote->setText("Saved as " + path);
            break;
    }
}

// Called each frame but acts only when drawOn changes, so between changes it does not override the
// active state of the result row and slot buttons.
void PartyBoard::ShowParts(bool drawOn) {
    // The board takes the place of the result row and the slot buttons while a draw is on.
    if (drawOn == shownOn_) return;
    shownOn_ = drawOn;
    const bool customShown = GameState::of(engine()).WheelModeScenes == 1;
    if (imageResult) imageResult->setActive(!drawOn && customShown);
    for (SceneObject* b : slotButtons)
        if (b) b->setActive(!drawOn);
}

void PartyBoard::onFrame() {
    GameState& state = GameState::of(engine());
    PartyDraw& party = state.party;
    // The two endings differ: EndDraw puts the saved wheel back, while a change of slot only ends
    // the draw, as restoring the old slot's wheel would cover the one just chosen. Both come
    // before active() is read for the panels, so those follow in the same frame.
    if (party.active() && state.fightModeState == 1) EndDraw();                    // fight mode switched on
    if (party.active() && state.buttonStateInManual != party.slot()) party.end();  // another wheel shown
    const bool on = party.active();
    ShowParts(on);
    const bool shown = on && state.WheelModeScenes == 1;
    if (area && area->activeSelf() != shown) area->setActive(shown);
    if (partyButton) partyButton->setActive(state.WheelModeScenes == 1);
    // The offer and the done panel exclude each other through offered_, so a finished draw's panel
    // gives way while a re-roll is being decided.
    if (offer) offer->setActive(shown && offered_ >= 0);
    if (done) done->setActive(shown && offered_ < 0 && party.complete());
    if (party.version() != shownVersion_) BuildRows();
    // A finished draw's Spin lies under its panel and spins nothing until a re-roll or Draw again.
    if (party.complete() != spinOff_) {
        spinOff_ = party.complete();
        const VisibleManager* vm = state.registered.visibleManager;
        if (auto* b = vm && vm->SpinButtonCustom ? vm->SpinButtonCustom->getInChildren<ButtonControl>() : nullptr)
            b->setEnabled(!spinOff_);
    }
}

void PartyBoard::BuildRows() {
    const PartyDraw& party = GameState::of(engine()).party;
    // Stored before the early returns, so a missing board or an empty player list does not bring
    // onFrame back here every frame.
    shownVersion_ = party.version();
    if (!board) return;
    for (SceneObject* r : rows_) {
        // Hidden first, so that an old row whose removal is still pending does not show beneath
        // the new ones.
        r->setActive(false);
        r->remove();
    }
    rows_.clear();
    const auto n = static_cast<int>(party.players().size());
    if (n == 0) return;
    // One column for up to four players, two for more; rows share the board's height.
    const int columns = n > 4 ? 2 : 1;
    // Rounds up so the left column takes the odd player: 5 players in 2 columns give (5 + 1) / 2 =
    // 3 on the left and 2 on the right.
    const int perColumn = (n + columns - 1) / columns;
    const UIRect* area = board->get<UIRect>();
    const float width = area ? area->width() : 900, height = area ? area->height() : 370;
    const float rowW = (width - RowGap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    // With a height of 370, four rows get (370 - 36) / 4 = 83.5 each; three would get 115.3 and
    // are held at 110.
    const float rowH =
        std::min(110.0f, (height - RowGap * static_cast<float>(perColumn - 1)) / static_cast<float>(perColumn));
    const int turn = party.turn();
    using namespace UiParts;
    for (int i = 0; i < n; ++i) {
        const PartyDraw::Player& p = party.players()[static_cast<std::size_t>(i)];
        const int col = i / perColumn, line = i % perColumn;
        const Vec2 pos{static_cast<float>(col) * (rowW + RowGap), -static_cast<float>(line) * (rowH + RowGap)};
        SceneObject& row =
            rectObject(engine(), "PartyRow", board, UIRectDef{{0, 1}, {0, 1}, {0, 1}, pos, {rowW, rowH}});
        const bool inTurn = i == turn;
        rounded(row, inTurn ? UiStyle::Accent : UiStyle::Off);
        // The handler keeps the index, not a reference to the player, and OfferReroll checks it
        // against the list at the time of the tap.
        row.add<ButtonControl>().addClickHandler([this, i] { OfferReroll(i); });
        const float crest = rowH - 20;
        SceneObject& crestObj = rectObject(engine(), "PartyRowCrest", &row, pinned({0, 0.5f}, {14, 0}, {crest, crest}));
        UIImageDef img;
        img.sprite = p.pick ? p.pick->crest : Sprite{};
        // Lets a tap on the crest reach the row's button.
        img.blocksTaps = false;
        crestObj.add<UIImage>(img);
        // Without a pick the crest is hidden but its room is kept, so the texts of all rows start
        // at the same place.
        crestObj.setActive(p.pick.has_value());
        // In a row 110 high the crest is 90, so the text starts at 118 and is 130 narrower than
        // the row, which leaves 12 free on the right.
        SceneObject& text = rectObject(engine(), "PartyRowText", &row,
                                       UIRectDef{{0, 0}, {1, 1}, {0, 0.5f}, {crest + 28, 0}, {-(crest + 40), 0}});
        label(text, rowText(p), UiStyle::SmallSize, inTurn ? UiStyle::Background : UiStyle::Text, FontFace::Bold,
              HAlign::Left);
        rows_.push_back(&row);
    }
}

}  // namespace rz
