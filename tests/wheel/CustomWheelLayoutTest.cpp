// The custom wheel as the wheel scene builds it: names and logos at their slice angles, the
// disc or the ready-drawn picture behind them, and the proof that the team whose sector,
// name and logo stand under the pointer is the team the result check announces.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "catalogue/TeamLookup.h"
#include "CustomWheelFixture.h"
#include "platform/draw/MeshDisplay.h"
#include "platform/draw/MeshHolder.h"
#include "platform/draw/ShapePainter.h"
#include "platform/draw/SpriteDisplay.h"
#include "platform/draw/TextMesh.h"
#include "platform/text/TextMetrics.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UITextLabel.h"
#include "state/GameState.h"
#include "wheel/custom/PieChartMeshContrller.h"
#include "wheel/custom/CircleController.h"
#include "wheel/custom/SectorPalette.h"
#include "wheel/custom/SlicePicturePainter.h"
#include "wheel/custom/SliceTest.h"
#include "wheel/slots/ButtonController.h"
#include "wheel/screen/WinGlow.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

// Wraps an angle into one turn from 0 up to 360. std::fmod keeps the sign of its argument, so a
// negative remainder needs the extra turn: -30 becomes 330.
double norm(double a) {
    a = std::fmod(a, 360.0);
    return a < 0 ? a + 360 : a;
}
// Distance between two directions, degrees.
double apart(double a, double b) {
    // The gap comes out the same whichever angle is larger: 350 against 10 leaves 340, which folds
    // to 20. Subtracting without this would call 0 and 360 a full turn apart.
    double d = norm(a - b);
    return d > 180 ? 360 - d : d;
}
// Degrees run counterclockwise from the positive x axis, so 90 is straight up from the centre, the
// direction these tests use for the pointer. Depth is ignored.
double directionOf(rz::Vec3 p, rz::Vec3 centre) { return norm(std::atan2(p.y - centre.y, p.x - centre.x) * 180 / Pi); }

// Reads the slice under the pointer from separate sources: the disc's triangles, the picture's
// pixels, and the directions of names and logos. None of them asks the result check, so agreement
// with the announced team is real evidence.
class CustomWheelLayout : public rztest::CustomWheelTest {
protected:
    // The static keeps the lookup result alive after the return. The next call assigns over it, so
    // finish with one team before asking for another.
    const rz::teams& team(int number) {
        static rz::TeamLookup::Result r;
        r = rz::TeamLookup::fromNumber(*engine, number);
        EXPECT_TRUE(r.isTeam()) << number;
        return *r.team;
    }
    // Keeps the order of labels(), because the tests take element i to be the name of entry i of
    // the saved wheel. logos() follows the same rule.
    std::vector<rz::SceneObject*> names() const {
        std::vector<rz::SceneObject*> out;
        for (auto* c : labels())
            if (c->get<rz::TextMesh>()) out.push_back(c);
        return out;
    }
    std::vector<rz::SceneObject*> logos() const {
        std::vector<rz::SceneObject*> out;
        for (auto* c : labels())
            if (c->get<rz::SpriteDisplay>()) out.push_back(c);
        return out;
    }
    // The sub-mesh of the drawn disc that covers the pointer's direction, or -1.
    int sectorUnderPointer() const {
        const rz::MeshHolder* m = pie().get<rz::MeshHolder>();
        // The world matrix carries the wheel's present turn, so the vertices are compared with the
        // pointer where they stand now, not where they were built.
        const rz::Affine2 w = pie().worldMatrix();
        const rz::Vec3 c = pie().worldPosition();
        for (int j = 0; j < m->subMeshCount(); ++j) {
            const auto& t = m->triangles(j);
            for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
                // Of each triangle's three indices the first is passed over; the other two give
                // the directions between which the triangle sweeps round the centre.
                const rz::Vec3& p1 = m->vertices()[static_cast<std::size_t>(t[i + 1])];
                const rz::Vec3& p2 = m->vertices()[static_cast<std::size_t>(t[i + 2])];
                rz::Vec2 a = w.apply({p1.x, p1.y}), b = w.apply({p2.x, p2.y});
                double from = directionOf({a.x, a.y, 0}, c), to = directionOf({b.x, b.y, 0}, c);
                // The pointer is inside when the way from one edge to 90 is no longer than the way
                // to the other edge. Edges at 80 and 100 give 10 <= 20, a hit; edges at 350 and 10
                // give 100 against 20, a miss. The 180 limit drops sweeps taken the wrong way
                // round, which would otherwise cover nearly the whole circle.
                if (norm(90 - from) <= norm(to - from) && norm(to - from) < 180) return j;
            }
        }
        return -1;
    }
    // The slice of the shown ready-drawn picture under the pointer, read from its pixels.
    int pictureSliceUnderPointer(int k) const {
        auto* circle = find("CircleController");
        EXPECT_EQ(circle->get<rz::SpriteDisplay>()->sprite().key, rz::SlicePicturePainter::key(k));
        // Taking the circle's rotation from the pointer's 90 gives the same direction as seen on
        // the unturned picture: a wheel resting at 20 has the pointer at 70.
        const double p = norm(90 - circle->worldRotationZ()) * Pi / 180;  // in the picture's frame
        static rz::Image img;
        static int painted = 0;
        // Painting is repeated only when k changes, since one wheel is probed at many rests. The
        // comma puts both assignments under the if, so the picture and the count it was painted
        // for stay in step.
        if (painted != k) img = rz::SlicePicturePainter::paint(k, 101), painted = k;
        // The probe sits 40 pixels from the middle of the 101-pixel picture. Sine is subtracted
        // because rows count downwards while angles turn upwards.
        const int x = static_cast<int>(50.5 + 40 * std::cos(p)), y = static_cast<int>(50.5 - 40 * std::sin(p));
        // The pixel is matched exactly and the first match wins, so this works only while the k
        // slice colours differ from each other.
        for (int i = 0; i < k; ++i)
            if (img.at(x, y) == rz::SectorPalette::colourOf(i, k)) return i;
        return -1;
    }
    // Index of the direction closest to the pointer at 90. A tie keeps the earlier index, and an
    // empty list gives -1. With equal slices the nearest middle line belongs to the slice that
    // holds the pointer.
    static int nearest(const std::vector<double>& directions) {
        int best = -1;
        for (std::size_t i = 0; i < directions.size(); ++i)
            if (best < 0 || apart(directions[i], 90) < apart(directions[static_cast<std::size_t>(best)], 90))
                best = static_cast<int>(i);
        return best;
    }
};

