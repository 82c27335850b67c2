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

std::string toolPath() {
    return (std::filesystem::path(RAZUVAD_BINARY).parent_path() / "razuvad-wheel").string();
}

struct ToolRun {
    int status = -1;
    std::string out;  // stdout and stderr
};

ToolRun run(const std::string& args) {
    ToolRun r;
    const std::string cmd = toolPath() + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::array<char, 4096> buf;
    while (p && fgets(buf.data(), buf.size(), p)) r.out += buf.data();
    const int raw = p ? pclose(p) : -1;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

class RazuvadWheelTool : public ::testing::Test {
protected:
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
    EXPECT_EQ(bytes.size(), 129u);

    const ToolRun dump = run("dump " + dir.file("arr1.bin"));
    ASSERT_EQ(dump.status, 0) << dump.out;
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
    std::string tooMany = "write " + dir.file("arr3.bin");
    for (std::size_t i = 0; i <= rz::SavedWheel::MaxEntries; ++i) tooMany += " 7";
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
    EXPECT_FALSE(std::filesystem::exists(dir.file("arr3.bin")));  // nothing written on a bad number
}

}  // namespace
