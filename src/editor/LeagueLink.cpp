/*
 * Maps a league button's label to a member function of EditorListTeamController through a fixed
 * table. The caller gets an index from RowOf, must rule out -1, and then uses it on Rows.
 */
#include "editor/LeagueLink.h"

#include "editor/EditorListTeamController.h"

namespace rz {

const std::array<LeagueLink::Row, LeagueTable::RowCount>& LeagueLink::Rows() {
    using C = EditorListTeamController;
    // Built on the first call and shared afterwards. The number of rows must match RowCount: too
    // many do not compile, while too few leave null texts at the end, which RowOf must not
    // compare.
    static const std::array<Row, LeagueTable::RowCount> rows{{
        {"Serie A", &C::SelectSerieA},
        {"La Liga", &C::SelectLaLiga},
        {"Premier League", &C::SelectPremier},
        {"Ligue 1", &C::SelectLigue},
        {"Bundesliga", &C::SelectBundes},
        {"Europe", &C::SelectEurope},
        {"Africa", &C::SelectAfrica},
        {"The Americas", &C::SelectTheAmericas},
        {"Asia Oceania", &C::SelectAsia},
        {"Super Lig", &C::SelectSuperLig},
        {"Ekstraklasa", &C::Selectekstraklasa},
        {"Primeira Liga", &C::SelectPrimeira},
        {"Major League Soccer", &C::SelectMajor},
        {"Eredivisie", &C::SelectEredivisie},
        {"Campeonato Brasileiro S\u00e9rie A", &C::SelectCampeonata},
        {"K league Classic", &C::SelectKleague},
        {"J1 League", &C::SelectJleague},
        {"Russian Premier League", &C::SelectRussian},
        {"Ukraine Premier League", &C::SelectUkraina},
        {"Lucky Teams", &C::SelectSeason},
        {"Argentine Primera Divisi\u00f3n", &C::SelectArgentina},
        {"Liga MX", &C::SelectLigaMX},
    }};
    return rows;
}

// "La Liga" gives 1, while "la liga" or an empty text gives -1.
int LeagueLink::RowOf(std::string_view buttonText) {
    const auto& rows = Rows();
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (buttonText == rows[r].text) return static_cast<int>(r);
    return -1;
}

}  // namespace rz