TEST_F(CustomWheelLayout, FiveTeamsGetNamesAndLogosOnTheirSlicesAndADiscOfFiveSectors) {
    writeTeams(1, 5, 20);
    start();
    const auto ns = names(), ls = logos();
    ASSERT_EQ(ns.size(), 5u);
    ASSERT_EQ(ls.size(), 5u);
    const rz::Vec3 c = pie().worldPosition();
    EXPECT_NEAR(c.y, -1.67f, 1e-6);
    // The middles of five slices of 72 degrees, (i + 0.5) * 72: 36 for the first, 108 for the
    // second.
    const float angles[] = {36, 108, 180, 252, 324};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        const auto& t = team(20 + i);
        rz::SceneObject* n = ns[static_cast<std::size_t>(i)];
        rz::SceneObject* l = ls[static_cast<std::size_t>(i)];
        EXPECT_EQ(nameOf(*n), t.nameTeam);
        EXPECT_NEAR(apart(n->worldRotationZ(), angles[i]), 0, 1e-3);
        // the name starts outside the hub, on its slice's middle line
        const rz::Vec3 np = n->worldPosition();
        EXPECT_NEAR(std::hypot(np.x - c.x, np.y - c.y), 0.3 * 2.4 * state().scaleObject, 1e-3);
        EXPECT_NEAR(directionOf(np, c), angles[i], 1e-3);
        EXPECT_EQ(l->get<rz::SpriteDisplay>()->sprite(), t.imageTeam);
        // A logo is turned a quarter less than its slice's direction, so it stands upright when
        // that slice is at the top: direction 90 gives rotation 0.
        EXPECT_NEAR(apart(l->worldRotationZ(), angles[i] - 90), 0, 1e-3);
        EXPECT_FLOAT_EQ(l->localScale().x, 0.025f);
        EXPECT_NEAR(directionOf(l->worldPosition(), c), angles[i], 1e-3);
        const rz::Vec3 p = l->worldPosition();
        EXPECT_NEAR(std::hypot(p.x - c.x, p.y - c.y), 2 * state().scaleObject, 1e-4);
    }
    const auto* mesh = pie().get<rz::MeshHolder>();
    ASSERT_EQ(mesh->subMeshCount(), 5);
    // 90 indices are 30 triangles for each sector, whatever the sector's colour.
    for (int j = 0; j < 5; ++j) EXPECT_EQ(mesh->triangles(j).size(), 90u);
    EXPECT_EQ(pie().get<rz::MeshDisplay>()->colors(), rz::SectorPalette::colours(5));
    EXPECT_FALSE(shown("alertPopup"));
    EXPECT_EQ(state().buttonStateInManual, 1);
}

