// The custom wheel's disc: sector layout for equal data (budget of 150 triangles, or one per
// sector beyond it; per-sector count, tail), the refusals that leave the mesh alone, Init's
// fixed values and clearing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "platform/core/DebugLog.h"
#include "platform/core/Engine.h"
#include "platform/draw/MeshDisplay.h"
#include "platform/draw/MeshHolder.h"
#include "platform/core/SceneObject.h"
#include "support/EngineFixture.h"
#include "wheel/custom/PieChartMesh.h"

namespace {

using rz::PieChartMesh;
using rz::Vec3;

// Angle of a rim point in degrees, counter-clockwise from the positive x axis. atan2 yields
// negative values below that axis, so (0, -1) comes out as -90 and is returned as 270. Two
// neighbouring points on either side of the axis read near 0 and near 360, so sector borders are
// compared through turn and not by subtraction.
double angleOf(const Vec3& p) {
    double a = std::atan2(static_cast<double>(p.y), static_cast<double>(p.x)) * 180.0 / 3.14159265358979323846;
    return a < 0 ? a + 360 : a;
}

// Signed difference b - a folded into (-180, 180].
double turn(double a, double b) {
    // fmod keeps the sign of its dividend, so d lies between -360 and 360 and one correction is
    // enough: from 350 to 10 gives -340, then 20; from 10 to 350 gives 340, then -20.
    double d = std::fmod(b - a, 360.0);
    if (d <= -180) d += 360;
    if (d > 180) d -= 360;
    return d;
}

// The declaration order matters: the engine's options are built from dir, and the references below
// are taken from the engine, so dir is made first and destroyed last.
class PieChartMeshTest : public ::testing::Test {
protected:
    rztest::TempDir dir;
    rz::Engine engine{rztest::testOptions(dir)};
    rz::SceneObject& pie = engine.createObject("pieChartCtrl");
    rz::MeshHolder& holder = pie.add<rz::MeshHolder>();
    PieChartMesh& mesh = pie.add<PieChartMesh>();

