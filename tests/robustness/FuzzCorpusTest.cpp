// Replays the fuzz targets' inputs through the same checks in the ordinary test run: the
// seed corpora (all valid files, which the readers must accept) and every input that
// `make fuzz` kept under tests/robustness/corpus/ (which must now pass).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "../../fuzz/ConfigChecks.h"
#include "../../fuzz/PreferencesChecks.h"
#include "../../fuzz/SavedWheelChecks.h"
#include "state/SavedWheelCodec.h"
#include "support/TempDir.h"
#include "support/FileBytes.h"

namespace {

namespace fs = std::filesystem;

// Runs stored inputs, one subdirectory per input format or target, through the check functions
// that the fuzz targets use. Each file is read whole into a string and handed to a check, which
// answers with an empty string for a pass; other text is the failure that the test prints. Seeds
// must also decode without error and be present in a minimum number, while kept inputs need only
// pass the checks and may be absent altogether.
const std::string SeedDir = std::string(RAZUVAD_TEST_DIR) + "/../fuzz/corpus";
const std::string KeptDir = std::string(RAZUVAD_TEST_DIR) + "/robustness/corpus";

using rztest::slurp;

// The files of one corpus directory, sorted; a missing directory has none.
std::vector<fs::path> inputsOf(const std::string& dir) {
    std::vector<fs::path> out;
    // With the error code overload a missing directory yields an end iterator instead of an
    // exception, so the loop runs zero times. The code is not reported, which is why the seed
    // tests check the count themselves.
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().filename() != "README.md") out.push_back(e.path());
    // Directory iteration has no specified order; sorting makes failures appear in the same order
    // on every run.
    std::sort(out.begin(), out.end());
    return out;
}

std::string savedWheelCheck(const std::string& bytes) {
    // The length is passed along with the pointer, so zero bytes inside a file do not cut the
    // input short.
    return rzfuzz::checkSavedWheelBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

TEST(FuzzCorpus, SavedWheelSeedsAreAcceptedAndPassTheChecks) {
    const auto seeds = inputsOf(SeedDir + "/saved_wheel");
    // Without this stop, an empty list would skip the loop and the test would pass having tried
    // nothing.
    ASSERT_GE(seeds.size(), 10u) << "seed corpus not found in " << SeedDir;
    for (const auto& p : seeds) {
        const std::string bytes = slurp(p);
        const auto d = rz::SavedWheelCodec::decode(rz::SavedWheelCodec::Bytes(bytes.begin(), bytes.end()));
        EXPECT_TRUE(d.ok) << p.filename() << ": " << d.error;
        EXPECT_EQ(savedWheelCheck(bytes), "") << p.filename();
    }
}

TEST(FuzzCorpus, SeedsCarryTheRecordKindsTheyAreNamedFor) {
    // The seeds exist to start the fuzzer from every record kind; check a few that the
    // writer never produces itself still read as meant.
    struct Want {
        const char* file;
        std::vector<std::string> items;
        std::int32_t capacity;
    };
    // Capacity is compared apart from the items because unused slots count too: null-run-300 has
    // one item and 300 nulls, so 1 + 300 = 301.
    const std::vector<Want> wants = {
        {"example-129.bin", {"12", "40", "7"}, 4},
        {"empty-never-filled-105.bin", {}, 0},
        {"reference-to-first.bin", {"12", "40", "12"}, 4},
        {"references-mixed.bin", {"5", "5", "6", "6", "5"}, 8},
        {"null-run-300.bin", {"436"}, 301},
        {"size-3-capacity-8.bin", {"20", "21", "22"}, 8},
    };
    for (const auto& w : wants) {
        const std::string bytes = slurp(SeedDir + "/saved_wheel/" + w.file);
        const auto d = rz::SavedWheelCodec::decode(rz::SavedWheelCodec::Bytes(bytes.begin(), bytes.end()));
        // Ends the whole test at the first unreadable seed, as comparing the wheel of a failed
        // decode would only add noise.
        ASSERT_TRUE(d.ok) << w.file << ": " << d.error;
        EXPECT_EQ(d.wheel.items(), w.items) << w.file;
        EXPECT_EQ(d.wheel.capacity(), w.capacity) << w.file;
    }
    EXPECT_EQ(slurp(SeedDir + "/saved_wheel/example-129.bin").size(), 129u);
    EXPECT_EQ(slurp(SeedDir + "/saved_wheel/empty-never-filled-105.bin").size(), 105u);
}

TEST(FuzzCorpus, PreferenceSeedsAreAcceptedAndLoad) {
    const auto seeds = inputsOf(SeedDir + "/preferences");
    ASSERT_GE(seeds.size(), 3u) << "seed corpus not found in " << SeedDir;
    // All seeds share this one directory, so a load check must not depend on finding it empty.
    rztest::TempDir dir;
    for (const auto& p : seeds) {
        const std::string text = slurp(p);
        std::map<std::string, int> values;
        std::string error;
        EXPECT_TRUE(rz::PreferencesStore::decode(text, values, error)) << p.filename() << ": " << error;
        EXPECT_EQ(rzfuzz::checkPreferencesDecode(text), "") << p.filename();
        EXPECT_EQ(rzfuzz::checkPreferencesLoad(dir.path(), text), "") << p.filename();
    }
}

TEST(FuzzCorpus, KeptSavedWheelInputsPassTheChecks) {
    // No minimum count here: an empty or missing directory passes.
    for (const auto& p : inputsOf(KeptDir + "/saved_wheel")) EXPECT_EQ(savedWheelCheck(slurp(p)), "") << p;
}

TEST(FuzzCorpus, KeptPreferencesInputsPassTheChecks) {
    rztest::TempDir dir;
    // Inputs from either directory go through both checks, so a file kept for one target also
    // exercises the other.
    for (const char* target : {"/preferences", "/preferences_file"}) {
        for (const auto& p : inputsOf(KeptDir + target)) {
            const std::string text = slurp(p);
            EXPECT_EQ(rzfuzz::checkPreferencesDecode(text), "") << p;
            EXPECT_EQ(rzfuzz::checkPreferencesLoad(dir.path(), text), "") << p;
        }
    }
}

TEST(FuzzCorpus, SettingsFileSeedsAndKeptInputsPassTheChecks) {
    const auto seeds = inputsOf(SeedDir + "/config");
    ASSERT_GE(seeds.size(), 3u) << "seed corpus not found in " << SeedDir;
    rztest::TempDir dir;
    for (const auto& p : seeds) {
        const std::string text = slurp(p);
        // Only receives the decoded settings; the test looks at the result and the error, not at
        // the values.
        rz::AppConfig read;
        std::string error;
        EXPECT_TRUE(rz::AppConfig::decode(text, read, error)) << p.filename() << ": " << error;
        EXPECT_EQ(rzfuzz::checkConfigDecode(text), "") << p.filename();
        EXPECT_EQ(rzfuzz::checkConfigLoad(dir.path(), text), "") << p.filename();
    }
    for (const auto& p : inputsOf(KeptDir + "/config")) {
        const std::string text = slurp(p);
        EXPECT_EQ(rzfuzz::checkConfigDecode(text), "") << p;
        EXPECT_EQ(rzfuzz::checkConfigLoad(dir.path(), text), "") << p;
    }
}

}  // namespace