TEST_F(CustomWheelLayout, OneToFourTeamsShowTheReadyDrawnPictureAndNoDisc) {
    // Row k - 1 holds the slice middles for k teams, (i + 0.5) * 360 / k: three teams give 60, 180
    // and 300, and a single team gives 180.
    const std::vector<std::vector<float>> angles = {{180}, {90, 270}, {60, 180, 300}, {45, 135, 225, 315}};
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE("teams: " + std::to_string(k));
        // The saved wheel has to be written before start(), which builds the first wheel from it.
        writeTeams(1, k, 100);
        start();
        EXPECT_EQ(find("CircleController")->get<rz::SpriteDisplay>()->sprite().key, rz::SlicePicturePainter::key(k));
        // Below five teams the mesh must hold neither sectors nor vertices, or a disc would be
        // drawn together with the picture.
        EXPECT_EQ(pie().get<rz::MeshHolder>()->subMeshCount(), 0);
        EXPECT_TRUE(pie().get<rz::MeshHolder>()->vertices().empty());
        const auto ns = names();
        ASSERT_EQ(ns.size(), static_cast<std::size_t>(k));
        for (int i = 0; i < k; ++i)
            EXPECT_NEAR(apart(ns[static_cast<std::size_t>(i)]->worldRotationZ(), angles[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(i)]), 0, 1e-3);
    }
}

TEST_F(CustomWheelLayout, EntriesWithoutATeamKeepTheTemplateAndAnUnreadableOneEndsTheBuild) {
    // 437 reads as a number but names no team. Its label pair is still made, and the entries after
    // it are still filled in.
    writeWheel(1, {"3", "437", "5", "6", "7", "8"});
    start();
    auto ns = names();
    auto ls = logos();
    ASSERT_EQ(ns.size(), 6u);
    EXPECT_EQ(ns[1]->get<rz::TextMesh>()->text(), "Team");
    EXPECT_EQ(ls[1]->get<rz::SpriteDisplay>()->sprite().key, rz::ShapePainter::DiscKey);
    EXPECT_EQ(nameOf(*ns[2]), team(5).nameTeam);
    EXPECT_EQ(pie().get<rz::MeshHolder>()->subMeshCount(), 6) << "the disc counts the entry";

    // An entry that does not parse ends the build there; the disc keeps its old sectors and
    // the alert (shown for the empty slot 4 just before) stays as it was.
    state().arr2 = {};
    // Seven entries would be enough for a disc of seven sectors, so an empty mesh at the end shows
    // that the build stopped before drawing one.
    for (const char* t : {"9", "10", "x1", "12", "13", "14", "15"}) state().arr2.Add(t);
    // Slot 4 goes first to bring up the alert and empty the disc. Without that known state, the
    // checks after slot 2 could not tell "left alone" from "set again".
    run("tap buttonSave4\nframes 1\n");
    ASSERT_TRUE(shown("alertPopup"));
    run("tap buttonSave2\nframes 1\n");
    EXPECT_TRUE(shown("alertPopup"));
    ns = names();
    // Labels were made for 9, 10 and the unreadable x1, whose name still has the template's text;
    // nothing was made for 12 to 15.
    ASSERT_EQ(ns.size(), 3u);
    EXPECT_EQ(nameOf(*ns[1]), team(10).nameTeam);
    EXPECT_EQ(ns[2]->get<rz::TextMesh>()->text(), "Team");
    EXPECT_EQ(pie().get<rz::MeshHolder>()->subMeshCount(), 0) << "slot 4 emptied the disc; slot 2 left it";
}

