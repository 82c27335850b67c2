// The team catalogue as loaded from its data asset (assets/catalogue): the 22 catalogue
// lists, the league records of the league list, and what each logo is drawn from. Loading
// checks the data against the league table and fails with the file and line of the first
// fault. The scene set-up loads it once per process (standard()), registers the logos in
// each engine's sprite library and hands the lists to ListTeamController.
//
// Files: leagues.jsonl, one league a line in league-list order:
//   {"list": "premierTeamData", "name": "Premier League", "colours": ["#3D195B", "#FFFFFF"]}
// and <list>.jsonl per league, one team a line in listing order:
//   {"number": 1, "name": "Arsenal", "national": false, "colours": ["#EF0107", "#FFFFFF"]}
//   {"number": 99, "name": "Germany", "national": true, "flag": "de"}
// Optional "short": the initials a painted crest or badge shows.
// nicknames.jsonl, the short names people use for a team, one a line, by the team's name:
//   {"nickname": "PSG", "team": "Paris Saint-Germain"}
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/LeagueTable.h"
#include "catalogue/TeamData.h"
#include "catalogue/seasons.h"
#include "platform/core/Color.h"

namespace rz {

class SpriteLibrary;

class Catalogue {
public:
    // How a logo is made: a flag (file of the flag package, or painted when the package
    // lacks it) or a crest from colours and initials.
    struct Logo {
        std::string flag;              // flag code for nations, else empty
        std::string flagFile;          // the flag's PNG, or empty when painted
        bool flagLater = false;        // flagFile is not there yet: it comes after the load
        std::vector<Color> colours;    // crest colours for clubs
        std::string initials;
        std::string name;
    };
    struct League {
        std::string list;              // ListTeamController field name
        seasons season;
        std::vector<Color> colours;
        std::string initials;
    };
    // A short name a search also knows a team by.
    struct Nickname {
        std::string nickname;
        std::int32_t team = 0;  // team number
    };
    struct LoadResult {
        bool ok = false;
        std::shared_ptr<const Catalogue> catalogue;
        std::string error;  // "<file> line <n>: <what>"
    };

    // Lists in league-table row order.
    const TeamData& row(int r) const { return lists_[static_cast<std::size_t>(r)]; }
    const TeamData* byName(const std::string& list) const;
    LeagueTable::ListsByRow listsByRow() const;
    const std::vector<League>& leagues() const { return leagues_; }
    // The league records in league-list order.
    std::vector<seasons> listSeason() const;
    const Logo& logoOf(std::int32_t teamNumber) const { return logos_[static_cast<std::size_t>(teamNumber - 1)]; }
    std::size_t teamCount() const;
    // The nickname table in file order.
    const std::vector<Nickname>& nicknames() const { return nicknames_; }

    // Makes every team logo and league badge known to `sprites` under its sprite key; a key
    // `sprites` already knows is left as it is.
    void registerSprites(SpriteLibrary& sprites) const;

    static std::string teamSpriteKey(std::int32_t teamNumber) { return "team/" + std::to_string(teamNumber); }
    static std::string leagueSpriteKey(const std::string& list) { return "league/" + list; }

    // Whether the flag pictures are all there when the catalogue loads, or some may come
    // later (the browser fetches them after its first frame): a missing one that is not
    // painted by code is then registered to come later, drawn as a stand-in until it does.
    enum class FlagFiles { Present, MayComeLater };
    static LoadResult load(const std::string& directory, const std::string& flagDirectory,
                           FlagFiles flags = FlagFiles::Present);
    // The app's own catalogue (RAZUVAD_ASSET_DIR/catalogue), loaded at the first call; in
    // the browser its flags come later.
    static const LoadResult& standard();
    // Where the build puts the flag package's pictures, made small (tools/build-assets.py).
    static std::string standardFlagDirectory();

private:
    std::array<TeamData, LeagueTable::RowCount> lists_;
    std::vector<League> leagues_;
    std::vector<Logo> logos_;  // by team number - 1
    std::vector<Nickname> nicknames_;
};

}  // namespace rz
