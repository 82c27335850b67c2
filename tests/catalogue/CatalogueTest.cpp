// The shipped catalogue: 436 teams in the league table's rows, each with a name and a logo
// that the sprite library can make; and the loader's loud failures on damaged data.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "catalogue/Catalogue.h"
#include "catalogue/LeagueTable.h"
#include "platform/draw/SpriteLibrary.h"

namespace {

using rz::Catalogue;
using rz::LeagueTable;

// The shipped files themselves. DamagedCatalogue copies them before changing anything, so a test
// never edits this directory.
const std::string AssetCatalogue = std::string(RAZUVAD_ASSET_DIR) + "/catalogue";

// Width and height from a PNG file's header, or 0 x 0 when it is not a PNG.
std::pair<std::uint32_t, std::uint32_t> pngSize(const std::string& path) {
    // 24 bytes are enough: the 8-byte signature, the first chunk's length and its type "IHDR" at
    // 12, then the width at 16 and the height at 20. A shorter file fails the read and gives 0 x
    // 0.
    std::ifstream in(path, std::ios::binary);
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    if (!in || std::memcmp(h, sig, 8) != 0 || std::memcmp(h + 12, "IHDR", 4) != 0) return {0, 0};
    auto be = [&](int at) {
        // PNG stores numbers with the highest byte first: 0, 0, 1, 64 is 256 + 64 = 320. The bytes
        // are widened to unsigned 32 bits before shifting, since a top byte of 0x80 or more would
        // otherwise be shifted into the sign bit of an int.
        return (std::uint32_t{h[at]} << 24) | (std::uint32_t{h[at + 1]} << 16) | (std::uint32_t{h[at + 2]} << 8) | h[at + 3];
    };
    return {be(16), be(20)};
}

int opaquePixels(const rz::Image& img) {
    int n = 0;
    // Starts at the first pixel's alpha and steps over four bytes a pixel, adding 1 for each alpha
    // of exactly 255; half-transparent edge pixels do not count.
    for (std::size_t i = 3; i < img.rgba.size(); i += 4) n += img.rgba[i] == 255;
    return n;
}

bool validUtf8Name(const std::string& s) {
    // nlohmann would have refused invalid UTF-8 at load; here: not blank, no control bytes.
    if (s.find_first_not_of(' ') == std::string::npos) return false;
    // Read as unsigned char because bytes of accented letters are 0x80 and above; as a signed char
    // they would be negative and pass for control bytes.
    for (unsigned char c : s)
        if (c < 0x20) return false;
    return true;
}

// Walks the league table and the loaded catalogue side by side, so that a team in the wrong row,
// out of order, without a picture or sharing a key with another is reported under its own name.
TEST(Catalogue, Every436RecordHasItsNumberANameAndALogoThatMakesAPicture) {
    const auto& loaded = Catalogue::standard();
    // An assertion, not an expectation: it ends the test here, before the catalogue of a failed
    // load is dereferenced below.
    ASSERT_TRUE(loaded.ok) << loaded.error;
    const Catalogue& cat = *loaded.catalogue;
    EXPECT_EQ(cat.teamCount(), 436u);

    rz::SpriteLibrary sprites;
    cat.registerSprites(sprites);
    std::set<std::string> keys;
    std::set<std::string> crests;  // pixels as bytes (a set of byte vectors trips GCC 12's -Wstringop-overread)
    int clubs = 0;
    for (int r = 0; r < LeagueTable::RowCount; ++r) {
        const auto& row = LeagueTable::rows()[static_cast<std::size_t>(r)];
        const auto& list = cat.row(r).listTeam;
        // The counts must agree before the inner loop, which compares position by position.
        ASSERT_EQ(static_cast<int>(list.size()), row.count) << row.list;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const rz::teams& t = list[i];
            SCOPED_TRACE(t.nameTeam);
            // A team's number follows from its place: the row's base plus the index, so the third
            // team of a row with base 21 has number 23.
            EXPECT_EQ(t.countTeam, row.base + static_cast<std::int32_t>(i));
            EXPECT_TRUE(validUtf8Name(t.nameTeam));
            EXPECT_EQ(t.isNational, row.national);
            ASSERT_TRUE(t.imageTeam.valid());
            // insert reports false in second when the key is already there, which makes the set a
            // check for duplicates across all rows.
            EXPECT_TRUE(keys.insert(t.imageTeam.key).second) << "shared sprite key " << t.imageTeam.key;
            const auto* source = sprites.find(t.imageTeam.key);
            ASSERT_NE(source, nullptr);
            // A logo comes either from a picture file, where a readable PNG header with a size
            // above 0 is enough, or from code, where the picture is painted and its pixels are
            // examined.
            if (!source->file.empty()) {
                const auto [w, h] = pngSize(source->file);
                EXPECT_GT(w, 0u);
                EXPECT_GT(h, 0u);
            } else {
                ASSERT_TRUE(source->painted());
                const rz::Image img = source->picture();
                ASSERT_FALSE(img.empty());
                // More than a third of the picture must be fully opaque: at 128 x 128 that is over
                // 5461 of 16384 pixels, which an almost empty painting would not reach.
                EXPECT_GT(opaquePixels(img), img.width * img.height / 3);
                // National teams painted by code are left out of both the count and the comparison
                // of crests.
                if (!t.isNational) {
                    ++clubs;
                    EXPECT_TRUE(crests.insert(std::string(img.rgba.begin(), img.rgba.end())).second) << "crest identical to another club's";
                }
            }
        }
    }
    // Comes to 336. The count guards the uniqueness check above: clubs that stopped taking the
    // painted branch would otherwise go uncompared without a failure.
    EXPECT_EQ(clubs, 436 - 40 - 18 - 16 - 26);
}

