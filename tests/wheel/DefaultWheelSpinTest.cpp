#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/audio/SoundManager.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/ui/UIImage.h"
#include "shell/WheelSceneFixture.h"
#include "platform/draw/TextMesh.h"
#include "platform/text/TextMetrics.h"
#include "state/GameState.h"
#include "wheel/default/DefaultWheelPicture.h"
#include "wheel/default/ChangeLogo.h"
#include "wheel/default/Controller.h"
#include "wheel/default/DefaultWheelTable.h"
#include "wheel/default/SpawnPlayer.h"
#include "wheel/screen/WheelSounds.h"

namespace {

class DefaultWheelSpin : public rztest::WheelSceneTest {
protected:
    rz::RigidBody2D& body() { return *find("WheelControllerDefault")->get<rz::RigidBody2D>(); }
    float rotation() {
        float x = std::fmod(find("WheelControllerDefault")->worldRotationZ(), 360.0f);
        return x < 0 ? x + 360.0f : x;
    }
    // The name and logo that the table gives for the wheel's rest angle.
    void expectShownForRest(bool club) {
        int row = rz::DefaultWheelTable::rowAt(rotation());
        ASSERT_GE(row, 0);
        const auto& r = rz::DefaultWheelTable::rows()[static_cast<std::size_t>(row)];
        EXPECT_EQ(textOf("textResult"), r.name(club)) << "rest at " << rotation();
        auto* logos = find("imageResultDefaut")->get<rz::ChangeLogo>();
        auto* image = find("imageResultDefaut")->get<rz::UIImage>();
        ASSERT_TRUE(logos && image);
        EXPECT_EQ(image->sprite(), logos->sprite[static_cast<std::size_t>(r.logo(club))]);
    }
};

TEST_F(DefaultWheelSpin, ASpinComesToRestAndShowsTheTeamUnderThePointer) {
    setPref("SoundState", 1);
    start();
    EXPECT_EQ(textOf("ClubText"), "Spin to pick a random");
    EXPECT_EQ(textOf("SpinningTex"), "Spin");
    run("tap SpinButtonDefault\n");
    EXPECT_GT(body().angularVelocity(), 0);
    EXPECT_EQ(textOf("SpinningTex"), "Spinning");
    run("seconds 0.3\n");
    EXPECT_EQ(textOf("SpinningTex"), "Spinning");
    EXPECT_EQ(textOf("textResult"), "");
    run("rest WheelControllerDefault 40\nframes 1\n");
    expectShownForRest(true);
    EXPECT_EQ(textOf("SpinningTex"), "Spin");
    EXPECT_EQ(engine->sound().count(rz::WheelSounds::WinName), 1u);
    // the loop ticks at the tap, then the pegs passing the pointer
    EXPECT_GT(engine->sound().count(rz::WheelSounds::TickName), 5u);
    run("frames 30\n");
    EXPECT_EQ(engine->sound().count(rz::WheelSounds::WinName), 1u) << "one result per spin";
}

// What a browser test does: read the button's box from `dump` and touch the screen there. A
// press and release at a pixel inside the box spins; one just outside the box does not.
TEST_F(DefaultWheelSpin, ATapAtTheDumpedScreenRectSpinsAndOneBesideItDoesNot) {
    for (auto [size, w, h] : {std::tuple{"540x960", 540, 960}, std::tuple{"390x844", 390, 844}}) {
        rz::EngineOptions o = options();
        o.width = w;
        o.height = h;
        start(o);
        std::ostringstream out, err;
        ASSERT_EQ(rz::ScriptDriver(*engine, out, err).runText("dump SpinButtonDefault\n"), 0) << err.str();
        nlohmann::json box = nlohmann::json::parse(out.str()).at("screenRect");
        float x = box.at("x"), y = box.at("y"), bw = box.at("width"), bh = box.at("height");
        EXPECT_GT(bw, 20) << size;
        EXPECT_GT(bh, 20) << size;
        EXPECT_TRUE(x >= 0 && y >= 0 && x + bw <= static_cast<float>(w) && y + bh <= static_cast<float>(h)) << size;
        auto touch = [&](rz::Vec2 p) {
            engine->input().queuePointer({rz::PointerEvent::Kind::Down, p, 0});
            engine->input().queuePointer({rz::PointerEvent::Kind::Up, p, 0});
            engine->runFrames(2);
        };
        touch({x + bw + 3, y + bh * 0.5f});
        EXPECT_EQ(body().angularVelocity(), 0) << size << ": a touch beside the button";
        touch({x + bw * 0.5f, y + bh * 0.5f});
        EXPECT_GT(body().angularVelocity(), 0) << size << ": a touch on the button";
    }
}

TEST_F(DefaultWheelSpin, TheNationWheelAnswersFromTheNationColumn) {
    start();
    run("tap ButtonNation\nframes 1\ntap SpinButtonDefault\nrest WheelControllerDefault 40\nframes 1\n");
    EXPECT_FALSE(state().playerIsClub);
    expectShownForRest(false);
}

TEST_F(DefaultWheelSpin, ATapWhileTurningIsRefused) {
    start();
    run("tap SpinButtonDefault\nseconds 1\n");
    float before = body().angularVelocity();
    ASSERT_GT(before, 0);
    run("tap SpinButtonDefault\n");
    EXPECT_LE(body().angularVelocity(), before) << "no second impulse";
}

// The other picture is another wheel: its row starts without the first one's winner.
TEST_F(DefaultWheelSpin, SwitchingPicturesTurnsTheWheelBackAndClearsTheResult) {
    start();
    run("rotate WheelControllerDefault 100\nframes 1\n");
    find("WheelControllerDefault")->get<rz::Controller>()->isClicked = true;
    run("frames 1\n");
    ASSERT_EQ(textOf("textResult"), "FC Bayern München");
    run("tap ButtonNation\nframes 2\n");
    EXPECT_NEAR(rotation(), 0.0f, 1e-4);
    EXPECT_EQ(textOf("textResult"), "");
    EXPECT_TRUE(shown("ResultHintDefault"));
    EXPECT_NE(find("WheelControllerDefault")->findDescendant("playerNation"), nullptr);
    EXPECT_EQ(find("WheelControllerDefault")->findDescendant("playerClub"), nullptr);
}

TEST_F(DefaultWheelSpin, SoundOffPlaysNothingButTheLabelStillChanges) {
    start();
    ASSERT_EQ(state().soundState, 0);
    run("tap SpinButtonDefault\n");
    EXPECT_EQ(textOf("SpinningTex"), "Spinning");
    run("rest WheelControllerDefault 40\nframes 1\n");
    EXPECT_EQ(textOf("SpinningTex"), "Spin");
    EXPECT_EQ(engine->sound().plays().size(), 0u);
}

// Hiding the wheel (custom mode) ends its routines, the one that clears the touch flag
// included; the label must not stay on "Spinning" once the wheel is back and has stopped.
TEST_F(DefaultWheelSpin, LeavingDefaultModeMidTapDoesNotPinTheLabel) {
    start();
    run("tap SpinButtonDefault\nseconds 0.3\n");
    ASSERT_TRUE(state().isTouch);
    run("tap CustomButtonScenes\nframes 2\n");
    ASSERT_EQ(state().WheelModeScenes, 1);
    EXPECT_FALSE(state().isTouch);
    run("tap DefaultButtonScenes\nframes 2\nrest WheelControllerDefault 40\nframes 2\n");
    EXPECT_EQ(textOf("SpinningTex"), "Spin");
    expectShownForRest(true);
}

TEST_F(DefaultWheelSpin, EveryLogoEntryIsTheCataloguesPictureOfItsTeam) {
    start();
    auto* logos = find("imageResultDefaut")->get<rz::ChangeLogo>();
    ASSERT_GE(logos->sprite.size(), 43u);
    for (int l = 1; l <= rz::DefaultWheelTable::LogoCount; ++l)
        EXPECT_EQ(logos->sprite[static_cast<std::size_t>(l)].key.rfind("team/", 0), 0u) << "logo " << l;
}

// Both pictures: each row's name, its text block measured in the font, lies inside the row's own
// sector (between its borders, clear of the hub and before its logo), and reads as the table
// spells it.
TEST_F(DefaultWheelSpin, EveryNameOfBothPicturesStaysInsideItsOwnSector) {
    start();
    for (bool club : {true, false}) {
        SCOPED_TRACE(club ? "clubs" : "nations");
        run(club ? "tap ButtonClub\nframes 1\n" : "tap ButtonNation\nframes 1\n");
        for (int r = 0; r < rz::DefaultWheelTable::RowCount; ++r) {
            const auto& row = rz::DefaultWheelTable::rows()[static_cast<std::size_t>(r)];
            SCOPED_TRACE(row.name(club));
            rz::SceneObject* nameObj = find("SectorName" + std::to_string(r + 1));  // the old picture is gone
            ASSERT_NE(nameObj, nullptr);
            const auto* t = nameObj->get<rz::TextMesh>();
            std::string joined = t->text();
            for (char& ch : joined)
                if (ch == '\n') ch = ' ';
            EXPECT_EQ(joined, row.name(club));
            const auto span = rz::DefaultWheelPicture::spanOf(r);
            const double half = 0.5 * (span.to - span.from) * 3.14159265358979 / 180;
            // in the sector's frame (x outward along its middle, units of the wheel's radius)
            const double start = nameObj->localPosition().x, size = t->size();
            double width = 0;
            int lines = 0;
            std::stringstream in(t->text());
            for (std::string line; std::getline(in, line); ++lines)
                width = std::max(width, static_cast<double>(rz::TextMetrics::lineWidthEm(line, t->face())));
            const double halfHeight = 0.5 * size * (0.95 + 1.17 * (lines - 1));
            EXPECT_GE(start, 0.3) << "inside the hub";
            EXPECT_LE(start + width * size, 0.83 - 0.06) << "under the logo";
            // the block's corners nearest the centre are where the sector is narrowest
            EXPECT_LE(std::atan2(halfHeight, start), half) << "across a border";
        }
    }
}

}  // namespace