TEST_F(CustomWheelLayout, ANarrowScreenShrinksTheWheelAndBringsTheLogosIn) {
    writeTeams(1, 24);
    rz::EngineOptions o = rztest::testOptions(dir);
    o.width = 540;
    o.height = 1400;  // aspect 0.386: the rule gives 0.85, the window's width less
    start(o);
    const float s = state().scaleObject;
    // Makes sure the window's width is what limits the wheel here; at 0.85 the test would say
    // nothing about a narrow screen.
    ASSERT_LT(s, 0.85f);
    const rz::Vec3 c = pie().worldPosition();
    for (rz::SceneObject* l : logos()) {
        const rz::Vec3 p = l->worldPosition();
        // The logos' distance follows the wheel's scale, so they come inwards together with the
        // rim.
        EXPECT_NEAR(std::hypot(p.x - c.x, p.y - c.y), 2 * s, 1e-4);
        EXPECT_FLOAT_EQ(l->localScale().x, 0.017f);
    }
    // The disc and the picture have different base sizes, 8 and 2.4, and must shrink by the same
    // factor to stay matched.
    EXPECT_NEAR(pie().worldScale().x, 8.0f * s, 1e-4);
    EXPECT_NEAR(find("CircleController")->worldScale().x, 2.4f * s, 1e-4);
}

TEST_F(CustomWheelLayout, TheTeamUnderThePointerIsTheTeamAnnounced) {
    // The fixed seed gives the same rests on each run, so a failure can be repeated.
    std::mt19937 rng(99);
    std::uniform_real_distribution<float> angle(0.0f, 360.0f);
    // The counts cover both ways of drawing, the picture up to 4 and the disc from 5, with 150 for
    // very thin slices. A count such as 436 could not pass the border filter below, as its slices
    // are narrower than the two margins together.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 24, 40, 150}) {
        SCOPED_TRACE("teams: " + std::to_string(n));
        writeTeams(1, n, 30);
        start();
        ASSERT_EQ(names().size(), static_cast<std::size_t>(n));
        int checked = 0;
        // Up to 400 draws are allowed to find 30 usable rests. For 150 teams a slice is 2.4
        // degrees and only 1.05 to 1.35 is kept, one draw in eight, or about 50 in 400.
        for (int t = 0; t < 400 && checked < 30; ++t) {
            const float g = angle(rng);
            // A float distribution can round up to its open upper end.
            if (g >= 360.0f) continue;
            // The pointer in the wheel's frame; the disc's borders lie on i * 360 / n, the
            // result test's on whole degrees up to 1 below: keep clear of both.
            const double p = norm(90.0 - g);
            const double slice = 360.0 / n;
            const double off = std::fmod(p, slice);
            if (n > 1 && (off < 1.05 || off > slice - 1.05)) continue;
            // Resting at 200 with five teams puts the pointer at 250 of the wheel: 250 / 72 is
            // 3.47, so entry 3 is expected.
            const int expected = static_cast<int>(p / slice);
            ++checked;
            // Clearing the label keeps a name left from the rest before from passing for this
            // one's result.
            find("textNameClub")->get<rz::UITextLabel>()->setText("");
            restAt(g);
            ASSERT_EQ(body().angularVelocity(), 0.0f);
            const std::string where = "rest at " + std::to_string(g);
            EXPECT_EQ(textOf("textNameClub"), team(30 + expected).nameTeam) << where;
            std::vector<double> nameDirs, logoDirs;
            const rz::Vec3 c = pie().worldPosition();
            // A name's rotation is its slice's direction, so it can be used directly. A logo's is
            // a quarter turn off, so its position is used instead.
            for (auto* o : names()) nameDirs.push_back(o->worldRotationZ());
            for (auto* o : logos()) logoDirs.push_back(directionOf(o->worldPosition(), c));
            EXPECT_EQ(nearest(nameDirs), expected) << where;
            EXPECT_EQ(nearest(logoDirs), expected) << where;
            if (n >= 5)
                EXPECT_EQ(sectorUnderPointer(), expected) << where;
            else
                EXPECT_EQ(pictureSliceUnderPointer(n), expected) << where;
        }
        // Fails if the filter left too few rests, so that a count of teams cannot pass almost
        // unchecked.
        EXPECT_EQ(checked, 30);
    }
}

