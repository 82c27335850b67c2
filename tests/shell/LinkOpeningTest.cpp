// What the app hands to the system's URL handler, from the settings file's links: web
// addresses (http, https) are opened as they stand; anything else (a file, a script, a path,
// a text the opener would take for an option, nothing at all) is refused with a log line
// naming the setting, and nothing is opened.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/services/Services.h"
#include "shell/WheelSceneFixture.h"

namespace {

class LinkOpening : public rztest::WheelSceneTest {
protected:
    void configure(const std::string& key, const std::string& link) {
        nlohmann::json j;
        j[key] = link;
        std::ofstream(dir.file("config.json")) << j.dump();
    }
    const std::vector<std::string>& opened() { return engine->services().openedURLs(); }
};

TEST_F(LinkOpening, OnlyWebAddressesReachTheSystemHandler) {
    struct Case {
        const char* link;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.org/store/apps/details?id=x.y", true},
        {"http://example.org", true},
        {"HTTPS://Example.org/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/etc/shadow", false},
        {"--help", false},
        {"", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"https://example.org --help", false},
        {"https://example.org\n--help", false},
        {"mailto:someone@example.org", false},
        {" https://example.org", false},
    };
    setPref("rated", 1);  // no rating prompt over the button at every sixth start
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        configure("linkStoreThangBan", c.link);
        start();
        run("tap GifButton\n");
        if (c.opens) {
            EXPECT_EQ(opened(), std::vector<std::string>{c.link});
            EXPECT_FALSE(engine->log().contains("not a web address"));
        } else {
            EXPECT_TRUE(opened().empty());
            EXPECT_TRUE(engine->log().contains("not opening linkStoreThangBan: \"" + std::string(c.link) +
                                               "\" is not a web address"));
        }
    }
}

// The rating's store link goes through the same check; the share sheet's mail draft is built
// by the sheet itself and opened, with the link only as encoded text in its body.
TEST_F(LinkOpening, TheRatingLinkIsCheckedAndTheMailDraftStillOpens) {
    configure("linkStore", "file:///etc/passwd");
    setPref("playAppTime", 5);
    start();
    ASSERT_TRUE(shown("ratePopup"));
    run("tap ButtonRate\n");
    EXPECT_TRUE(opened().empty());
    EXPECT_TRUE(engine->log().contains("not opening linkStore: \"file:///etc/passwd\" is not a web address"));
    run("tap ButtonShare\ntap ShareEmail\n");
    EXPECT_EQ(opened(), std::vector<std::string>{"mailto:?subject=Razuvad&body=file%3A%2F%2F%2Fetc%2Fpasswd"});
}

}  // namespace
