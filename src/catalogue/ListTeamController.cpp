#include "catalogue/ListTeamController.h"

#include <array>
#include <cstring>

#include "catalogue/Catalogue.h"
#include "editor/TeamButtonList.h"
#include "editor/TeamSearch.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace rz {

namespace {

using Field = const TeamData* ListTeamController::*;

// Each field with the list name it holds; the league table names its rows by these.
struct NamedField {
    const char* name;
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
static_assert(std::size(Fields) == LeagueTable::RowCount);

}  // namespace

void ListTeamController::fillFrom(const Catalogue& catalogue) {
    for (const auto& f : Fields) this->*(f.field) = catalogue.byName(f.name);
    nicknames = &catalogue.nicknames();
}

const TeamData* const* ListTeamController::field(const char* listName) const {
    for (const auto& f : Fields)
        if (std::strcmp(f.name, listName) == 0) return &(this->*(f.field));
    return nullptr;
}

LeagueTable::ListsByRow ListTeamController::listsByRow() const {
    // Which field each row names, found by name once (a wheel looks up each of its teams).
    static const std::array<Field, LeagueTable::RowCount> byRow = [] {
        std::array<Field, LeagueTable::RowCount> out{};
        const auto& rows = LeagueTable::rows();
        for (std::size_t r = 0; r < rows.size() && r < out.size(); ++r)
            for (const auto& f : Fields)
                if (std::strcmp(f.name, rows[r].list) == 0) out[r] = f.field;
        return out;
    }();
    LeagueTable::ListsByRow out{};
    for (std::size_t r = 0; r < byRow.size(); ++r) out[r] = byRow[r] ? this->*(byRow[r]) : nullptr;
    return out;
}

ListTeamController* ListTeamController::find(Engine& engine) {
    SceneObject* o = engine.findByName(ObjectName);
    return o ? o->get<ListTeamController>() : nullptr;
}

// The list operations and the search live with the editor's team buttons.
void ListTeamController::SelectPremier() { TeamButtonList::AddList(*this, premierTeamData); }
void ListTeamController::SelectLaLiga() { TeamButtonList::AddList(*this, LaligaTeamData); }
void ListTeamController::SelectBundes() { TeamButtonList::AddList(*this, bundesData); }
void ListTeamController::SelectLigue() { TeamButtonList::AddList(*this, ligue1Data); }
void ListTeamController::SelectSerieA() { TeamButtonList::AddList(*this, serieAData); }
void ListTeamController::SelectEurope() { TeamButtonList::AddList(*this, europeData); }
void ListTeamController::SelectAfrica() { TeamButtonList::AddList(*this, africaData); }
void ListTeamController::SelectTheAmericas() { TeamButtonList::AddList(*this, theAmericasData); }
void ListTeamController::SelectAsia() { TeamButtonList::AddList(*this, asiaData); }
void ListTeamController::SelectSuperLig() { TeamButtonList::AddList(*this, superLig); }
void ListTeamController::Selectekstraklasa() { TeamButtonList::AddList(*this, ekstraklasa); }
void ListTeamController::SelectPrimeira() { TeamButtonList::AddList(*this, primeira); }
void ListTeamController::SelectMajor() { TeamButtonList::AddList(*this, major); }
void ListTeamController::SelectEredivisie() { TeamButtonList::AddList(*this, eredivisie); }
void ListTeamController::SelectCampeonata() { TeamButtonList::AddList(*this, campeonata); }
void ListTeamController::SelectKleague() { TeamButtonList::AddList(*this, kleague); }
void ListTeamController::SelectJleague() { TeamButtonList::AddList(*this, jleague); }
void ListTeamController::SelectRussian() { TeamButtonList::AddList(*this, russian); }
void ListTeamController::SelectUkraina() { TeamButtonList::AddList(*this, ukraina); }
void ListTeamController::SelectSeason() { TeamButtonList::AddList(*this, Season); }
void ListTeamController::SelectArgentina() { TeamButtonList::AddList(*this, argentina); }
void ListTeamController::SelectLigaMX() { TeamButtonList::AddList(*this, ligaMX); }

void ListTeamController::ResetRectOfPanelLeft() {
    if (!panelLeft) return;
    Vec3 p = panelLeft->worldPosition();
    panelLeft->setWorldPosition({0, p.y, p.z});
}

void ListTeamController::SearchWithTeamName() { TeamSearch::Run(*this); }

}  // namespace rz
