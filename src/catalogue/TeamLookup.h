// "Team-number text to record" for the readers of saved wheels: parse the text, find the
// catalogue through the scene object named "ListTeamController", look the number up in the
// league table. Three outcomes, never an exception: a team, no team (a number above 436)
// or an error (unparsable text, a number out of its list's range, no catalogue holder),
// whose message the reader may log before ending its operation.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/teams.h"

namespace rz {

class Engine;
class ListTeamController;

class TeamLookup {
public:
    enum class Outcome { Team, NoTeam, Error };
    struct Result {
        Outcome outcome = Outcome::Error;
        const teams* team = nullptr;  // the catalogue's own record, for Team
        std::int32_t number = 0;      // the parsed number (not for a format error)
        std::string error;            // for Error
        bool isTeam() const { return outcome == Outcome::Team; }
    };

    static Result fromText(Engine& engine, std::string_view text) noexcept;
    static Result fromNumber(Engine& engine, std::int32_t number) noexcept;
    static Result fromText(const ListTeamController& lists, std::string_view text) noexcept;
    static Result fromNumber(const ListTeamController& lists, std::int32_t number) noexcept;
};

}  // namespace rz
