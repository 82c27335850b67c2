/*
 * Builds the party draw's part of the wheel scene: the board with its end button, the re-roll
 * offer, the finished panel and the players popup. buildParty creates the PartyBoard first, since
 * the builders store their objects in it and their click handlers capture it by reference. The
 * players popup has its own PartyPopup component, which points back to the same board. The board
 * area, both panels and the popup start hidden, and the button added to the mode row opens the
 * popup.
 */
#include "scenes/PartyScene.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/Camera.h"
#include "platform/ui/ButtonControl.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Popup.h"
#include "platform/ui/UITextLabel.h"
#include "scenes/CustomWheelScene.h"
#include "scenes/SceneKit.h"
#include "state/PartyDraw.h"
#include "wheel/custom/WheelController.h"
#include "wheel/party/PartyBoard.h"
#include "wheel/party/PartyPopup.h"
#include "wheel/screen/UIController.h"

using namespace rz;
using namespace SceneKit;

namespace {

// Where the result row and the slot buttons are (canvas units down from the top): the board's place.
constexpr float BoardTop = -455, BoardHeight = 370, BoardWidth = 890, EndSize = 90;
constexpr Vec2 PanelSize{820, 400};
// Half the panel height of 400, so the panels' lower edge lies level with the hub.
constexpr float PanelAbove = 200;  // the panels' centre above the hub

// Turns the wheel centre's camera height into a 0 to 1 fraction of the view, used as the panels'
// vertical anchor. A centre at minus the half height gives 0, at zero gives 0.5 and at plus the
// half height gives 1.
float hubY() { return (UIController::wheelCentreY + Camera::DefaultHalfHeight) / (2 * Camera::DefaultHalfHeight); }

// The board and its end button, in place of the result row and the slot buttons.
void buildBoard(Engine& e, SceneObject& customLayer, PartyBoard& party) {
    // The area is anchored to the top centre and is 1000 wide: the board takes 890 from the left
    // edge and the end button 90 at the right, leaving 20 between them.
    SceneObject& area =
        rectObject(e, "PartyBoardArea", &customLayer, at({0, BoardTop}, {1000, BoardHeight}, {0.5f, 1}));
    party.area = &area;
    party.board = &rectObject(e, "PartyBoard", &area, pinned({0, 0.5f}, {0, 0}, {BoardWidth, BoardHeight}));
    button(e, "EndPartyButton", &area, pinned({1, 1}, {0, 0}, {EndSize, EndSize}), "\u2715", UiStyle::Off)
        .addClickHandler([&party] { party.EndDraw(); });
    // Board and end button are children of the area, so this one call hides both. The PartyBoard
    // component sits on a separate object and stays active.
    area.setActive(false);
}

// Over the wheel's upper half (the winner card takes the lower): the re-roll offer and the
// panel of a finished draw.
void buildPanels(Engine& e, SceneObject& customLayer, PartyBoard& party) {
    // The offer has the same size and position as the finished panel below, so the two would
    // overlap if shown together.
    SceneObject& offer = rectObject(e, "PartyOffer", &customLayer, at({0, PanelAbove}, PanelSize, {0.5f, hubY()}));
    // Takes the panel colour but with alpha 240 of 255, so a little of the wheel shows through.
    rounded(offer, Color{UiStyle::Panel.r, UiStyle::Panel.g, UiStyle::Panel.b, 240});
    party.offerText = &textObject(e, "PartyOfferText", &offer, at({0, 100}, {740, 140}), "", UiStyle::BodySize,
                                  UiStyle::Text, FontFace::Bold);
    party.offerText->setWrap(true);
    // Offsets of -190 and 190 with a width of 340 put a gap of 40 between the buttons and keep
    // them inside the 820 wide panel.
    button(e, "RerollButton", &offer, at({-190, -90}, {340, UiStyle::ButtonHeight}), "Re-roll", UiStyle::Accent,
           UiStyle::Background)
        .addClickHandler([&party] { party.Reroll(); });
    button(e, "KeepTeamButton", &offer, at({190, -90}, {340, UiStyle::ButtonHeight}), "Keep", UiStyle::On)
        .addClickHandler([&party] { party.KeepTeam(); });
    offer.setActive(false);
    party.offer = &offer;

    SceneObject& done = rectObject(e, "PartyDone", &customLayer, at({0, PanelAbove}, PanelSize, {0.5f, hubY()}));
    rounded(done, Color{UiStyle::Panel.r, UiStyle::Panel.g, UiStyle::Panel.b, 240});
    textObject(e, "PartyDoneTitle", &done, at({0, 130}, {740, 90}), "Everyone has a team!", UiStyle::TitleSize,
               UiStyle::Accent, FontFace::Bold);
    button(e, "DrawAgainButton", &done, at({-190, 0}, {340, UiStyle::ButtonHeight}), "Draw again", UiStyle::On)
        .addClickHandler([&party] { party.DrawAgain(); });
    button(e, "ShareResultButton", &done, at({190, 0}, {340, UiStyle::ButtonHeight}), "Share result", UiStyle::Accent,
           UiStyle::Background)
        .addClickHandler([&party] { party.ShareResult(); });
    // Starts empty and is kept in the board, because its text is not known while the scene is
    // built.
    party.sharedNote = &textObject(e, "PartySharedNote", &done, at({0, -130}, {760, 100}), "", UiStyle::SmallSize - 8,
                                   UiStyle::TextMuted);
    party.sharedNote->setWrap(true);
    done.setActive(false);
    party.done = &done;
}

// The players popup: the field and Add, the list, the note and the two buttons under it.
PartyPopup& buildPlayersPopup(Engine& e, SceneObject& canvas, PartyBoard& party) {
    SceneObject* rootPtr = nullptr;
    SceneObject& panel = popup(e, "PartyPopup", &canvas, {960, 1560}, "Players", &rootPtr);
    // The component goes on the root, not the panel, and outlives this function with it, so the
    // handlers and the caller can keep references to it.
    PartyPopup& players = rootPtr->add<PartyPopup>();
    players.board = &party;
    SceneObject& field = rectObject(e, "PlayerNameInput", &panel, pinned({0.5f, 1}, {-110, -200}, {640, 110}));
    rounded(field, UiStyle::Off);
    InputFieldDef fieldDef;
    fieldDef.placeholder = "A player's name";
    fieldDef.characterLimit = 24;
    players.nameInput = &field.add<InputField>(fieldDef);
    // Ending the edit adds a player through the same call as the Add button. The text given to the
    // handler is ignored, and AddPlayer takes no argument, so nameInput is set before the handler
    // is attached.
    players.nameInput->addEndEditHandler([&players](const std::string&) { players.AddPlayer(); });
    players.addButton = &button(e, "AddPlayerButton", &panel, pinned({0.5f, 1}, {340, -200}, {200, 110}), "Add",
                                UiStyle::Accent, UiStyle::Background);
    players.addButton->addClickHandler([&players] { players.AddPlayer(); });
    // The margins leave the list 880 by 820 in the 960 by 1560 panel: 340 at the top for the title
    // and name field, 400 at the bottom for the note and buttons.
    players.list = &rectObject(e, "PlayerList", &panel, stretch({40, 400}, {-40, -340}));
    players.note = &textObject(e, "PartyNote", &panel, at({0, 300}, {860, 90}, {0.5f, 0}), "", UiStyle::SmallSize,
                               UiStyle::TextMuted);
    players.note->setWrap(true);
    players.startButton =
        &button(e, "StartPartyButton", &panel, at({220, 130}, {400, UiStyle::ButtonHeight}, {0.5f, 0}),
                "Start the draw", UiStyle::Accent, UiStyle::Background);
    players.startButton->addClickHandler([&players] { players.StartParty(); });
    button(e, "ClosePartyPopup", &panel, at({-220, 130}, {400, UiStyle::ButtonHeight}, {0.5f, 0}), "Close",
           UiStyle::Off)
        .addClickHandler([&players] { players.Close(); });
    // Popup gets the same Close call as the Close button, so both ways out behave alike.
    rootPtr->add<Popup>([&players] { players.Close(); });
    rootPtr->setActive(false);
    return players;
}

}  // namespace

