/*
 * Runs a draw in which players take elements from a shrinking copy of a wheel. start_ stays as it
 * was given, and rebuildWheel derives wheel_ and wheelEntries_ from it by leaving out what the
 * players hold. The turn is not stored but found from the picks, so changing a pick is enough to
 * move it.
 */
#include "state/PartyDraw.h"

#include <algorithm>

namespace rz {

PartyDraw::Start PartyDraw::start(const std::vector<std::string>& names, const SavedWheel& wheel, int slot) {
    if (names.empty()) return Start::NoPlayers;
    if (names.size() > MaxPlayers) return Start::TooManyPlayers;
    if (names.size() > teamsOf(wheel)) return Start::MorePlayersThanTeams;
    // The old draw ends only after the checks, so a refused start leaves it running.
    end();
    active_ = true;
    slot_ = slot;
    start_ = wheel;
    for (const std::string& n : names) players_.push_back({n, std::nullopt});
    rebuildWheel();
    return Start::Started;
}

void PartyDraw::end() {
    active_ = false;
    slot_ = 0;
    start_ = SavedWheel{};
    wheel_ = SavedWheel{};
    wheelEntries_.clear();
    players_.clear();
    // The version goes up and is not reset, so a number remembered from the ended draw does not
    // come round again.
    ++version_;
}

int PartyDraw::turn() const {
    if (!active_) return -1;
    for (std::size_t i = 0; i < players_.size(); ++i)
        if (!players_[i].pick) return static_cast<int>(i);
    return -1;
}

bool PartyDraw::give(std::size_t slice, std::int32_t number, std::string team, Sprite crest) {
    const int t = turn();
    if (t < 0 || slice >= wheelEntries_.size()) return false;
    // slice counts in the shrunken wheel, but the pick keeps the index in start_: with element 1
    // already gone, slice 1 is entry 2. The lookup has to come before rebuildWheel renumbers the
    // slices.
    players_[static_cast<std::size_t>(t)].pick = Pick{wheelEntries_[slice], number, std::move(team), std::move(crest)};
    rebuildWheel();
    return true;
}

bool PartyDraw::reroll(int player) {
    if (!active_ || player < 0 || static_cast<std::size_t>(player) >= players_.size()) return false;
    Player& p = players_[static_cast<std::size_t>(player)];
    if (!p.pick) return false;
    p.pick.reset();
    // The first player without a team spins next: this one, unless one before it also waits
    // for a re-roll.
    rebuildWheel();
    return true;
}

void PartyDraw::again() {
    if (!active_) return;
    for (Player& p : players_) p.pick.reset();
    rebuildWheel();
}

void PartyDraw::rebuildWheel() {
    // Elements are marked by position and not by text, so when two are equal only the drawn one
    // leaves.
    std::vector<bool> drawn(start_.size(), false);
    for (const Player& p : players_)
        if (p.pick && p.pick->entry < drawn.size()) drawn[p.pick->entry] = true;
    wheel_ = SavedWheel{};
    wheelEntries_.clear();
    for (std::size_t i = 0; i < start_.size(); ++i) {
        if (drawn[i]) continue;
        wheel_.Add(start_[i]);
        wheelEntries_.push_back(i);
    }
    ++version_;
}

}  // namespace rz
