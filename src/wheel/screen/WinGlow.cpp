/*
 * Lights the winning sector with a mesh laid over the wheel. A named result for its own wheel
 * leads to Show, which builds the sector's fill, edge and outer light at radius 1 and records the
 * wheel's rotation. Each frame then places the mesh on the wheel again, and the fill's strength
 * pulses for PulseSeconds. The light goes out once the wheel is hidden, spins or has turned away
 * from the recorded rotation.
 */
#include "wheel/screen/WinGlow.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/MeshDisplay.h"
#include "platform/draw/MeshHolder.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/ui/UiStyle.h"
#include "state/GameState.h"

namespace rz {

namespace {
constexpr double DegToRad = std::numbers::pi / 180.0;
constexpr float Outline = 0.018f;  // of the radius
constexpr float Halo = 0.06f;      // the soft light outside the rim
enum Part { Fill, Edge, Glow };

// Alpha runs from 50 at strength 0 to 120 at strength 1; the held 0.5 gives 85.
Color fillColour(float strength) {
    Color c = UiStyle::Accent;
    c.a = static_cast<std::uint8_t>(std::lround(50.0f + 70.0f * strength));
    return c;
}
}  // namespace

bool WinGlow::shown() const { return object().activeSelf(); }

void WinGlow::ListenForResults() {
    // A winner that leaves the wheel is not lit: the wheel is rebuilt without it.
    listen(GameState::of(engine()).results, [this](const WheelResult& r) {
        if (wheel && r.turning == wheel && r.named() && !r.leaves) Show(r.sectorFrom, r.sectorTo);
    });
}

void WinGlow::Show(double fromDeg, double toDeg) {
    if (!wheel) return;
    build(fromDeg, toDeg);
    object().setActive(true);
    age_ = 0;
    // Comes after build, which creates the display and sets the fill to full strength. Setting the
    // age to its end keeps onFrame from starting the pulse.
    if (engine().options().reducedMotion) {  // less motion: the held light at once, no breaths
        age_ = PulseSeconds;
        if (auto* d = object().get<MeshDisplay>()) d->setColor(Fill, fillColour(0.5f));
    }
    shownRotation_ = wheel->worldRotationZ();
    follow();
}

void WinGlow::Hide() { object().setActive(false); }

void WinGlow::follow() {
    // The mesh has radius 1, so this scale alone sets its size, and a changed scaleObject is
    // picked up on the next frame.
    const float s = radius * GameState::of(engine()).scaleObject;
    object().setWorldPosition(wheel->worldPosition());
    object().setLocalRotation({0, 0, wheel->worldRotationZ()});
    object().setLocalScale({s, s, 1});
}

void WinGlow::onFrame() {
    if (!wheel || !wheel->shownInHierarchy()) return Hide();
    const RigidBody2D* body = wheel->get<RigidBody2D>();
    if ((body && body->angularVelocity() != 0) || std::fabs(wheel->worldRotationZ() - shownRotation_) > 0.01f)
        return Hide();
    follow();
    if (age_ >= PulseSeconds) return;
    age_ += static_cast<float>(engine().clock().deltaTime());
    // Strength starts at 1, falls to 0.083 at t = 1/6, rises to 0.833 at 1/3 and ends at 0.5,
    // since the factor 1 - t shrinks each swing to nothing.
    const float t = std::min(age_, PulseSeconds) / PulseSeconds;
    // three breaths that settle on the held strength
    const float strength = 0.5f + 0.5f * std::cos(t * 6.0f * std::numbers::pi_v<float>) * (1.0f - t);
    if (auto* d = object().get<MeshDisplay>()) d->setColor(Fill, fillColour(strength));
}

void WinGlow::build(double fromDeg, double toDeg) {
    MeshHolder* mesh = object().get<MeshHolder>();
    if (!mesh) mesh = &object().add<MeshHolder>();
    if (!object().get<MeshDisplay>()) object().add<MeshDisplay>(std::vector<Color>{}, 10);
    // A sector across 0 degrees arrives with its end below its start: 350 to 10 becomes 350 to
    // 370, a span of 20 that takes 7 steps of at most 3 degrees.
    if (toDeg < fromDeg) toDeg += 360.0;
    from_ = fromDeg;
    to_ = toDeg;
    const int steps = std::max(2, static_cast<int>(std::ceil((toDeg - fromDeg) / 3.0)));
    std::vector<Vec3> v;
    std::vector<int> fill, edge, glow;
    // a band between radii r0 and r1 over the sector's arc
    auto band = [&](float r0, float r1, std::vector<int>& out) {
        const int base = static_cast<int>(v.size());
        for (int k = 0; k <= steps; ++k) {
            const double a = (fromDeg + (toDeg - fromDeg) * k / steps) * DegToRad;
            const float c = static_cast<float>(std::cos(a)), sn = static_cast<float>(std::sin(a));
            v.push_back({r0 * c, r0 * sn, 0});
            v.push_back({r1 * c, r1 * sn, 0});
        }
        for (int k = 0; k < steps; ++k) {
            const int i = base + 2 * k;
            out.insert(out.end(), {i, i + 1, i + 3, i, i + 3, i + 2});
        }
    };
    // a straight edge along the ray at `deg`, `inward` toward the sector's inside
    auto ray = [&](double deg, double inward) {
        // n is the ray's normal, turned 90 degrees counter-clockwise for 1 and clockwise for -1,
        // so the first edge thickens toward larger angles and the last toward smaller ones.
        const double a = deg * DegToRad, n = a + inward * std::numbers::pi / 2;
        const float c = static_cast<float>(std::cos(a)), sn = static_cast<float>(std::sin(a));
        const float nx = Outline * static_cast<float>(std::cos(n)), ny = Outline * static_cast<float>(std::sin(n));
        const int i = static_cast<int>(v.size());
        v.push_back({hubRadius * c, hubRadius * sn, 0});
        v.push_back({c, sn, 0});
        v.push_back({c + nx, sn + ny, 0});
        v.push_back({hubRadius * c + nx, hubRadius * sn + ny, 0});
        edge.insert(edge.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
    };
    band(hubRadius, 1.0f, fill);
    band(1.0f - Outline, 1.0f, edge);
    band(hubRadius, hubRadius + Outline, edge);
    ray(fromDeg, 1);
    ray(toDeg, -1);
    band(1.0f, 1.0f + Halo, glow);
    mesh->clear();
    mesh->setVertices(std::move(v));
    // The submesh numbers, the Part values and the order of the colours below have to agree.
    mesh->setSubMeshCount(3);
    mesh->setTriangles(std::move(fill), Fill);
    mesh->setTriangles(std::move(edge), Edge);
    mesh->setTriangles(std::move(glow), Glow);
    Color halo = UiStyle::Accent;
    halo.a = 110;
    object().get<MeshDisplay>()->setColors({fillColour(1), UiStyle::Accent, halo});
}

}  // namespace rz
