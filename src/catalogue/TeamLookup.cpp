/*
 * Brings four entry points down to one lookup. The Engine overloads first find the controller, the
 * text overloads parse the number, and both end in fromNumber on a controller, which asks the
 * league table and turns its answer into a Result. The functions are noexcept, so an exception
 * leaving one would end the program; the try blocks turn those from the calls inside them into
 * error results.
 */
#include "catalogue/TeamLookup.h"

#include <exception>

#include "catalogue/LeagueTable.h"
#include "catalogue/ListTeamController.h"
#include "catalogue/TeamNumber.h"

namespace rz {

namespace {

// The number stays 0 when the failure came before a number was known, as with unparsable text.
TeamLookup::Result error(std::string what, std::int32_t number = 0) noexcept {
    TeamLookup::Result r;
    r.outcome = TeamLookup::Outcome::Error;
    r.number = number;
    try {
        r.error = std::move(what);
    } catch (...) {
    }
    return r;
}

const char* const NoHolder = "no scene object named \"ListTeamController\" with its catalogue lists";

}  // namespace

TeamLookup::Result TeamLookup::fromNumber(const ListTeamController& lists, std::int32_t number) noexcept {
    try {
        const LeagueTable::Location loc = LeagueTable::lookup(number, lists.listsByRow());
        Result r;
        r.number = number;
        switch (loc.outcome) {
            case LeagueTable::Outcome::Team:
                r.outcome = Outcome::Team;
                // Points at a record inside the catalogue's list, so the result must not be used
                // after that list is gone or changed.
                r.team = loc.team;
                return r;
            case LeagueTable::Outcome::NoTeam:
                r.outcome = Outcome::NoTeam;
                return r;
            case LeagueTable::Outcome::OutOfRange: {
                const auto& row = LeagueTable::rows()[static_cast<std::size_t>(loc.row)];
                // A row without a list counts as holding 0 teams, so the message can still be
                // built.
                const std::size_t length = loc.list ? loc.list->listTeam.size() : 0;
                return error("team number " + std::to_string(number) + " is out of range: entry " +
                                 std::to_string(loc.index) + " of " + row.list + ", which holds " +
                                 std::to_string(length) + " teams",
                             number);
            }
        }
        // Each case above returns, so only an outcome outside the three gets here.
        return error("team number lookup failed", number);
    } catch (const std::exception& e) {
        return error(std::string("team number lookup failed: ") + e.what(), number);
    }
}

TeamLookup::Result TeamLookup::fromText(const ListTeamController& lists, std::string_view text) noexcept {
    const auto n = TeamNumber::parse(text);
    if (!n) {
        try {
            return error(TeamNumber::formatError(text));
        } catch (...) {
            // Building the detailed message allocates and can throw; this fixed text takes its
            // place.
            return error("team number text does not parse");
        }
    }
    return fromNumber(lists, *n);
}

TeamLookup::Result TeamLookup::fromNumber(Engine& engine, std::int32_t number) noexcept {
    ListTeamController* lists = nullptr;
    try {
        lists = ListTeamController::find(engine);
    } catch (...) {
    }
    if (!lists) return error(NoHolder, number);
    return fromNumber(*lists, number);
}

TeamLookup::Result TeamLookup::fromText(Engine& engine, std::string_view text) noexcept {
    ListTeamController* lists = nullptr;
    try {
        lists = ListTeamController::find(engine);
    } catch (...) {
    }
    // Tested before parsing, so without a controller even malformed text reports the missing
    // holder.
    if (!lists) return error(NoHolder);
    return fromText(*lists, text);
}

}  // namespace rz