    // Init comes first because it sets the triangle budget that the later counts rest on. The
    // value 20 is arbitrary; only its being equal for all n sectors matters.
    void drawEqual(int n) {
        mesh.Init(std::vector<float>(static_cast<std::size_t>(n), 20.0f), 100, 0, 100, {});
        mesh.Draw(std::vector<float>(static_cast<std::size_t>(n), 20.0f), n);
    }
};

TEST_F(PieChartMeshTest, InitTakesTheFixedBudgetStartAndRadiusWhateverItIsGiven) {
    EXPECT_EQ(pie.get<rz::MeshDisplay>(), nullptr);
    mesh.Init(std::vector<float>{1, 2}, 100, 0, 100, {});
    EXPECT_EQ(mesh.mSlices, 150);
    EXPECT_EQ(mesh.mRotationAngle, 90.0f);
    EXPECT_EQ(mesh.mRadius, 0.3f);
    EXPECT_NE(pie.get<rz::MeshDisplay>(), nullptr);
    EXPECT_EQ(pie.getAll<rz::MeshDisplay>().size(), 1u);
    // A second Init with other arguments must reuse the display added by the first one and still
    // ignore the budget, angle and radius it is handed.
    mesh.Init(std::vector<float>{3}, 7, 45, 2, {});
    EXPECT_EQ(pie.getAll<rz::MeshDisplay>().size(), 1u);
    EXPECT_EQ(mesh.mSlices, 150);

    // This needs an object of its own, as pie already carries a display from the Init calls above.
    rz::SceneObject& other = engine.createObject("bare");
    other.add<rz::MeshHolder>();
    auto& bare = other.add<PieChartMesh>();
    bare.Init(std::vector<float>{5});
    EXPECT_EQ(bare.mSlices, 150);
    EXPECT_EQ(bare.mRotationAngle, 90.0f);
    EXPECT_EQ(bare.mRadius, 0.3f);
    EXPECT_EQ(other.get<rz::MeshDisplay>(), nullptr);  // the one-argument Init adds no display
}

TEST_F(PieChartMeshTest, EqualDataGiveSectorsOfTheBudgetShareFromNinetyDegrees) {
    // n sectors get k = 150 / n triangles each, rounded down, and total = n * k. Each triangle
    // spans 360 / 150 = 2.4 degrees except a sector's last, which takes what is left: for n = 7 a
    // sector has 51.43 degrees, 20 triangles cover 48 and the last spans 3.43.
    struct Row { int n, k, total; double lastDegrees; };
    const Row rows[] = {{5, 30, 150, 2.4},  {6, 25, 150, 2.4}, {7, 21, 147, 360.0 / 7 - 20 * 2.4},
                        {8, 18, 144, 4.2},  {10, 15, 150, 2.4}, {24, 6, 144, 3.0},
                        {40, 3, 120, 4.2},  {76, 1, 76, 360.0 / 76}, {150, 1, 150, 2.4},
                        {2, 75, 150, 2.4},  {3, 50, 150, 2.4},
                        // more sectors than the budget: one triangle each, a sector for every team
                        {151, 1, 151, 360.0 / 151}, {436, 1, 436, 360.0 / 436}, {599, 1, 599, 360.0 / 599}};
    // The rows share one mesh and their counts go down as well as up, so a redraw must also drop
    // the sub-meshes of a larger drawing before it.
    for (const Row& r : rows) {
        SCOPED_TRACE("n = " + std::to_string(r.n));
        drawEqual(r.n);
        const std::size_t budget = static_cast<std::size_t>(std::max(150, r.n));
        ASSERT_EQ(holder.vertices().size(), 3 * budget);
        ASSERT_EQ(holder.normals().size(), 3 * budget);
        ASSERT_EQ(holder.uvs().size(), 3 * budget);
        ASSERT_EQ(holder.subMeshCount(), r.n);
        const auto& v = holder.vertices();
        int seen = 0;
        for (int j = 0; j < r.n; ++j) {
            const auto& tris = holder.triangles(j);
            ASSERT_EQ(tris.size(), static_cast<std::size_t>(3 * r.k));
            // sub-mesh j holds triangles j*k .. j*k + k - 1, which are vertices 3t, 3t+1, 3t+2
            EXPECT_EQ(tris.front(), 3 * j * r.k);
            // Sectors run counter-clockwise from 90 degrees: with n = 5, sector 1 goes from 162 to
            // 234. The last end is 450, which turn treats as 90.
            const double start = 90.0 + 360.0 * j / r.n, end = 90.0 + 360.0 * (j + 1) / r.n;
            // the borders are exact to the float precision of the vertices
            EXPECT_NEAR(turn(start, angleOf(v[static_cast<std::size_t>(tris[1])])), 0.0, 2e-5);
            EXPECT_NEAR(turn(end, angleOf(v[static_cast<std::size_t>(tris.back())])), 0.0, 2e-5);
            for (std::size_t t = 0; t + 3 <= tris.size(); t += 3) {
                const Vec3& a = v[static_cast<std::size_t>(tris[t + 1])];
                const Vec3& b = v[static_cast<std::size_t>(tris[t + 2])];
                const double span = turn(angleOf(a), angleOf(b));
                // With k = 1 the sector's only triangle is also its last, so it spans the whole
                // sector.
                const double want = t + 3 == tris.size() ? r.lastDegrees : 2.4;
                EXPECT_NEAR(span, want, 2e-3) << "triangle " << t / 3 << " of sector " << j;
                EXPECT_NEAR(std::hypot(a.x, a.y), 0.3, 1e-6);
            }
            seen += static_cast<int>(tris.size() / 3);
        }
        EXPECT_EQ(seen, r.total);
        // The tail: triangles total .. 149 have no area and sit on the start of sector 0.
        for (int t = r.total; t < static_cast<int>(budget); ++t) {
            // For n = 7 these are triangles 147 to 149; where n * k already fills the budget the
            // loop does not run.
            const Vec3& a = v[static_cast<std::size_t>(3 * t + 1)];
            EXPECT_NEAR(angleOf(a), 90.0, 1e-3);
            EXPECT_EQ(a, v[static_cast<std::size_t>(3 * t + 2)]);
        }
    }
}

TEST_F(PieChartMeshTest, TrianglesShareNoVertexWindCounterClockwiseAndMapPositionsToTextureCoordinates) {
    drawEqual(7);
    const auto& v = holder.vertices();
    std::set<int> used;
    // insert reports false for an index already in the set, within a sector or across sectors.
    for (int j = 0; j < holder.subMeshCount(); ++j)
        for (int i : holder.triangles(j)) EXPECT_TRUE(used.insert(i).second) << "vertex " << i << " used twice";
    for (std::size_t i = 0; i < 450; i += 3) {
        EXPECT_EQ(v[i], (Vec3{0, 0, 0}));
        // The z part of the cross product of the two rim corners, positive when they run
        // counter-clockwise. Zero is allowed for the three tail triangles that seven sectors leave
        // without area.
        const double cross = static_cast<double>(v[i + 1].x) * v[i + 2].y - static_cast<double>(v[i + 1].y) * v[i + 2].x;
        EXPECT_GE(cross, 0.0) << "triangle " << i / 3;
        EXPECT_EQ(mesh.mTriangles[i], static_cast<int>(i));
    }
    // Texture coordinates equal the raw x and y, so they stay within the radius of 0.3 around zero
    // and are not scaled to 0 .. 1.
    for (std::size_t i = 0; i < 450; ++i) {
        EXPECT_EQ(holder.uvs()[i].x, v[i].x);
        EXPECT_EQ(holder.uvs()[i].y, v[i].y);
        EXPECT_EQ(holder.normals()[i], (Vec3{0, 0, -1}));
    }
    EXPECT_EQ(mesh._countSlice, 7);
}

TEST_F(PieChartMeshTest, BadDataIsRefusedWithItsMessageAndLeavesTheMeshAlone) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Row { PieChartMesh::Data data; const char* message; };
    // The empty list shares the message of the zeros because its sum is 0 too. Infinity is not
    // negative and keeps the sum above 0, so it gets past those two conditions and meets a refusal
    // of its own.
    const Row rows[] = {
        {std::nullopt, "PieChart: Data null"},
        {std::vector<float>{20, 20, -1, 20, 20}, "PieChart: Data < 0"},
        {std::vector<float>{0, 0, 0, 0, 0}, "PieChart: Data sum <= 0"},
        {std::vector<float>{}, "PieChart: Data sum <= 0"},
        {std::vector<float>{inf, 1, 1, 1, 1}, "PieChart: Largest pie <= 0"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.message);
        // Each row starts from a good drawing of five sectors, so there is something for the
        // refused Draw to spoil. The copies are taken after it, and the log is emptied so that the
        // one line counted comes from the refusal.
        drawEqual(5);
        const auto version = holder.version();
        const auto vertices = mesh.mVertices;
        const auto uvs = mesh.mUvs;
        engine.log().clear();
        mesh.Draw(r.data, 5);
        ASSERT_EQ(engine.log().lines().size(), 1u);
        EXPECT_EQ(engine.log().lines()[0], r.message);
        EXPECT_EQ(holder.version(), version);
        EXPECT_EQ(holder.subMeshCount(), 5);
        EXPECT_EQ(holder.vertices().size(), 450u);
        EXPECT_EQ(mesh.mVertices, vertices);
        EXPECT_EQ(mesh.mUvs, uvs);
    }
}

TEST_F(PieChartMeshTest, MeshClearEmptiesTheMeshButKeepsTheFields) {
    drawEqual(6);
    mesh.MeshClear();
    EXPECT_TRUE(holder.vertices().empty());
    EXPECT_EQ(holder.subMeshCount(), 0);
    // The holder is emptied, but the component's own array keeps its 150 * 3 vertices, so its size
    // does not tell whether anything is on display.
    EXPECT_EQ(mesh.mVertices.size(), 450u);
}

}  // namespace