// Checks the leagues as a user tells them apart: by name, by badge picture and by initials, each
// compared over the whole list.
TEST(Catalogue, LeagueRecordsCarryTheTableNamesAndPaintedBadges) {
    const auto& loaded = Catalogue::standard();
    ASSERT_TRUE(loaded.ok) << loaded.error;
    const auto seasons = loaded.catalogue->listSeason();
    ASSERT_EQ(seasons.size(), 22u);
    rz::SpriteLibrary sprites;
    loaded.catalogue->registerSprites(sprites);
    std::set<std::string> names;
    std::vector<rz::Image> badges;
    for (const auto& s : seasons) {
        names.insert(s.nameSeason);
        const auto* src = sprites.find(s.imageSeason.key);
        ASSERT_NE(src, nullptr) << s.nameSeason;
        const rz::Image badge = src->picture();
        EXPECT_GT(opaquePixels(badge), 1000) << s.nameSeason;
        // Each badge is compared with all those before it, so every pair is met once. The message
        // adds 1 to give the league's place counted from 1.
        for (std::size_t other = 0; other < badges.size(); ++other)
            EXPECT_NE(badges[other].rgba, badge.rgba) << s.nameSeason << " looks like league " << other + 1;
        badges.push_back(badge);
    }
    // Told apart by their letters too, not only by colour (both were "PL" once).
    std::set<std::string> letters;
    for (const auto& league : loaded.catalogue->leagues()) letters.insert(league.initials);
    // A set drops repeats, so the sizes are equal only if no two leagues share their initials.
    EXPECT_EQ(letters.size(), seasons.size());
    for (const auto& row : LeagueTable::rows()) EXPECT_TRUE(names.count(row.displayName)) << row.displayName;
    // Precomposed accents, as the league list compares them.
    EXPECT_TRUE(names.count("Campeonato Brasileiro S\xc3\xa9rie A"));
    // C3 B3 is the accented o as one code point; a plain o with a combining accent has other bytes
    // and would not be found. The escape ends before the n, which is no hex digit.
    EXPECT_TRUE(names.count("Argentine Primera Divisi\xc3\xb3n"));
}