// On screen: the colour just inside the rim under the pointer's tip is the colour of the sector
// of the team announced, at rests that stand between a whole degree and an exact border.
TEST_F(CustomWheelLayout, TheColourUnderThePointersTipIsTheAnnouncedTeamsSector) {
    struct Row { int teams; float g; int winner; };
    // The winner is the slice's index from 0. In the last row the pointer is at 247.4 and slice
    // 299 runs from 246.88 to 247.71.
    const Row rows[] = {
        {7, 347.8f, 1},    // pointer at 102.2 of the wheel; the border lies at 102.86
        {13, 173.8f, 9},   // pointer at 276.2; border at 276.92
        {150, 85.8f, 1},   // pointer at 4.2; border at 4.8
        {20, 200.0f, 13},  // pointer at 250, short of the border at 252
        {436, 202.6f, 299},
    };
    // Six steps a channel leave room for drawing differences. The neighbour check further down
    // makes sure this is still tight enough to tell adjoining sectors apart.
    auto close = [](rz::Color a, rz::Color b) {
        return std::abs(a.r - b.r) <= 6 && std::abs(a.g - b.g) <= 6 && std::abs(a.b - b.b) <= 6;
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("teams " + std::to_string(r.teams) + ", rest at " + std::to_string(r.g));
        writeTeams(1, r.teams, 1);
        startDrawn(rztest::testOptions(dir));
        restAt(r.g);
        run("frames 3\n");
        EXPECT_EQ(textOf("textNameClub"), team(1 + r.winner).nameTeam);
        // the winner's light covers exactly that slice; it is put away to see the sector itself
        rz::WinGlow& glow = *find("WinGlowCustom")->get<rz::WinGlow>();
        ASSERT_TRUE(glow.shown());
        EXPECT_DOUBLE_EQ(glow.fromDeg(), rz::SliceTest::border(r.winner, r.teams));
        EXPECT_DOUBLE_EQ(glow.toDeg(), rz::SliceTest::border(r.winner + 1, r.teams));
        glow.Hide();
        // The pixel comes from a drawn frame, so one must be drawn after the light is hidden.
        run("frames 1\n");
        const rz::Vec3 c = wheel().worldPosition();
        const float inside = 0.93f * 2.4f * state().scaleObject;  // between the logos and the pegs
        const rz::Color seen = pixelAt({c.x, c.y + inside, 0});
        const rz::Color want = rz::SectorPalette::colourOf(r.winner, r.teams);
        EXPECT_TRUE(close(seen, want)) << "seen " << int(seen.r) << "," << int(seen.g) << "," << int(seen.b)
                                                  << " want " << int(want.r) << "," << int(want.g) << "," << int(want.b);
        for (int other : {r.winner - 1, r.winner + 1}) {
            // Adding the count before the remainder keeps the index in range at both ends: with
            // 150 teams, -1 becomes 149 and 150 becomes 0.
            const rz::Color neighbour = rz::SectorPalette::colourOf((other + r.teams) % r.teams, r.teams);
            EXPECT_FALSE(close(seen, neighbour)) << "the neighbouring sector " << other;
        }
    }
}

// The Premier League's 20 teams: every name in full, one size for all, each starting outside the
// spin button's hub and ending before the logos.
TEST_F(CustomWheelLayout, TwentyNamesShowInFullAtOneSizeBetweenTheHubAndTheLogos) {
    writeTeams(1, 20, 1);
    startDrawn(rztest::testOptions(dir));
    const rz::Vec3 c = pie().worldPosition();
    const float ppu = engine->mainCamera()->pixelsPerUnit();
    const float cs = find("Canvas")->get<rz::Canvas>()->scaleFactor();
    // The button's width is in canvas units: times the canvas scale it is in pixels, divided by
    // pixels per unit it is in world units, and half of it is the hub's radius.
    const double hub = find("SpinButtonCustom")->get<rz::UIRect>()->sizeDelta().x * cs / ppu / 2;
    double logoInner = 1e9;
    for (rz::SceneObject* l : logos()) {
        const rz::Vec3 p = l->worldPosition();
        const auto* d = l->get<rz::SpriteDisplay>();
        // The inner edge of a logo is its distance from the centre less half its drawn width. The
        // smallest one is the limit for the names.
        logoInner = std::min(logoInner, std::hypot(p.x - c.x, p.y - c.y) - 0.5 * d->size().x * l->worldScale().x);
    }
    const auto ns = names();
    ASSERT_EQ(ns.size(), 20u);
    const float size = ns[0]->get<rz::TextMesh>()->size() * ns[0]->worldScale().x;  // world units
    EXPECT_GE(size * ppu, 9.0f) << "readable";
    for (int i = 0; i < 20; ++i) {
        rz::SceneObject& n = *ns[static_cast<std::size_t>(i)];
        SCOPED_TRACE(team(1 + i).nameTeam);
        EXPECT_TRUE(n.shownInHierarchy());
        EXPECT_EQ(nameOf(n), team(1 + i).nameTeam) << "in full";
        const auto* t = n.get<rz::TextMesh>();
        EXPECT_NEAR(t->size() * n.worldScale().x, size, 1e-6) << "one size for every name";
        const rz::Vec3 p = n.worldPosition();
        const double from = std::hypot(p.x - c.x, p.y - c.y);
        EXPECT_GT(from, hub) << "the first glyph lies inside the hub";
        double widest = 0;
        std::string line;
        // The added line break makes the last line pass through the same measuring step as the
        // others; without it a one-line name would count as width 0.
        for (char ch : t->text() + "\n") {
            if (ch != '\n') {
                line += ch;
                continue;
            }
            widest = std::max(widest, static_cast<double>(rz::TextMetrics::lineWidthEm(line, t->face())));
            line.clear();
        }
        // Widths are in ems, so multiplying by the world size gives a length that can be added to
        // the name's starting distance.
        EXPECT_LE(from + widest * size, logoInner) << "the name runs under its logo";
    }
}

