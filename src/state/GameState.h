// The game's state for the life of the app, one object owned by the engine (its game-context
// slot) and reached through it: GameState::of(engine). It holds what the game's classes share:
// the four saved wheels and their save marks, the three settings, the shown and the edited
// slot, the spin force, the screen fit, the wheel mode, the team last picked in the editor,
// the one registered instance of each class that has one, the party draw and its players, and
// the wheels' result announcement. A new engine starts with a new state, so nothing carries
// over between apps in one process. Fight mode's removal and "Play again" change the saved wheels here.
// docs/names.md maps each name the game's classes used to share to its field here.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/core/GameContext.h"
#include "platform/core/Signal.h"
#include "platform/draw/Sprite.h"
#include "state/History.h"
#include "state/PartyDraw.h"
#include "state/PartyPlayers.h"
#include "state/SavedWheel.h"
#include "state/SavedWheelFile.h"
#include "state/WheelResult.h"

namespace rz {

class AdsManager;
class Background;
class ButtonSaveManage;
class CircleController;
class Controller;
class DebugLog;
class Engine;
class Files;
class PieChartMeshContrller;
class PreferencesStore;
class ScenesController;
class SpinningTex;
class UIController;
class Variable;
class VisibleManager;
class WheelController;

class GameState : public GameContext {
public:
    GameState(Files& files, DebugLog& log) : history(files, log), partyPlayers(files, log), files_(files), log_(log) {}

    // The engine's state, made (empty, as at process start) the first time it is asked for.
    static GameState& of(Engine& engine);

    // Settings (1: on), read at start-up from the preferences store.
    std::int32_t soundState = 0;       // sounds on
    std::int32_t fightModeState = 0;   // fight mode: a winner leaves the wheel
    std::int32_t autoRotateState = 0;  // 1: force-meter mode, 0: random force

    // The saved wheels of slots 1 .. 4, changed in place by every reader and writer.
    SavedWheel arr1, arr2, arr3, arr4;
    // Slots 1 .. 4 whose list in memory is not in its file (a save failed); Variable tries
    // them again each frame until a save lands.
    std::array<bool, 4> notSaved{};

    std::int32_t buttonStateInManual = 0;  // the slot the custom wheel shows, 1 .. 4
    std::int32_t selectedGroup = 0;        // the slot the editor edits, 1 .. 4
    float spinForce = 0;                   // the force meter's value; the force in force-meter mode
    float scaleObject = 1.0f;              // the wheel scene's screen fit (0.85 .. 1)
    int WheelModeScenes = 0;               // 0 default mode, 1 custom mode
    int startSlot = 1;                     // the saved wheel custom mode opens on when the wheel scene loads
    int lastEdited = 1;                    // the slot the editor edited last (1 until it has edited one)
    bool bannerLoadStatus = false;         // the banner reported that it loaded
    bool isTouch = false;                  // default wheel: from 0.2 to 0.4 s after a spin began
    bool playerIsClub = false;             // the default wheel shows the club picture
    bool enableWheelFunction = false;      // the custom wheel's pie controller has started
    bool deleteButtonflag = false;         // the editor's right list changed by a delete

    // The team last tapped in the editor's league list (ListTeamController's name, logo, index).
    struct PickedTeam {
        std::string name;
        Sprite logo;
        std::int32_t index = 0;
    } picked;

    // The one live instance of each class that registers itself (Behaviour::registerAs), or
    // nullptr.
    struct Registered {
        Variable* variable = nullptr;
        AdsManager* adsManager = nullptr;
        Background* background = nullptr;
        ScenesController* scenesController = nullptr;
        VisibleManager* visibleManager = nullptr;
        CircleController* circleController = nullptr;
        PieChartMeshContrller* pieChart = nullptr;
        WheelController* wheelController = nullptr;
        Controller* controller = nullptr;
        SpinningTex* spinningTex = nullptr;
        UIController* uiController = nullptr;
        ButtonSaveManage* buttonSaveManage = nullptr;
    } registered;