// A copy of the shipped catalogue in a temporary directory, with one line changed.
class DamagedCatalogue : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's directory.
        dir = std::filesystem::temp_directory_path() / ("razuvad-catalogue-" + std::to_string(::getpid()) + "-" +
                                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run or an earlier SetUp left behind; copy without options reports
        // an error for a file that already exists.
        std::filesystem::remove_all(dir);
        std::filesystem::copy(AssetCatalogue, dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Replaces line `lineNo` (1-based) of `file`; an empty replacement deletes the line.
    void edit(const std::string& file, int lineNo, const std::string& replacement, bool remove = false) {
        // lineNo must lie between 1 and the number of lines. Deletion hangs on the remove flag
        // alone: an empty replacement without it leaves a blank line in place.
        std::ifstream in(dir / file);
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        // All lines are in memory by now, which matters because opening the same file with trunc
        // empties it.
        in.close();
        if (remove) lines.erase(lines.begin() + (lineNo - 1));
        else lines[static_cast<std::size_t>(lineNo - 1)] = replacement;
        std::ofstream out(dir / file, std::ios::trunc);
        for (const auto& l : lines) out << l << "\n";
    }
    std::string loadError() {
        // The flags are the standard ones, so an error can come only from the edited copy. A load
        // that succeeds is recorded as a failure here, and the caller then searches the error text
        // it returns.
        const auto r = Catalogue::load(dir.string(), Catalogue::standardFlagDirectory());
        EXPECT_FALSE(r.ok);
        return r.error;
    }
    std::filesystem::path dir;
};

// The control for the tests below: an untouched copy loads, so their errors come from the change
// each one makes.
TEST_F(DamagedCatalogue, CopyLoads) {
    const auto r = Catalogue::load(dir.string(), Catalogue::standardFlagDirectory());
    EXPECT_TRUE(r.ok) << r.error;
}

TEST_F(DamagedCatalogue, FaultsNameTheFileAndLine) {
    struct Case {
        const char* file;
        int line;
        const char* replacement;
        bool remove;
        const char* expect[2];
    };
    const Case cases[] = {
        {"premierTeamData.jsonl", 20, "", true, {"premierTeamData.jsonl line 19", "needs 20"}},
        {"ukraina.jsonl", 5, R"({"number": 99, "name": "X", "national": false, "colours": ["#FFFFFF"]})", false,
         {"ukraina.jsonl line 5", "out of its row 362 to 375"}},
        {"ukraina.jsonl", 5, R"({"number": 367, "name": "X", "national": false, "colours": ["#FFFFFF"]})", false,
         {"ukraina.jsonl line 5", "must have 366"}},
        {"bundesData.jsonl", 3, R"({"number": 23, "national": false, "colours": ["#FFFFFF"]})", false,
         {"bundesData.jsonl line 3", "missing name"}},
        {"bundesData.jsonl", 3, R"({"number": 23, "name": "  ", "national": false, "colours": ["#FFFFFF"]})", false,
         {"bundesData.jsonl line 3", "missing name"}},
        {"europeData.jsonl", 2, R"({"number": 100, "name": "France", "national": true, "flag": "xx-none"})", false,
         {"europeData.jsonl line 2", "no flag picture"}},
        {"europeData.jsonl", 2, R"({"number": 100, "name": "France", "national": false, "colours": ["#FFFFFF"]})",
         false, {"europeData.jsonl line 2", "national teams only"}},
        {"ligaMX.jsonl", 1, R"({"number": 419, "name": "A", "national": false, "colours": ["red"]})", false,
         {"ligaMX.jsonl line 1", "#RRGGBB"}},
        {"ligaMX.jsonl", 1, R"({"number": 419, "name": "A", "national": false, "colour": ["#FFFFFF"]})", false,
         {"ligaMX.jsonl line 1", "unknown field \"colour\""}},
        {"ligaMX.jsonl", 2, "{not json", false, {"ligaMX.jsonl line 2", "not a JSON object"}},
        {"leagues.jsonl", 3, R"({"list": "premierTeamData", "name": "Premier league", "colours": ["#FFFFFF"]})",
         false, {"leagues.jsonl line 3", "Premier League"}},
        {"leagues.jsonl", 4, "", true, {"leagues.jsonl", "no line for ligue1Data"}},
        {"nicknames.jsonl", 1, R"({"nickname": "PSG", "team": "Paris St Germain"})", false,
         {"nicknames.jsonl line 1", "\"Paris St Germain\" is no team of the catalogue"}},
        {"nicknames.jsonl", 2, R"({"nickname": " ", "team": "Paris Saint-Germain"})", false,
         {"nicknames.jsonl line 2", "missing nickname"}},
        {"nicknames.jsonl", 2, R"({"nickname": "PSG", "team": "Paris Saint-Germain"})", false,
         {"nicknames.jsonl line 2", "appears twice"}},
        {"nicknames.jsonl", 3, R"({"nickname": "Barça", "club": "FC Barcelona"})", false,
         {"nicknames.jsonl line 3", "unknown field \"club\""}},
    };
    for (const Case& c : cases) {
        // The fixture ran SetUp once for the whole test; running it again gives each case a fresh
        // copy, so that one case's damage does not show up in the next one's error.
        SetUp();
        edit(c.file, c.line, c.replacement, c.remove);
        const std::string error = loadError();
        for (const char* fragment : c.expect) EXPECT_NE(error.find(fragment), std::string::npos) << error;
    }
}

TEST_F(DamagedCatalogue, ExtraTeamIsAnErrorAtItsLine) {
    std::ofstream(dir / "kleague.jsonl", std::ios::app)
        << R"({"number": 328, "name": "Extra", "national": false, "colours": ["#FFFFFF"]})" << "\n";
    const std::string error = loadError();
    EXPECT_NE(error.find("kleague.jsonl line 13"), std::string::npos) << error;
    EXPECT_NE(error.find("more teams"), std::string::npos) << error;
}

// Before its flag package has come (the browser's start) the flag folder is empty: loaded
// with flags that may come later, every national team not painted by code waits for its file
// behind a stand-in in a flag's proportions; loaded expecting them, the first flag is named.
TEST_F(DamagedCatalogue, FlagsThatComeLaterWaitBehindStandIns) {
    // Made inside the copy's directory so that TearDown removes it as well.
    const std::filesystem::path flags = dir / "no-flags-yet";
    std::filesystem::create_directory(flags);
    const auto present = Catalogue::load(dir.string(), flags.string(), Catalogue::FlagFiles::Present);
    EXPECT_FALSE(present.ok);
    EXPECT_NE(present.error.find("no flag picture"), std::string::npos) << present.error;

    const auto later = Catalogue::load(dir.string(), flags.string(), Catalogue::FlagFiles::MayComeLater);
    ASSERT_TRUE(later.ok) << later.error;
    rz::SpriteLibrary sprites;
    later.catalogue->registerSprites(sprites);
    int waiting = 0, painted = 0;
    for (std::int32_t n = 1; n <= LeagueTable::HighestTeam; ++n) {
        const Catalogue::Logo& logo = later.catalogue->logoOf(n);
        // Teams whose logo is not a flag have nothing to wait for.
        if (logo.flag.empty()) continue;
        const rz::SpriteLibrary::Source* src = sprites.find(Catalogue::teamSpriteKey(n));
        ASSERT_NE(src, nullptr) << logo.name;
        if (!logo.flagLater) {
            EXPECT_TRUE(src->painted()) << logo.name;  // England, Northern Ireland
            ++painted;
            continue;
        }
        ++waiting;
        // The source already names the file it waits for, though nothing is there yet.
        EXPECT_EQ(src->file, (flags / (logo.flag + ".png")).string());
        ASSERT_TRUE(src->standIn) << logo.name;
        EXPECT_EQ(src->width * 3, src->height * 4) << logo.name;
        const rz::Image standIn = src->standIn(64, 48);
        EXPECT_EQ(standIn.width, 64);
        EXPECT_GT(opaquePixels(standIn), 64 * 48 / 2) << logo.name;
    }
    EXPECT_EQ(painted, 2);
    // Keeps the loop from passing on too few flags: the checks above run only for teams that reach
    // them.
    EXPECT_GT(waiting, 90);
}

TEST_F(DamagedCatalogue, MissingFileIsNamed) {
    std::filesystem::remove(dir / "jleague.jsonl");
    EXPECT_NE(loadError().find("jleague.jsonl: cannot be read"), std::string::npos);
}

}  // namespace
