// The winner's moment, as drawn: when a wheel comes to rest the winning sector is lit (its
// fill moves toward the accent colour and its edge is drawn in it), the winner card shows the
// team's crest and name over the wheel's lower half, and confetti flies; the next spin puts it
// all away at once. Before the first result a hint stands where the result will be. In fight
// mode the card names the team that leaves, and no slice is lit (the wheel is rebuilt without it).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <ostream>
#include <string>

#include "CustomWheelFixture.h"
#include "platform/backend/HeadlessDisplay.h"
#include "platform/backend/Renderer.h"
#include "platform/ui/AnimationFlags.h"
#include "platform/draw/MeshDisplay.h"
#include "platform/ui/ConfettiBurst.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITextLabel.h"
#include "platform/ui/UiStyle.h"
#include "state/GameState.h"
#include "wheel/screen/WinGlow.h"
#include "wheel/screen/WinnerCard.h"

namespace {

int distance(rz::Color a, rz::Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

struct WheelCase {
    const char* name;
    int mode;  // 0 default wheel, 1 custom wheel
    const char* spinButton;
    const char* wheel;
    const char* glow;
    const char* resultName;  // the result label the spin fills
    const char* hint;
};
void PrintTo(const WheelCase& c, std::ostream* os) { *os << c.name; }

class WinMoment : public rztest::CustomWheelTest, public ::testing::WithParamInterface<WheelCase> {
protected:
    void startIn(int mode, bool reducedMotion = false) {
        writeTeams(1, 5, 40);
        rz::EngineOptions o = rztest::testOptions(dir);
        o.ads = "none";
        o.reducedMotion = reducedMotion;
        startDrawn(o);
        if (mode == 0) run("tap DefaultButtonScenes\nframes 2\n");
    }
    rz::WinGlow& glow() { return *find(GetParam().glow)->get<rz::WinGlow>(); }
    rz::WinnerCard& card() { return *find("WinnerCard")->get<rz::WinnerCard>(); }
    // A point of the shown wheel at `r` (fraction of its radius) and `deg` of the wheel's own frame.
    rz::Vec3 onWheel(float r, double deg) {
        rz::SceneObject& w = *find(GetParam().wheel);
        const double a = (deg + w.worldRotationZ()) * std::numbers::pi / 180.0;
        const float radius = glow().radius * state().scaleObject * r;
        const rz::Vec3 c = w.worldPosition();
        return {c.x + radius * static_cast<float>(std::cos(a)), c.y + radius * static_cast<float>(std::sin(a)), 0};
    }
    rz::Vec2 cardPoint(float dx, float dy) {
        const rz::Vec2 c = find("WinnerCard")->get<rz::UIImage>()->screenCenter();
        return {c.x + dx, c.y + dy};
    }
    rz::Color pixelOf(rz::Vec2 p) { return pixel(static_cast<int>(p.x), static_cast<int>(p.y)); }
};

TEST_P(WinMoment, TheWinningSectorIsLitTheCardShowsAndTheNextSpinPutsThemAway) {
    const WheelCase& c = GetParam();
    startIn(c.mode);
    EXPECT_TRUE(shown(c.hint)) << "before the first result, a hint";
    run(std::string("tap ") + c.spinButton + "\nrest " + c.wheel + " 30\n");
    run("frames 2\n");
    EXPECT_TRUE(find("Confetti")->get<rz::ConfettiBurst>()->flying());
    // the celebration is a change: every frame of it is drawn, though the wheel is at rest
    auto& renderer = dynamic_cast<rz::HeadlessDisplay&>(*engine->display()).renderer();
    const std::uint64_t before = renderer.framesDrawn();
    run("frames 10\n");
    EXPECT_EQ(renderer.framesDrawn(), before + 10);
    run("seconds 2\n");  // the card has popped and the light has settled
    EXPECT_FALSE(shown(c.hint));
    ASSERT_TRUE(glow().shown());
    ASSERT_TRUE(card().open());
    EXPECT_EQ(textOf("WinnerName"), textOf(c.resultName)) << "the card names the announced team";
    EXPECT_EQ(textOf("WinnerKicker"), rz::WinnerCard::WinnerText);
    EXPECT_FALSE(find("Confetti")->get<rz::ConfettiBurst>()->flying()) << "a burst of a second or two";

    const double mid = 0.5 * (glow().fromDeg() + glow().toDeg());
    const rz::Vec3 fillAt = onWheel(0.62f, mid);
    // on the sector's first edge, half the edge's width inside
    const rz::Vec3 edgeAt = onWheel(0.62f, glow().fromDeg() + 0.009 / 0.62 * 180.0 / std::numbers::pi);
    const rz::Vec2 panelAt = cardPoint(-88, 0), crestAt = cardPoint(-150, 0);
    const rz::Color litFill = pixelAt(fillAt), litEdge = pixelAt(edgeAt);
    const rz::Color cardPanel = pixelOf(panelAt), cardCrest = pixelOf(crestAt);

    // the same frame without the light and the card
    glow().Hide();
    card().Hide();
    find("WinnerCard")->get<rz::AnimationFlags>()->finish();
    run("frames 1\n");
    const rz::Color plainFill = pixelAt(fillAt), plainEdge = pixelAt(edgeAt), plainPanel = pixelOf(panelAt);
    EXPECT_LT(distance(litFill, rz::UiStyle::Accent) + 60, distance(plainFill, rz::UiStyle::Accent))
        << "the lit sector leans toward the accent colour";
    EXPECT_LT(distance(litEdge, rz::UiStyle::Accent), 24) << "its edge is drawn in it";
    EXPECT_GT(distance(plainEdge, rz::UiStyle::Accent), 24);
    EXPECT_LT(distance(cardPanel, rz::UiStyle::Panel), 6) << "the card's panel";
    EXPECT_GT(distance(plainPanel, rz::UiStyle::Panel), 6) << "the wheel when the card is away";
    EXPECT_GT(distance(cardCrest, rz::UiStyle::Panel), 40) << "a crest on the card";

    // shown again, then the next spin takes both away in its own frame
    glow().Show(glow().fromDeg(), glow().toDeg());
    run(std::string("tap ") + c.spinButton + "\n");
    EXPECT_FALSE(glow().shown());
    EXPECT_FALSE(card().open());
}

// A user who asked for less motion: no confetti, and the light is at its held strength from its
// first frame instead of breathing.
TEST_P(WinMoment, WithLessMotionNoConfettiFliesAndTheLightHoldsStill) {
    const WheelCase& c = GetParam();
    for (bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        startIn(c.mode, reduced);
        run(std::string("tap ") + c.spinButton + "\nrest " + c.wheel + " 30\nframes 2\n");
        ASSERT_TRUE(glow().shown());
        EXPECT_EQ(find("Confetti")->get<rz::ConfettiBurst>()->flying(), !reduced);
        // the light's strength is its fill's opacity
        auto fill = [&] { return static_cast<int>(find(c.glow)->get<rz::MeshDisplay>()->colors().at(0).a); };
        const int first = fill();
        run("frames 20\n");
        const int later = fill();
        run("seconds 2\n");
        const int held = fill();
        if (reduced) {
            EXPECT_EQ(first, held) << "held from the first frame";
            EXPECT_EQ(later, held);
        } else {
            EXPECT_TRUE(first != held || later != held) << "the light breathes first";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothWheels, WinMoment,
    ::testing::Values(WheelCase{"Default", 0, "SpinButtonDefault", "WheelControllerDefault", "WinGlowDefault",
                                "textResult", "ResultHintDefault"},
                      WheelCase{"Custom", 1, "SpinButtonCustom", "WheelControllerCustom", "WinGlowCustom",
                                "textNameClub", "ResultHintCustom"}),
    [](const auto& info) { return std::string(info.param.name); });

class FightModeWin : public rztest::CustomWheelTest {};

TEST_F(FightModeWin, TheCardNamesTheTeamThatLeavesAndNoSliceIsLit) {
    writeTeams(1, 3, 40);
    setPref("FightModeState", 1);
    setPref("SoundState", 1);
    rz::EngineOptions o = rztest::testOptions(dir);
    o.ads = "none";
    startDrawn(o);
    run("tap SpinButtonCustom\nrest WheelControllerCustom 30\nframes 2\n");
    EXPECT_EQ(textOf("WinnerKicker"), rz::WinnerCard::LeavesText);
    EXPECT_EQ(textOf("WinnerName"), textOf("textNameClub"));
    EXPECT_FALSE(find("WinGlowCustom")->get<rz::WinGlow>()->shown()) << "its slice is gone";
    EXPECT_EQ(fileOf(1).size(), 2u);
    run("expect-sound win 1\n");
}

// The fight's last spin: the add-group panel opens, the card gives way to it (it never lies over
// "Play again"), and the team left standing is crowned on the panel.
TEST_F(FightModeWin, TheLastTeamIsCrownedAndTheCardGivesWayToThePanel) {
    writeTeams(1, 1, 40);
    setPref("FightModeState", 1);
    rz::EngineOptions o = rztest::testOptions(dir);
    o.ads = "none";
    startDrawn(o);
    run("tap SpinButtonCustom\nrest WheelControllerCustom 30\n");
    const std::string team = textOf("textNameClub");
    ASSERT_FALSE(team.empty());
    ASSERT_TRUE(shown("panelGroupButton"));
    EXPECT_EQ(textOf("WinnerKicker"), rz::WinnerCard::LastStandingText) << "crowned, not leaving";
    run("frames 1\n");
    EXPECT_FALSE(find("WinnerCard")->get<rz::WinnerCard>()->open()) << "the card goes when the panel opens";
    EXPECT_TRUE(shown("panelGroupButtonWinner"));
    EXPECT_EQ(textOf("panelGroupButtonWinner"), std::string(rz::WinnerCard::LastStandingText) + ": " + team);
}

// Any popup that opens over a shown card puts the card away, and so does another saved wheel
// shown (the winner belongs to the wheel it came from; the card would lie over an empty wheel's
// "Add teams"), which puts the lit sector away too.
struct PopupCase {
    const char* name;  // what is shown then
    const char* opens;
    bool lightGoes = false;
};
class CardGivesWay : public rztest::CustomWheelTest, public ::testing::WithParamInterface<PopupCase> {};
TEST_P(CardGivesWay, ThePopupOpensAndTheCardGoes) {
    writeTeams(1, 5, 40);
    rz::EngineOptions o = rztest::testOptions(dir);
    o.ads = "none";
    startDrawn(o);
    run("tap SpinButtonCustom\nrest WheelControllerCustom 30\nframes 2\n");
    auto& card = *find("WinnerCard")->get<rz::WinnerCard>();
    ASSERT_TRUE(card.open());
    run(std::string(GetParam().opens) + "frames 1\n");
    ASSERT_TRUE(shown(GetParam().name));
    EXPECT_FALSE(card.open());
    if (GetParam().lightGoes) {
        EXPECT_FALSE(find("WinGlowCustom")->get<rz::WinGlow>()->shown());
    }
}
INSTANTIATE_TEST_SUITE_P(Popups, CardGivesWay,
                         ::testing::Values(PopupCase{"settingPopUp", "tap ButtonSetting\n"},
                                           PopupCase{"backgroundSetting", "tap ButtonBackground\n"},
                                           PopupCase{"ShareChooser", "tap ButtonShare\nframes 1\n"},
                                           PopupCase{"EmptyWheelAddTeams", "tap buttonSave2\n", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
