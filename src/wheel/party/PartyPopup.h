// The players popup of the party draw ("Players" on the custom wheel screen): the kept names
// (GameState::partyPlayers, saved at every change), a field and "Add" for up to eight, a
// "×" to take one out, and "Start the draw". It says before the draw starts when there are
// more players than the shown wheel has teams, and then does not start it. Sits on the
// popup's root; the scene set-up fills in its objects and the board that runs the draw.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace rz {

class ButtonControl;
class InputField;
class PartyBoard;
class SceneObject;
class UITextLabel;

class PartyPopup : public Behaviour {
public:
    InputField* nameInput = nullptr;       // "PlayerNameInput"
    SceneObject* list = nullptr;           // the players' rows ("PlayerRow") go here
    UITextLabel* note = nullptr;           // "PartyNote"
    ButtonControl* addButton = nullptr;    // "AddPlayerButton"
    ButtonControl* startButton = nullptr;  // "StartPartyButton"
    PartyBoard* board = nullptr;

    void Open();
    void Close();
    // Adds the typed name (the field empties); a full list or a name already there is said.
    void AddPlayer();
    void RemovePlayer(int i);
    void StartParty();

    // What the note says for `players` players on a wheel of `teams` teams ("" when a draw
    // can start).
    static std::string noteFor(std::size_t players, std::size_t teams);

private:
    void Refresh();
    std::vector<SceneObject*> rows_;
    std::string said_;  // a message of the last action, shown until the next change
};

}  // namespace rz
