/*
 * Ties the controller's list fields to their names through one table of name and member-pointer
 * pairs, which drives all the work here. fillFrom asks the catalogue for each name and stores the
 * answer; field and listsByRow read those stored pointers back, by name or in league-table row
 * order. Until fillFrom has run, the lists read as null.
 */
#include "catalogue/ListTeamController.h"

#include <array>
#include <cstring>

#include "catalogue/Catalogue.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace rz {

namespace {

using Field = const TeamData* ListTeamController::*;

// Each field with the list name it holds; the league table names its rows by these.
struct NamedField {
    const char* name;
    // A pointer to member, not to a list: it says which field is meant and needs a controller
    // (this->*) to give a value, so one constant table serves every instance.
    Field field;
};

constexpr NamedField Fields[] = {
    {"premierTeamData", &ListTeamController::premierTeamData},
    {"LaligaTeamData", &ListTeamController::LaligaTeamData},
    {"bundesData", &ListTeamController::bundesData},
    {"ligue1Data", &ListTeamController::ligue1Data},
    {"serieAData", &ListTeamController::serieAData},
    {"europeData", &ListTeamController::europeData},
    {"africaData", &ListTeamController::africaData},
    {"theAmericasData", &ListTeamController::theAmericasData},
    {"asiaData", &ListTeamController::asiaData},
    {"superLig", &ListTeamController::superLig},
    {"ekstraklasa", &ListTeamController::ekstraklasa},
    {"primeira", &ListTeamController::primeira},
    {"major", &ListTeamController::major},
    {"eredivisie", &ListTeamController::eredivisie},
    {"campeonata", &ListTeamController::campeonata},
    {"kleague", &ListTeamController::kleague},
    {"jleague", &ListTeamController::jleague},
    {"russian", &ListTeamController::russian},
    {"ukraina", &ListTeamController::ukraina},
    {"Season", &ListTeamController::Season},
    {"argentina", &ListTeamController::argentina},
    {"ligaMX", &ListTeamController::ligaMX},
};
// Compares the counts only; a misspelt or repeated name still compiles.
static_assert(std::size(Fields) == LeagueTable::RowCount);

}  // namespace

void ListTeamController::fillFrom(const Catalogue& catalogue) {
    for (const auto& f : Fields) this->*(f.field) = catalogue.byName(f.name);
    nicknames = &catalogue.nicknames();
}

// Returns the field's address, so a non-null result means the name is known even while the list in
// it is still null. Names match exactly, including case.
const TeamData* const* ListTeamController::field(const char* listName) const {
    for (const auto& f : Fields)
        if (std::strcmp(f.name, listName) == 0) return &(this->*(f.field));
    return nullptr;
}

LeagueTable::ListsByRow ListTeamController::listsByRow() const {
    // Which field each row names, found by name once (a wheel looks up each of its teams).
    static const std::array<Field, LeagueTable::RowCount> byRow = [] {
        // Value-initialised member pointers are null, so a row whose list name matches no field
        // stays null and gives a null list below.
        std::array<Field, LeagueTable::RowCount> out{};
        const auto& rows = LeagueTable::rows();
        for (std::size_t r = 0; r < rows.size() && r < out.size(); ++r)
            for (const auto& f : Fields)
                if (std::strcmp(f.name, rows[r].list) == 0) out[r] = f.field;
        return out;
    }();
    LeagueTable::ListsByRow out{};
    // Only the mapping is cached; the pointers are read from this controller on each call, so a
    // later fillFrom shows at once.
    for (std::size_t r = 0; r < byRow.size(); ++r) out[r] = byRow[r] ? this->*(byRow[r]) : nullptr;
    return out;
}

ListTeamController* ListTeamController::find(Engine& engine) {
    SceneObject* o = engine.findByName(ObjectName);
    return o ? o->get<ListTeamController>() : nullptr;
}

}  // namespace rz