    // The latest results of both wheels (history.json), loaded by the start-up load; every
    // announced result that names a team is added by Variable, which writes it in its next
    // each-frame step.
    History history;

    // The party draw on the custom wheel (while one is on, the wheel shows its own copy of the
    // saved wheel, without the teams drawn) and the players' names kept for the next one
    // (players.json, loaded by the start-up load).
    PartyDraw party;
    PartyPlayers partyPlayers;

    // Announced once per spin that comes to rest on a team, by the wheel that spun.
    Signal<WheelResult> results;

    // Saved wheel of slot 1 .. 4, or nullptr.
    SavedWheel* slot(int k);
    const SavedWheel* slot(int k) const;
    // The slot a visit of the editor starts on: in custom mode the one on the wheel screen, in
    // default mode the one edited last.
    int editorOpensOn() const;
    // The list the custom wheel shows and the result check reads: the party draw's wheel while
    // a draw is on, else the shown slot's saved wheel (nullptr outside 1 .. 4).
    const SavedWheel* shownWheel();
    // Writes slot k's list to its file. A failure marks the slot not saved (logged when it
    // starts) and returns false; a success clears the mark. Slots outside 1 .. 4: true.
    bool SaveSlot(int k);
    // Whether slot k's list is in its file (slots outside 1 .. 4: true).
    bool IsSaved(int k) const;
    // Whether it is in lasting storage too: in the browser the page's IndexedDB write of the
    // file has been confirmed (on the desktop the same as IsSaved).
    bool IsStored(int k) const;
    // The start-up load: each of arr1.bin .. arr4.bin replaces its list; a missing file is an
    // empty list, an undecodable or oversized one is an empty list for this run and is moved
    // aside (".unreadable") so the next save cannot destroy what may still be recovered. Then
    // the three settings from the preferences store (missing key: 0), then the history and the
    // party's players. Never stops part-way.
    void StartUpLoad(PreferencesStore& prefs);

    // Fight mode's removal of a winner from slot k: the first element whose team number is
    // `number` goes (the wheel as it stood is kept first as the fight's start, StartWheel),
    // then the slot is saved whether or not one went. An unreadable element before the
    // winner's stops it all: nothing removed, nothing saved.
    struct Removal {
        bool stopped = false;  // an unreadable element came first
        bool removed = false;
        bool wasLast = false;  // the list held at most one element before the removal
        bool saved = false;    // the slot's file holds the list now
    };
    Removal removeWinner(int k, std::int32_t number);
    // Fight mode's undo of the last removal from slot k: the list goes back to what it was
    // before it (the team at its old place), a start that removal kept ends, and the slot is
    // saved, so its file is again the one from before, byte for byte. Only while slot k still
    // holds the list the removal left; false (nothing changed) otherwise.
    bool canUndoRemoval(int k) const;
    bool undoRemoval(int k);
    // "Play again": slot k gets back the wheel its fight started from, and is saved. False
    // (logged) when no start is kept (a regular file) or it cannot be read under the slot
    // file's rules (then it is kept aside); the slot is then unchanged.
    bool restoreStart(int k);

private:
    // Reads a saved-wheel file under the slot files' rules: more than SavedWheel::MaxEntries
    // entries, like a file that cannot be decoded, is an error, and such a file is moved aside
    // (".unreadable") and logged with `outcome` (what happens instead). A missing file is an
    // error with `missing` set, and nothing is logged.
    SavedWheelFile::ReadResult readWheelFile(const std::string& name, const std::string& outcome);

    // The last removal fight mode made, for its undo (slot 0: none).
    struct LastRemoval {
        int slot = 0;
        SavedWheel before;
        SavedWheel after;
        bool keptStart = false;  // it was the fight's first: it kept the start
    } lastRemoval_;

    Files& files_;
    DebugLog& log_;
};

}  // namespace rz