PartyBoard& buildParty(Engine& e, SceneObject& canvas, SceneObject& customLayer, SceneObject& modeRow,
                       const CustomWheelObjects& custom) {
    PartyBoard& party = e.createObject("PartyLayer", &customLayer).add<PartyBoard>();
    // Without a wheel object the board's wheel pointer is null, as it is when the object has no
    // WheelController.
    party.wheel = custom.wheel ? custom.wheel->get<WheelController>() : nullptr;
    party.imageResult = custom.imageResult;
    // The slot buttons are looked up by name once, so they must already exist under
    // groupButtonController when buildParty is called. buttonSave1 goes to index 0 and buttonSave4
    // to index 3; without the controller object all four entries are null.
    for (int n = 1; n <= 4; ++n)
        party.slotButtons[static_cast<std::size_t>(n - 1)] =
            custom.groupButtonController
                ? custom.groupButtonController->findDescendant("buttonSave" + std::to_string(n))
                : nullptr;
    buildBoard(e, customLayer, party);
    buildPanels(e, customLayer, party);
    // The popup hangs on the canvas, while the board and its panels hang on customLayer, so hiding
    // that layer alone does not hide the popup.
    PartyPopup& players = buildPlayersPopup(e, canvas, party);
    // Left of the wheel-mode buttons, as History is right of them.
    ButtonControl& open = button(e, "PartyButton", &modeRow, at({-436, 0}, {136, 96}), "Players", UiStyle::Off,
                                 UiStyle::Text, UiStyle::SmallSize - 6);
    open.addClickHandler([&players] { players.Open(); });
    party.partyButton = &open.object();
    return party;
}
