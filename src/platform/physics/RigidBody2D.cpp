/*
 * Ties a Box2D dynamic body to a scene object so that their placements agree around each physics
 * step. Before a step syncFromObject() pushes a placement changed by code to the body, and after
 * it syncToObject() writes the body's angle back. lastAngle_ and lastPos_ hold the placement last
 * shared and decide whether a push is needed. Box2D works in radians, the rest in degrees.
 * onAttached() creates the body, so it must come before the calls that use it.
 */
#include "platform/physics/RigidBody2D.h"

#include <box2d/box2d.h>

#include <cmath>
#include <numbers>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/core/SceneObject.h"

namespace rz {

namespace {
constexpr float RadToDeg = 180.0f / std::numbers::pi_v<float>;
constexpr float DegToRad = std::numbers::pi_v<float> / 180.0f;

// fmod keeps the sign, so -450 gives -90 and then 270. A tiny negative such as -1e-6 rounds to
// exactly 360 when 360 is added in float; the last test turns that into 0.
float normalise(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f) r = 0.0f;
    return r;
}
}  // namespace

RigidBody2D::~RigidBody2D() {
    engine().physics().remove(this);
    if (body_) engine().physics().world().DestroyBody(body_);
}

void RigidBody2D::onAttached() {
    engine().physics().add(this);
    create();
}

void RigidBody2D::create() {
    b2BodyDef bd;
    bd.type = b2_dynamicBody;
    Vec3 p = object().worldPosition();
    bd.position.Set(p.x, p.y);
    bd.angle = object().worldRotationZ() * DegToRad;
    bd.angularDamping = def_.angularDrag;
    bd.allowSleep = def_.allowSleep;
    bd.enabled = object().shownInHierarchy();
    body_ = engine().physics().world().CreateBody(&bd);
    lastAngle_ = object().worldRotationZ();
    lastPos_ = {p.x, p.y};
    applyMass();
}

// Box2D derives mass from fixture densities, and the trigger fixtures have density 0, so these
// values must be set again after a fixture is destroyed.
void RigidBody2D::applyMass() {
    b2MassData md;
    md.mass = def_.mass;
    md.center.SetZero();
    md.I = def_.inertia;
    body_->SetMassData(&md);
}

void RigidBody2D::onShownChanged(bool shown) {
    if (body_) body_->SetEnabled(shown);
}

float RigidBody2D::angularVelocity() const { return body_->GetAngularVelocity() * RadToDeg; }

void RigidBody2D::setAngularVelocity(float degreesPerSecond) {
    body_->SetAngularVelocity(degreesPerSecond * DegToRad);
}

void RigidBody2D::setAngularDrag(float drag) {
    def_.angularDrag = drag;
    body_->SetAngularDamping(drag);
}

void RigidBody2D::addTorqueImpulse(float impulse) { body_->ApplyAngularImpulse(impulse, true); }

float RigidBody2D::rotation() const { return normalise(body_->GetAngle() * RadToDeg); }

void RigidBody2D::setRotation(float degrees) {
    body_->SetTransform(body_->GetPosition(), degrees * DegToRad);
    object().setWorldRotationZ(degrees);
    // Read back from the object, not copied from degrees, because syncFromObject() compares
    // exactly with what the object returns.
    lastAngle_ = object().worldRotationZ();
}

bool RigidBody2D::sleeping() const { return !body_->IsAwake(); }

float RigidBody2D::rawAngle() const { return body_->GetAngle() * RadToDeg; }

void RigidBody2D::syncFromObject() {
    Vec3 p = object().worldPosition();
    float a = object().worldRotationZ();
    if (a != lastAngle_ || p.x != lastPos_.x || p.y != lastPos_.y) {
        body_->SetTransform(b2Vec2(p.x, p.y), a * DegToRad);
        lastAngle_ = a;
        lastPos_ = {p.x, p.y};
    }
    // the body turns about a fixed pivot
    body_->SetLinearVelocity(b2Vec2(0, 0));
}

void RigidBody2D::syncToObject() {
    if (!body_->IsEnabled()) return;
    // Box2D never wraps a body's angle: after many spins its float angle loses the low bits
    // and rest positions snap to a coarse grid. A body at rest is wound back to one turn.
    const float turn = 2.0f * std::numbers::pi_v<float>;
    // fmod keeps the direction the body points: 750 degrees becomes 30.
    if (!body_->IsAwake() && std::fabs(body_->GetAngle()) >= turn)
        body_->SetTransform(body_->GetPosition(), std::fmod(body_->GetAngle(), turn));
    float a = rotation();
    // keep the object's rotation in 0..360 so that readers of the placement see the same angle
    object().setWorldRotationZ(a);
    lastAngle_ = object().worldRotationZ();
    b2Vec2 p = body_->GetPosition();
    lastPos_ = {p.x, p.y};
}

}  // namespace rz
