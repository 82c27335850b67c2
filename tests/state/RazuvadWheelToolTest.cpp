// razuvad-wheel, run as users run it: write a wheel, dump it back with team names, and
// fail with a message and a non-zero status on bad numbers and damaged files.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "state/SavedWheel.h"
#include "state/SavedWheelCodec.h"
#include "support/TempDir.h"

namespace {

// The tool is looked up in the directory of the binary that the build passes in as RAZUVAD_BINARY,
// so both must be built into the same place.
std::string toolPath() {
    return (std::filesystem::path(RAZUVAD_BINARY).parent_path() / "razuvad-wheel").string();
}

// `status` stays -1 unless the tool ran and exited by itself, so a tool killed by a signal can't
// match an expected 0, 1 or 2.
struct ToolRun {
    int status = -1;
    std::string out;  // stdout and stderr
};

// `args` reaches the shell unescaped. Callers must put links in single quotes, since a bare #
// would start a shell comment and a ; would end the command.
ToolRun run(const std::string& args) {
    ToolRun r;
    const std::string cmd = toolPath() + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::array<char, 4096> buf;
    while (p && fgets(buf.data(), buf.size(), p)) r.out += buf.data();
    // The loop above reads to the end of the output first, so the tool can't block on a full pipe
    // while pclose waits for it. pclose returns a wait status, which has to be unpacked to get the
    // exit code.
    const int raw = p ? pclose(p) : -1;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

class RazuvadWheelTool : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so a tool that wasn't built gives one
    // clear message instead of a string of shell errors.
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(toolPath())) << toolPath() << " is not built";
    }
    rztest::TempDir dir;
};