// Where slices are too thin for readable names, the logos stand alone, each inside its slice.
TEST_F(CustomWheelLayout, HundredsOfTeamsShowTheirLogosAndLeaveTheNamesOut) {
    for (int n : {150, 436}) {
        SCOPED_TRACE(std::to_string(n) + " teams");
        writeTeams(1, n, 1);
        start();
        const auto ns = names();
        const auto ls = logos();
        ASSERT_EQ(ns.size(), static_cast<std::size_t>(n));
        ASSERT_EQ(ls.size(), static_cast<std::size_t>(n));
        const rz::Vec3 c = pie().worldPosition();
        for (int i = 0; i < n; ++i) {
            // The name objects still exist, one for each entry, and are only hidden.
            EXPECT_FALSE(ns[static_cast<std::size_t>(i)]->shownInHierarchy());
            rz::SceneObject& l = *ls[static_cast<std::size_t>(i)];
            ASSERT_TRUE(l.shownInHierarchy());
            EXPECT_EQ(l.get<rz::SpriteDisplay>()->sprite(), team(1 + i).imageTeam);
            const rz::Vec3 p = l.worldPosition();
            const double d = std::hypot(p.x - c.x, p.y - c.y);
            const double box = l.get<rz::SpriteDisplay>()->size().x * l.worldScale().x;
            // The right side is the chord of one slice at the logo's distance: at distance 2 with
            // 150 teams it is about 0.084.
            EXPECT_LE(box, 2 * d * std::sin(Pi / n)) << "a logo reaches into its neighbours' slices";
        }
    }
}

TEST(SliceNames, ANameTooLongForItsRoomEndsInAnEllipsisOnAWholeCharacter) {
    using rz::PieChartMeshContrller;
    const std::string name = "Borussia M\u00f6nchengladbach";
    const float full = rz::TextMetrics::lineWidthEm(name, rz::FontFace::Bold);
    // With the full width above 5 ems, the room of 2 below, like the 0.8 and 0.5 shares, really
    // forces a cut.
    ASSERT_GT(full, 5.0f);
    EXPECT_EQ(PieChartMeshContrller::fitted(name, rz::FontFace::Bold, full + 0.01), name);
    for (double room : {full * 0.8, full * 0.5, 2.0}) {
        const std::string cut = PieChartMeshContrller::fitted(name, rz::FontFace::Bold, room);
        EXPECT_LE(rz::TextMetrics::lineWidthEm(cut, rz::FontFace::Bold), room) << cut;
        ASSERT_GE(cut.size(), 3u);
        // The ellipsis takes three bytes in UTF-8, hence the last three bytes here and the same
        // three removed below.
        EXPECT_EQ(cut.substr(cut.size() - 3), "\u2026") << cut;
        // rfind with position 0 can match only at the start, so this is a test for a prefix.
        EXPECT_EQ(name.rfind(cut.substr(0, cut.size() - 3), 0), 0u) << "a head of the name";
        EXPECT_NE(cut[cut.size() - 4] & 0xC0, 0x80) << "cut inside a character";  // not after a lead byte
    }
    // The break replaces a space. The one chosen leaves lines of 10 and 11 characters, where the
    // others would leave a line of 13 or 15. A name without a space stays on one line.
    EXPECT_EQ(PieChartMeshContrller::twoLines("Brighton & Hove Albion"), "Brighton &\nHove Albion");
    EXPECT_EQ(PieChartMeshContrller::twoLines("Chelsea"), "Chelsea");
}

}  // namespace
