// A party draw on a custom wheel: friends take turns at the wheel and each gets the team it
// announces, which then leaves this draw (never the saved wheel: the draw's wheel is a copy
// of its own). Owned by the game state (GameState::party); the wheel's result check reads
// wheel() while a draw is on, the party board shows players() and turn(). Pure logic: no
// files, no scene.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/draw/Sprite.h"
#include "state/SavedWheel.h"

namespace rz {

class PartyDraw {
public:
    static constexpr std::size_t MaxPlayers = 8;

    struct Pick {
        std::size_t entry = 0;  // its element in the wheel the draw started from
        std::int32_t number = 0;
        std::string team;
        Sprite crest;
    };
    struct Player {
        std::string name;
        std::optional<Pick> pick;
    };

    enum class Start { Started, NoPlayers, TooManyPlayers, MorePlayersThanTeams };
    // Starts a draw of `names` on `wheel`, saved wheel `slot`; any draw before it ends.
    Start start(const std::vector<std::string>& names, const SavedWheel& wheel, int slot);
    void end();

    bool active() const { return active_; }
    int slot() const { return slot_; }
    // Every player has a team: no more spins count until a re-roll or "Draw again".
    bool complete() const { return active_ && turn() < 0; }
    // The player whose turn it is: the first without a team (-1: none, or no draw).
    int turn() const;
    const std::vector<Player>& players() const { return players_; }
    // The draw's wheel: the start's elements not drawn yet, in their order.
    const SavedWheel& wheel() const { return wheel_; }
    // Goes up on every change of the players' picks or the wheel, so a view redraws once.
    std::uint64_t version() const { return version_; }

    // The element `slice` of wheel() goes to the player in turn and leaves the draw's wheel.
    // False (nothing changes) without a draw, a player in turn or such a slice.
    bool give(std::size_t slice, std::int32_t number, std::string team, Sprite crest);
    // The player's team goes back into the wheel (at its place) and it is that player's turn.
    bool reroll(int player);
    // "Draw again": the same players, none with a team, the whole wheel.
    void again();

    // How many teams a wheel offers a draw (its elements).
    static std::size_t teamsOf(const SavedWheel& wheel) { return wheel.size(); }

private:
    void rebuildWheel();
    bool active_ = false;
    int slot_ = 0;
    SavedWheel start_;
    SavedWheel wheel_;
    std::vector<std::size_t> wheelEntries_;  // wheel_[i] is start_[wheelEntries_[i]]
    std::vector<Player> players_;
    std::uint64_t version_ = 0;
};

}  // namespace rz
