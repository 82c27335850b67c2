/*
 * Builds the team catalogue from JSON-lines files and hands its logos to the sprite library.
 * Loading goes in a fixed order: league records, then one team file per row of the league table,
 * then nicknames, which look up team names read just before. Each line is checked against the
 * league table, and the first mismatch ends the load with a message naming file and line. For each
 * team the load also settles where its logo comes from, and registerSprites later turns that
 * choice into a file, a late file or a painter. Both sides meet through the sprite keys set during
 * the load.
 */
#include "catalogue/Catalogue.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string_view>
#include <nlohmann/json.hpp>

#include "catalogue/CrestPainter.h"
#include "catalogue/FlagPainter.h"
#include "platform/draw/SpriteLibrary.h"

// The pictures of Debian's iso-flags-png-320x240 at the size the app draws them, made by the
// build (tools/build-assets.py).
#define RAZUVAD_FLAG_DIR RAZUVAD_BUILT_ASSET_DIR "/flags"

namespace rz {

namespace {

using json = nlohmann::json;

// The outcome of readLines. Blank lines stay in the list, so an index always converts to the line
// number shown in an error message.
struct LineFile {
    bool ok = false;
    std::vector<std::string> lines;  // line i is line number i + 1
};

// The file is read in one go and then split: the browser's file system answers each read
// through JavaScript, and reading line by line cost more than parsing the lines.
LineFile readLines(const std::string& path) {
    LineFile f;
    // Opened at the end so that tellg gives the size at once; binary mode keeps that size equal to
    // the number of bytes read.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return f;
    const std::streamoff size = in.tellg();
    if (size < 0) return f;
    std::string text(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    // A short read leaves ok false, so a partly read file is never parsed. An empty file asks for
    // zero bytes and comes back ok with no lines.
    if (!in.read(text.data(), size)) return f;
    std::size_t from = 0;
    // A final newline adds no empty line: for "a\nb\n" the last step sets from to 4, the size of
    // the text, and the loop ends with two lines. A last line without a newline is still taken.
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string::npos) end = text.size();
        std::size_t len = end - from;
        // Drops the carriage return of a CRLF line end, which blank() does not count as white
        // space.
        if (len > 0 && text[from + len - 1] == '\r') --len;
        f.lines.emplace_back(text, from, len);
        from = end + 1;
    }
    f.ok = true;
    return f;
}

// The regular files of a folder (none when it is missing), listed once instead of asking for
// each file on its own.
std::set<std::string> regularFilesIn(const std::string& directory) {
    std::set<std::string> out;
    std::error_code ec;
    // The error-code forms keep a missing or unreadable folder from throwing. A missing one ends
    // the loop before its first step, and a failed increment stops it with the names found so far.
    for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) out.insert(it->path().filename().string());
    return out;
}

// True for an empty text too, since find_first_not_of then finds nothing.
bool blank(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

// The value 0 to 15 of a hex digit in either case, or -1, which parseColour takes as a bad colour.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads "#RRGGBB" by joining digit pairs: "#1A2B3C" gives the digits 1, 10, 2, 11, 3, 12 and so
// the parts 26, 43 and 60. On failure out is left as it was.
bool parseColour(const json& v, Color& out) {
    if (!v.is_string()) return false;
    const std::string& s = v.get_ref<const std::string&>();
    if (s.size() != 7 || s[0] != '#') return false;
    int d[6];
    for (int i = 0; i < 6; ++i)
        if ((d[i] = hexDigit(s[static_cast<std::size_t>(i) + 1])) < 0) return false;
    out = Color{static_cast<std::uint8_t>(d[0] * 16 + d[1]), static_cast<std::uint8_t>(d[2] * 16 + d[3]),
                static_cast<std::uint8_t>(d[4] * 16 + d[5])};
    return true;
}

// "colours": one to three "#RRGGBB" texts.
std::string parseColours(const json& obj, std::vector<Color>& out) {
    if (!obj.contains("colours")) return "missing \"colours\"";
    const json& c = obj["colours"];
    // The empty and size tests run only once the value is known to be a list. As in the other
    // parse helpers, an empty return text means success.
    if (!c.is_array() || c.empty() || c.size() > 3) return "\"colours\" must be a list of one to three colours";
    for (const auto& v : c) {
        Color col;
        if (!parseColour(v, col)) return "colour " + v.dump() + " is not \"#RRGGBB\"";
        // Colours are appended as they are read, so an error at the second one leaves the first in
        // out. That does no harm in load, which gives up the whole catalogue on an error.
        out.push_back(col);
    }
    return {};
}

// Turns down any field not listed. Without this a misspelt optional field such as "shrt" would be
// ignored and the initials quietly derived from the name.
std::string checkKeys(const json& obj, std::initializer_list<std::string_view> allowed) {
    for (auto it = obj.begin(); it != obj.end(); ++it)
        if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end())
            return "unknown field \"" + it.key() + "\"";
    return {};
}

