// A dynamic 2D rigid body that turns about its object's position (it never translates):
// angular velocity in degrees per second (counter-clockwise positive), angular drag (Box2D
// angular damping), a torque impulse that changes the angular velocity at once by
// impulse / inertia, and its rotation, reported 0 to under 360. Sleeping is on: a body whose
// spin has died away falls asleep and then reports an angular velocity of exactly 0.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Vec2.h"

class b2Body;

namespace rz {

struct BodyDef {
    float inertia = 1.0f;       // kg m^2 about the centre
    float mass = 1.0f;
    float angularDrag = 0.05f;
    bool allowSleep = true;
};

class RigidBody2D : public Component {
public:
    explicit RigidBody2D(BodyDef def = {}) : def_(def) {}
    ~RigidBody2D() override;
    void onAttached() override;
    void onShownChanged(bool shown) override;

    float angularVelocity() const;          // degrees per second
    void setAngularVelocity(float degreesPerSecond);
    float angularDrag() const { return def_.angularDrag; }
    void setAngularDrag(float drag);
    float inertia() const { return def_.inertia; }
    void addTorqueImpulse(float impulse);
    float rotation() const;                 // degrees, 0 to under 360
    void setRotation(float degrees);
    bool sleeping() const;
    // The physics engine's own angle in degrees, not wrapped (diagnostics and tests).
    float rawAngle() const;

    // Engine side.
    b2Body* body() const { return body_; }
    void syncFromObject();  // before a step
    void syncToObject();    // after a step
    void applyMass();

private:
    void create();
    BodyDef def_;
    b2Body* body_ = nullptr;
    float lastAngle_ = 0;   // degrees, as last written to the object
    Vec2 lastPos_{};
};

}  // namespace rz
