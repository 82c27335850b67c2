// A wheel to spin many times without drawing, for the fairness test and the fairness study:
// one rigid body with a wheel's settings in a headless engine, spun by a torque impulse and
// stepped at the physics' fixed step until it is at rest (angular velocity exactly 0), and
// the result rules that turn its rest rotation into a winner (the custom wheel's slices, the
// default wheel's table) with the share of the turn each winner owns.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/core/SceneObject.h"
#include "wheel/default/DefaultWheelTable.h"
#include "wheel/custom/SliceTest.h"

namespace rzfair {

// The slice of an n-slice custom wheel under the pointer (90 degrees) at rotation g, or -1
// for none: the first slice the wheel's own result check accepts.
inline int customSliceAt(int n, float g) {
    for (int i = 0; i < n; ++i)
        if (rz::SliceTest::underPointer(g, i, n)) return i;
    return -1;
}

// Width in degrees of each slice of an n-slice custom wheel: its expected share of wins.
inline std::vector<double> customSliceShares(int n) {
    std::vector<double> w;
    for (int i = 0; i < n; ++i) w.push_back(rz::SliceTest::border(i + 1, n) - rz::SliceTest::border(i, n));
    return w;
}

// Width in degrees over which each row of the default wheel's table is the one shown (the
// later row wins where two hold), measured on a fine grid of the turn.
inline std::vector<double> defaultRowShares() {
    constexpr int Steps = 360000;  // 0.001 degree
    std::vector<double> w(rz::DefaultWheelTable::RowCount, 0.0);
    for (int k = 0; k < Steps; ++k) {
        const float x = static_cast<float>((k + 0.5) * 360.0 / Steps);
        const int row = rz::DefaultWheelTable::rowAt(x);
        if (row >= 0) w[static_cast<std::size_t>(row)] += 360.0 / Steps;
    }
    return w;
}

struct WheelSettings {
    float inertia = 6.764f;  // kg m^2
    float drag = 0.8f;       // angular drag while it spins
    float mass = 1.0f;
};

// Total turn in radians of a spin from rest, before the body falls asleep: the impulse
// gives the angular velocity impulse / inertia and each step scales it by 1 / (1 + h*drag),
// so the steps add up to exactly impulse / (inertia * drag).
inline double idealTurnRadians(const WheelSettings& s, double impulse) { return impulse / (s.inertia * s.drag); }

// A bare wheel body in its own headless engine (no scene, no display).
class BareWheel {
public:
    explicit BareWheel(const WheelSettings& s, rz::EngineOptions options = quietOptions())
        : engine_(options), settings_(s) {
        auto& o = engine_.createObject("Wheel");
        body_ = &o.add<rz::RigidBody2D>(rz::BodyDef{s.inertia, s.mass, s.drag, true});
    }

    static rz::EngineOptions quietOptions() {
        rz::EngineOptions o;
        o.headless = true;
        o.seed = 1;
        o.quietLog = true;
        o.sound = false;
        o.dataDir = "/nonexistent-razuvad-fairness";  // never written: the rig touches no file
        return o;
    }

    rz::RigidBody2D& body() { return *body_; }
    rz::Engine& engine() { return engine_; }

    // Back to rotation 0, as after a fight-mode removal.
    void resetRotation() { body_->setRotation(0.0f); }

    // Spins with `impulse` from where the wheel stands and returns its rest rotation
    // (degrees, 0 to under 360); steps counts the fixed steps it took.
    float spin(float impulse, int* steps = nullptr) {
        body_->setAngularDrag(settings_.drag);
        body_->addTorqueImpulse(impulse);
        int n = 0;
        // a minute of physics is far beyond any spin; the guard only ends a broken body
        while (body_->angularVelocity() != 0.0f && n < 3000) {
            engine_.physics().step();
            ++n;
        }
        if (steps) *steps = n;
        return body_->rotation();
    }

private:
    rz::Engine engine_;
    WheelSettings settings_;
    rz::RigidBody2D* body_ = nullptr;
};

}  // namespace rzfair