// An optional "short": one to three capital letters or digits the pixel font can show.
std::string parseShort(const json& obj, std::string& out) {
    // A missing field is no error: out stays empty, and load then derives the initials from the
    // name.
    if (!obj.contains("short")) return {};
    const json& v = obj["short"];
    if (!v.is_string()) return "\"short\" must be a text";
    const std::string& s = v.get_ref<const std::string&>();
    // The size counts bytes, not letters. An accented capital of two UTF-8 bytes passes here and
    // is turned down by the character test below.
    if (s.empty() || s.size() > 3) return "\"short\" must have one to three characters";
    for (char c : s)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return "\"short\" may hold only A-Z and 0-9";
    out = s;
    return {};
}

}  // namespace

// Finds a list through its row in the league table; null when the table has no such list. The
// pointer leads into this catalogue and must not outlive it.
const TeamData* Catalogue::byName(const std::string& list) const {
    const int r = LeagueTable::rowOfList(list.c_str());
    return r < 0 ? nullptr : &lists_[static_cast<std::size_t>(r)];
}

// Entry r points at the list of league table row r, because load fills lists_ by the same index.
// The pointers are valid only as long as this catalogue.
LeagueTable::ListsByRow Catalogue::listsByRow() const {
    LeagueTable::ListsByRow out{};
    for (std::size_t r = 0; r < out.size(); ++r) out[r] = &lists_[r];
    return out;
}

// The seasons come in the order of the lines in leagues.jsonl, which need not be the row order
// used by listsByRow. Do not pair the two by index.
std::vector<seasons> Catalogue::listSeason() const {
    std::vector<seasons> out;
    for (const auto& l : leagues_) out.push_back(l.season);
    return out;
}

std::size_t Catalogue::teamCount() const {
    std::size_t n = 0;
    for (const auto& l : lists_) n += l.listTeam.size();
    return n;
}

void Catalogue::registerSprites(SpriteLibrary& sprites) const {
    // Every scene that shows logos registers them as it is built; keys already known keep their
    // source, so going back and forth between scenes does not build some 460 painters again.
    for (const auto& list : lists_) {
        for (const auto& team : list.listTeam) {
            if (sprites.has(team.imageTeam.key)) continue;
            const Logo& logo = logoOf(team.countTeam);
            if (logo.flagLater) {
                sprites.addLateFile(team.imageTeam.key, logo.flagFile, FlagPainter::Width, FlagPainter::Height,
                                    [](int w, int h) { return FlagPainter::paintStandIn(w, h); });
            } else if (!logo.flagFile.empty()) {
                sprites.addFile(team.imageTeam.key, logo.flagFile);
            } else if (!logo.flag.empty()) {
                // Reached when no picture file was found but the code can be painted. The painters
                // capture copies of what they need, so they hold no reference into this catalogue.
                sprites.addScalable(team.imageTeam.key, FlagPainter::Width, FlagPainter::Height,
                                    [code = logo.flag](int w, int h) { return FlagPainter::paint(code, w, h); });
            } else {
                // Painted at the size it is shown (a wheel of 436 shows it about 12 pixels wide).
                sprites.addScalable(team.imageTeam.key, CrestPainter::DefaultSize, CrestPainter::DefaultSize,
                                    [colours = logo.colours, initials = logo.initials, name = logo.name](int w, int) {
                                        // Only the width is passed on, as the crest is registered
                                        // with equal width and height.
                                        return CrestPainter::paintCrest(colours, initials, name, w);
                                    });
            }
        }
    }
    // Badges have no picture files, so each league gets a painter made from its colours and
    // initials.
    for (const auto& league : leagues_) {
        if (sprites.has(league.season.imageSeason.key)) continue;
        sprites.addScalable(league.season.imageSeason.key, CrestPainter::DefaultSize, CrestPainter::DefaultSize,
                            [colours = league.colours, initials = league.initials](int w, int) {
                                return CrestPainter::paintLeagueBadge(colours, initials, w);
                            });
    }
}