TEST_F(RazuvadWheelTool, WriteGivesTheAppsFileAndDumpNamesTheTeams) {
    const ToolRun w = run("write " + dir.file("arr1.bin") + " 12 +40 7");
    ASSERT_EQ(w.status, 0) << w.out;
    std::ifstream in(dir.file("arr1.bin"), std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    const auto d = rz::SavedWheelCodec::decode(bytes);
    ASSERT_TRUE(d.ok) << d.error;
    EXPECT_EQ(d.wheel.items(), (std::vector<std::string>{"12", "40", "7"}));  // "+40" saved as "40"
    // An empty wheel takes 105 bytes. The texts add 8, 8 and 7 bytes and the one free slot adds 1,
    // which makes 129.
    EXPECT_EQ(bytes.size(), 129u);

    const ToolRun dump = run("dump " + dir.file("arr1.bin"));
    ASSERT_EQ(dump.status, 0) << dump.out;
    // With exceptions turned off, bad JSON comes back as a discarded value, so the next check can
    // print what the tool wrote.
    const auto j = nlohmann::json::parse(dump.out, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << dump.out;
    EXPECT_EQ(j["capacity"], 4);
    EXPECT_EQ(j["counter"], 3);
    ASSERT_EQ(j["elements"].size(), 3u);
    EXPECT_EQ(j["elements"][0]["text"], "12");
    EXPECT_EQ(j["elements"][0]["team"], "Liverpool");
    EXPECT_EQ(j["elements"][2]["league"], "Premier League");
}

TEST_F(RazuvadWheelTool, ErrorsAreMessagesWithNonZeroStatus) {
    { std::ofstream(dir.file("arr2.bin"), std::ios::binary) << "damaged"; }
    struct Case { std::string args; int status; const char* message; };
    // The loop runs up to and including MaxEntries, which gives exactly one number too many.
    std::string tooMany = "write " + dir.file("arr3.bin");
    for (std::size_t i = 0; i <= rz::SavedWheel::MaxEntries; ++i) tooMany += " 7";
    // 437 and 0 lie just outside the team numbers 1 to 436. Status 1 means bad data and 2 means a
    // wrong command line. Only arr2.bin exists here; arr4.bin is never created.
    const Case cases[] = {
        {tooMany, 1, "numbers, more than the"},
        {"write " + dir.file("arr3.bin") + " 437", 1, "not a team number"},
        {"write " + dir.file("arr3.bin") + " 0", 1, "not a team number"},
        {"write " + dir.file("arr3.bin") + " 1x", 1, "not a 32-bit decimal integer"},
        {"dump " + dir.file("arr4.bin"), 1, "does not exist"},
        {"dump " + dir.file("arr2.bin"), 1, "malformed"},
        {"dump", 2, "usage"},
        {"frobnicate " + dir.file("arr1.bin"), 2, "usage"},
    };
    for (const Case& c : cases) {
        const ToolRun r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << c.args << "\n" << r.out;
    }
    // The failing writes all name arr3.bin, so this one check covers every one of them.
    EXPECT_FALSE(std::filesystem::exists(dir.file("arr3.bin")));  // nothing written on a bad number
}

// Items of a saved file as the app's decoder reads them; empty when the file is missing.
std::vector<std::string> itemsOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    const auto d = rz::SavedWheelCodec::decode(bytes);
    return d.ok ? d.wheel.items() : std::vector<std::string>{};
}

TEST_F(RazuvadWheelTool, LinkPrintsTheFragmentThatWriteReadsBack) {
    // The repeated 79 and the last team, 436, check that order, duplicates and the upper end
    // survive the round trip.
    ASSERT_EQ(run("write " + dir.file("arr1.bin") + " 79 82 79 436").status, 0);
    const ToolRun l = run("link " + dir.file("arr1.bin"));
    ASSERT_EQ(l.status, 0) << l.out;
    EXPECT_EQ(l.out, "#wheel=79,82,79,436\n");
    // The newline is cut off so that it doesn't become part of the quoted link.
    const std::string fragment = l.out.substr(0, l.out.size() - 1);
    const ToolRun w = run("write " + dir.file("arr2.bin") + " --link '" + fragment + "'");
    ASSERT_EQ(w.status, 0) << w.out;
    // stderr is captured too, so empty output also means that no entry was reported as skipped.
    EXPECT_EQ(w.out, "");
    // Two unreadable files would compare equal here as well; the link comparison below rules that
    // out.
    EXPECT_EQ(itemsOf(dir.file("arr2.bin")), itemsOf(dir.file("arr1.bin")));
    EXPECT_EQ(run("link " + dir.file("arr2.bin")).out, l.out);
    // An empty wheel has an empty link.
    ASSERT_EQ(run("write " + dir.file("arr3.bin")).status, 0);
    EXPECT_EQ(run("link " + dir.file("arr3.bin")).out, "#wheel=\n");
}

TEST_F(RazuvadWheelTool, WriteFromALinkSkipsWhatIsNoTeamAndRefusesAMalformedLink) {
    // One row per link. `told` is a fragment of the output, and an empty one matches anything.
    struct Case {
        std::string link;
        int status;
        std::vector<std::string> written;  // empty with status 1: no file at all
        const char* told;
    };
    // A semicolon doesn't separate entries, so "79;82" is one entry that is no number: it is
    // skipped and an empty wheel is still written with status 0. The last two rows are refused
    // because "wheel=" is misspelled or absent.
    const Case cases[] = {
        {"https://example.org/#wheel=79,437,abc,82", 0, {"79", "82"}, "Skipped: 437 (no such team), abc (not a number)"},
        {"wheel=5", 0, {"5"}, ""},
        {"#wheel=79;82", 0, {}, "79;82 (not a number)"},
        {"#whee1=79", 1, {}, "is not a wheel link"},
        {"79,82", 1, {}, "is not a wheel link"},
    };
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // Each case gets a file name of its own, so the existence check can't see a file from an
        // earlier case.
        const std::string file = dir.file("link" + std::to_string(++k) + ".bin");
        const ToolRun r = run("write " + file + " --link '" + c.link + "'");
        EXPECT_EQ(r.status, c.status) << r.out;
        EXPECT_NE(r.out.find(c.told), std::string::npos) << r.out;
        // itemsOf gives an empty list both for an empty wheel and for no file; this check tells
        // the two apart.
        EXPECT_EQ(std::filesystem::exists(file), c.status == 0);
        EXPECT_EQ(itemsOf(file), c.written);
    }
    const ToolRun damaged = run("link " + dir.file("missing.bin"));
    EXPECT_EQ(damaged.status, 1);
    EXPECT_NE(damaged.out.find("does not exist"), std::string::npos) << damaged.out;
}

}  // namespace
