// razuvad-wheel: inspect, back up and repair saved-wheel files ("arr1.bin" .. "arr4.bin").
//   razuvad-wheel dump FILE             print the file as JSON: elements, capacity, counter
//                                       and the catalogue's team for each element
//   razuvad-wheel write FILE NUMBER...  write a saved wheel of these team numbers, replacing
//                                       FILE atomically (no number: an empty wheel)
//   razuvad-wheel link FILE             print the link fragment of the wheel ("#wheel=79,82"),
//                                       the part of a shared wheel's address after the page
//   razuvad-wheel write FILE --link FRAGMENT
//                                       write the wheel a link carries ("#wheel=79,82", or a
//                                       whole address); what it skips is told on stderr
// Errors are one line on stderr and a non-zero exit: 1 for a bad file or number, 2 for usage.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "catalogue/Catalogue.h"
#include "catalogue/LeagueTable.h"
#include "catalogue/TeamNumber.h"
#include "state/WheelLink.h"
#include "platform/services/Files.h"
#include "state/SavedWheel.h"
#include "state/SavedWheelFile.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: razuvad-wheel dump FILE\n"
                 "       razuvad-wheel write FILE NUMBER...\n"
                 "       razuvad-wheel link FILE\n"
                 "       razuvad-wheel write FILE --link FRAGMENT\n");
    return 2;
}

// The directory and file name of a path, so the file goes through the data-directory layer.
struct Place {
    rz::Files files;
    std::string name;
};

Place placeOf(const std::string& path) {
    std::filesystem::path p(path);
    const std::filesystem::path dir = p.has_parent_path() ? p.parent_path() : std::filesystem::path(".");
    return {rz::Files(dir.string()), p.filename().string()};
}

const rz::Catalogue* catalogue() {
    const auto& loaded = rz::Catalogue::standard();
    if (!loaded.ok) {
        std::fprintf(stderr, "razuvad-wheel: the team catalogue did not load: %s\n", loaded.error.c_str());
        return nullptr;
    }
    return loaded.catalogue.get();
}

nlohmann::ordered_json describe(const rz::Catalogue& cat, const std::string& text) {
    nlohmann::ordered_json e;
    e["text"] = text;
    const auto n = rz::TeamNumber::parse(text);
    if (!n) {
        e["error"] = rz::TeamNumber::formatError(text);
        return e;
    }
    e["number"] = *n;
    const auto loc = rz::LeagueTable::lookup(*n, cat.listsByRow());
    switch (loc.outcome) {
        case rz::LeagueTable::Outcome::Team:
            e["team"] = loc.team->nameTeam;
            e["league"] = rz::LeagueTable::rows()[static_cast<std::size_t>(loc.row)].displayName;
            break;
        case rz::LeagueTable::Outcome::NoTeam:
            e["team"] = nullptr;
            e["note"] = "no team: above 436";
            break;
        case rz::LeagueTable::Outcome::OutOfRange:
            e["error"] = "team number out of range";
            break;
    }
    return e;
}

int dump(const std::string& path) {
    Place place = placeOf(path);
    const auto r = rz::SavedWheelFile::BinaryDeserialize(place.files, place.name);
    if (!r.ok) {
        std::fprintf(stderr, "razuvad-wheel: %s\n", r.error.c_str());
        return 1;
    }
    const rz::Catalogue* cat = catalogue();
    if (!cat) return 1;
    nlohmann::ordered_json out;
    out["file"] = path;
    out["size"] = r.wheel.size();
    out["capacity"] = r.wheel.capacity();
    out["counter"] = r.wheel.version();
    out["elements"] = nlohmann::ordered_json::array();
    for (const auto& text : r.wheel) out["elements"].push_back(describe(*cat, text));
    std::cout << out.dump(2) << "\n";
    return 0;
}

int save(const std::string& path, const rz::SavedWheel& wheel) {
    Place place = placeOf(path);
    const auto r = rz::SavedWheelFile::BinarySerialize(place.files, wheel, place.name);
    if (!r.ok) {
        std::fprintf(stderr, "razuvad-wheel: %s\n", r.error.c_str());
        return 1;
    }
    return 0;
}

int write(const std::string& path, const std::vector<std::string>& numbers) {
    const rz::Catalogue* cat = catalogue();
    if (!cat) return 1;
    if (numbers.size() > rz::SavedWheel::MaxEntries) {
        std::fprintf(stderr, "razuvad-wheel: %zu numbers, more than the %zu a wheel holds\n", numbers.size(),
                     rz::SavedWheel::MaxEntries);
        return 1;
    }
    rz::SavedWheel wheel;
    for (const auto& arg : numbers) {
        const auto n = rz::TeamNumber::parse(arg);
        if (!n) {
            std::fprintf(stderr, "razuvad-wheel: %s\n", rz::TeamNumber::formatError(arg).c_str());
            return 1;
        }
        const auto loc = rz::LeagueTable::lookup(*n, cat->listsByRow());
        if (loc.outcome != rz::LeagueTable::Outcome::Team) {
            std::fprintf(stderr, "razuvad-wheel: %d is not a team number of the catalogue (1 to 436)\n", *n);
            return 1;
        }
        wheel.Add(rz::TeamNumber::write(*n));  // canonical text: "+7" is saved as "7"
    }
    return save(path, wheel);
}

// A link is someone else's text: its good numbers are written and the rest told, as the app's
// own import does; only a text that is no wheel link at all writes nothing.
int writeLink(const std::string& path, const std::string& fragment) {
    const rz::Catalogue* cat = catalogue();
    if (!cat) return 1;
    const auto lists = cat->listsByRow();
    const rz::WheelLink::Parsed parsed = rz::WheelLink::parse(
        fragment,
        [&lists](std::int32_t n) { return rz::LeagueTable::lookup(n, lists).outcome == rz::LeagueTable::Outcome::Team; },
        rz::SavedWheel::MaxEntries);
    if (!parsed.wellFormed) {
        std::fprintf(stderr, "razuvad-wheel: \"%s\" is not a wheel link (expected #wheel=NUMBER,NUMBER...)\n",
                     fragment.c_str());
        return 1;
    }
    if (parsed.skippedAny())
        std::fprintf(stderr, "razuvad-wheel: %s\n", rz::WheelLink::describeSkipped(parsed).c_str());
    rz::SavedWheel wheel;
    for (std::int32_t n : parsed.numbers) wheel.Add(rz::TeamNumber::write(n));
    return save(path, wheel);
}

int link(const std::string& path) {
    Place place = placeOf(path);
    const auto r = rz::SavedWheelFile::BinaryDeserialize(place.files, place.name);
    if (!r.ok) {
        std::fprintf(stderr, "razuvad-wheel: %s\n", r.error.c_str());
        return 1;
    }
    std::size_t unreadable = 0;
    const std::vector<std::int32_t> numbers = rz::WheelLink::numbersOf(r.wheel, &unreadable);
    if (unreadable)
        std::fprintf(stderr, "razuvad-wheel: left out %zu element(s) that are not team numbers\n", unreadable);
    std::cout << "#" << rz::WheelLink::write(numbers) << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    const std::string command = argv[1];
    const std::string file = argv[2];
    try {
        if (command == "dump" && argc == 3) return dump(file);
        if (command == "link" && argc == 3) return link(file);
        if (command == "write" && argc == 5 && std::string(argv[3]) == "--link") return writeLink(file, argv[4]);
        if (command == "write") return write(file, std::vector<std::string>(argv + 3, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "razuvad-wheel: %s\n", e.what());
        return 1;
    }
    return usage();
}