std::string Catalogue::standardFlagDirectory() { return RAZUVAD_FLAG_DIR; }

// Loads on the first call and keeps the result for the rest of the run. A failure is kept as well,
// so later calls return the same error and do not try again.
const Catalogue::LoadResult& Catalogue::standard() {
#ifdef __EMSCRIPTEN__
    // The page fetches the flag pictures in a package of their own after the first frame.
    constexpr FlagFiles flags = FlagFiles::MayComeLater;
#else
    // Here nothing arrives afterwards, so a flag with neither a picture nor a painter fails the
    // load.
    constexpr FlagFiles flags = FlagFiles::Present;
#endif
    static const LoadResult result = load(std::string(RAZUVAD_ASSET_DIR) + "/catalogue", standardFlagDirectory(), flags);
    return result;
}

// Fills a private catalogue and puts it into the result only at the very end, so a caller never
// gets a half-filled one. Messages carry the directory, the file and, where known, the line.
Catalogue::LoadResult Catalogue::load(const std::string& directory, const std::string& flagDirectory, FlagFiles flags) {
    LoadResult result;
    auto cat = std::make_shared<Catalogue>();
    // Sized once for the highest team number. A team's logo sits at its number minus one, so team
    // 1 uses index 0.
    cat->logos_.resize(static_cast<std::size_t>(LeagueTable::HighestTeam));
    const auto& table = LeagueTable::rows();

    auto fail = [&](const std::string& file, std::size_t line, const std::string& what) {
        result.ok = false;
        result.error = directory + "/" + file + (line ? " line " + std::to_string(line) : std::string()) + ": " + what;
        return result;
    };

    try {
        // The league records.
        const std::string leaguesFile = "leagues.jsonl";
        LineFile lf = readLines(directory + "/" + leaguesFile);
        if (!lf.ok) return fail(leaguesFile, 0, "cannot be read");
        // Marks the rows that have had their line. It catches a list given twice while reading,
        // and a list left out once the file ends.
        std::array<bool, LeagueTable::RowCount> seen{};
        for (std::size_t i = 0; i < lf.lines.size(); ++i) {
            const std::size_t lineNo = i + 1;
            if (blank(lf.lines[i])) continue;
            // With exceptions switched off, bad JSON comes back as a discarded value, so it can be
            // reported with its line number instead of landing in the catch below.
            json obj = json::parse(lf.lines[i], nullptr, false);
            if (obj.is_discarded() || !obj.is_object()) return fail(leaguesFile, lineNo, "not a JSON object");
            if (auto e = checkKeys(obj, {"list", "name", "colours", "short"}); !e.empty())
                return fail(leaguesFile, lineNo, e);
            if (!obj.contains("list") || !obj["list"].is_string()) return fail(leaguesFile, lineNo, "missing \"list\"");
            const std::string list = obj["list"].get<std::string>();
            const int r = LeagueTable::rowOfList(list.c_str());
            if (r < 0) return fail(leaguesFile, lineNo, "\"" + list + "\" is not a catalogue list");
            if (seen[static_cast<std::size_t>(r)]) return fail(leaguesFile, lineNo, "\"" + list + "\" appears twice");
            seen[static_cast<std::size_t>(r)] = true;
            const auto& row = table[static_cast<std::size_t>(r)];
            if (!obj.contains("name") || !obj["name"].is_string() || obj["name"].get<std::string>().empty())
                return fail(leaguesFile, lineNo, "missing name");
            const std::string name = obj["name"].get<std::string>();
            // The name stands both here and in the league table; demanding equality keeps the two
            // from drifting apart.
            if (name != row.displayName)
                return fail(leaguesFile, lineNo, "name \"" + name + "\" is not the league table's \"" +
                                                     row.displayName + "\" for " + list);
            League league;
            league.list = list;
            league.season.nameSeason = name;
            league.season.imageSeason = Sprite(leagueSpriteKey(list));
            if (auto e = parseColours(obj, league.colours); !e.empty()) return fail(leaguesFile, lineNo, e);
            if (auto e = parseShort(obj, league.initials); !e.empty()) return fail(leaguesFile, lineNo, e);
            if (league.initials.empty()) league.initials = CrestPainter::initialsOf(name);
            cat->leagues_.push_back(std::move(league));
        }
        for (int r = 0; r < LeagueTable::RowCount; ++r)
            if (!seen[static_cast<std::size_t>(r)])
                return fail(leaguesFile, 0, std::string("no line for ") + table[static_cast<std::size_t>(r)].list);

        // The teams, one file per list.
        const std::set<std::string> flagFiles = regularFilesIn(flagDirectory);
        for (int r = 0; r < LeagueTable::RowCount; ++r) {
            const auto& row = table[static_cast<std::size_t>(r)];
            const std::string file = std::string(row.list) + ".jsonl";
            LineFile tf = readLines(directory + "/" + file);
            if (!tf.ok) return fail(file, 0, "cannot be read");
            TeamData& data = cat->lists_[static_cast<std::size_t>(r)];
            // The last line that is not blank, used when the file turns out too short. It stays 0
            // for a file without entries, and the message then names no line.
            std::size_t lastLine = 0;
            for (std::size_t i = 0; i < tf.lines.size(); ++i) {
                const std::size_t lineNo = i + 1;
                if (blank(tf.lines[i])) continue;
                lastLine = lineNo;
                json obj = json::parse(tf.lines[i], nullptr, false);
                if (obj.is_discarded() || !obj.is_object()) return fail(file, lineNo, "not a JSON object");
                if (auto e = checkKeys(obj, {"number", "name", "national", "colours", "flag", "short"}); !e.empty())
                    return fail(file, lineNo, e);
                // The position among the teams read so far. Blank lines do not count, so they
                // change no team's number.
                const auto entry = static_cast<std::int32_t>(data.listTeam.size());
                if (entry >= row.count)
                    return fail(file, lineNo, "more teams than the league table's " + std::to_string(row.count) +
                                                  " for " + row.list);
                if (!obj.contains("number") || !obj["number"].is_number_integer())
                    return fail(file, lineNo, "missing number");
                // Read as 64 bits, so that a number too large for 32 bits is reported instead of
                // being cut down to one that might fit.
                const auto number = obj["number"].get<std::int64_t>();
                const std::int32_t expected = row.base + entry;
                // A number outside the row gets its own message, as it hints at a line in the
                // wrong file; the next test catches a wrong order or a gap. With a base of 21, the
                // third team has entry 2 and must carry 23.
                if (number < row.base || number > row.upper)
                    return fail(file, lineNo, "number " + std::to_string(number) + " is out of its row " +
                                                  std::to_string(row.base) + " to " + std::to_string(row.upper) +
                                                  " (" + row.list + ")");
                if (number != expected)
                    return fail(file, lineNo, "number " + std::to_string(number) + " where entry " +
                                                  std::to_string(entry) + " must have " + std::to_string(expected));
                if (!obj.contains("name") || !obj["name"].is_string() || blank(obj["name"].get<std::string>()))
                    return fail(file, lineNo, "missing name");
                if (!obj.contains("national") || !obj["national"].is_boolean())
                    return fail(file, lineNo, "missing \"national\" (true or false)");
                const bool national = obj["national"].get<bool>();
                if (national != row.national)
                    return fail(file, lineNo, std::string(row.list) + " holds " +
                                                  (row.national ? "national teams" : "clubs") + " only");
                teams t;
                t.nameTeam = obj["name"].get<std::string>();
                t.countTeam = expected;
                t.isNational = national;
                t.imageTeam = Sprite(teamSpriteKey(expected));
                // Refers straight into the catalogue, so what is set below needs no copying back.
                // The index is in range only while no row of the table goes past HighestTeam.
                Logo& logo = cat->logos_[static_cast<std::size_t>(expected - 1)];
                logo.name = t.nameTeam;
                if (national) {
                    if (!obj.contains("flag") || !obj["flag"].is_string() || obj["flag"].get<std::string>().empty())
                        return fail(file, lineNo, "missing \"flag\" for a national team");
                    if (obj.contains("colours")) return fail(file, lineNo, "a national team shows its flag, not colours");
                    logo.flag = obj["flag"].get<std::string>();
                    // The code becomes part of a file name, so it may not contain anything that
                    // would lead out of the flag folder.
                    if (logo.flag.find('/') != std::string::npos || logo.flag.find("..") != std::string::npos)
                        return fail(file, lineNo, "flag code \"" + logo.flag + "\" is not a code");
                    const std::string png = flagDirectory + "/" + logo.flag + ".png";
                    // A picture that exists wins over painting. If it is missing, a code that can
                    // be painted leaves flagFile empty, and registerSprites then paints it. Only a
                    // code that cannot be painted either waits for a late file, or fails the load
                    // where none may come.
                    if (flagFiles.count(logo.flag + ".png")) {
                        logo.flagFile = png;
                    } else if (flags == FlagFiles::MayComeLater && !FlagPainter::canPaint(logo.flag)) {
                        logo.flagFile = png;
                        logo.flagLater = true;
                    } else if (!FlagPainter::canPaint(logo.flag)) {
                        return fail(file, lineNo, "no flag picture for \"" + logo.flag + "\" (" + png +
                                                      " is missing and it is not painted by code)");
                    }
                } else {
                    if (obj.contains("flag")) return fail(file, lineNo, "a club shows a crest, not a flag");
                    if (auto e = parseColours(obj, logo.colours); !e.empty()) return fail(file, lineNo, e);
                }
                // Read for national teams as well as clubs, though a flag does not show the
                // initials.
                if (auto e = parseShort(obj, logo.initials); !e.empty()) return fail(file, lineNo, e);
                if (logo.initials.empty()) logo.initials = CrestPainter::initialsOf(t.nameTeam);
                data.listTeam.push_back(std::move(t));
            }
            // Only too few teams can get here, since one too many was already stopped at its own
            // line.
            if (static_cast<std::int32_t>(data.listTeam.size()) != row.count)
                return fail(file, lastLine, "holds " + std::to_string(data.listTeam.size()) +
                                                " teams; the league table's row " + row.list + " needs " +
                                                std::to_string(row.count));
        }

        // The nicknames, each naming a team of the lists above by its exact name.
        std::map<std::string, std::int32_t> numberOfName;
        // emplace keeps the first entry, so if two lists held the same team name, a nickname would
        // go to the team of the earlier row.
        for (const TeamData& list : cat->lists_)
            for (const teams& t : list.listTeam) numberOfName.emplace(t.nameTeam, t.countTeam);
        const std::string nicknamesFile = "nicknames.jsonl";
        LineFile nf = readLines(directory + "/" + nicknamesFile);
        if (!nf.ok) return fail(nicknamesFile, 0, "cannot be read");
        // Keyed by nickname and team together: one nickname may stand for several teams, and one
        // team may have several, but the same pair may not appear twice.
        std::set<std::pair<std::string, std::int32_t>> seenNicknames;
        for (std::size_t i = 0; i < nf.lines.size(); ++i) {
            const std::size_t lineNo = i + 1;
            if (blank(nf.lines[i])) continue;
            json obj = json::parse(nf.lines[i], nullptr, false);
            if (obj.is_discarded() || !obj.is_object()) return fail(nicknamesFile, lineNo, "not a JSON object");
            if (auto e = checkKeys(obj, {"nickname", "team"}); !e.empty()) return fail(nicknamesFile, lineNo, e);
            if (!obj.contains("nickname") || !obj["nickname"].is_string() || blank(obj["nickname"].get<std::string>()))
                return fail(nicknamesFile, lineNo, "missing nickname");
            if (!obj.contains("team") || !obj["team"].is_string()) return fail(nicknamesFile, lineNo, "missing team");
            const std::string team = obj["team"].get<std::string>();
            const auto found = numberOfName.find(team);
            if (found == numberOfName.end())
                return fail(nicknamesFile, lineNo, "\"" + team + "\" is no team of the catalogue");
            Nickname nickname{obj["nickname"].get<std::string>(), found->second};
            if (!seenNicknames.emplace(nickname.nickname, nickname.team).second)
                return fail(nicknamesFile, lineNo, "\"" + nickname.nickname + "\" for " + team + " appears twice");
            cat->nicknames_.push_back(std::move(nickname));
        }
    } catch (const std::exception& e) {
        // Turns anything thrown on the way, such as a failed allocation, into an ordinary failed
        // result, so callers only have to look at ok.
        return fail("", 0, std::string("unexpected error while loading: ") + e.what());
    }
    result.ok = true;
    result.catalogue = std::move(cat);
    return result;
}

}  // namespace rz
