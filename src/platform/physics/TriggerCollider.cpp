/*
 * Keeps one Box2D sensor fixture matched to a collider's object. Setters and visibility changes
 * only mark the collider dirty or release its fixture; prepare(), run before a step, decides
 * whether the fixture can stay, its body must move, or it must be rebuilt. The fixture sits on the
 * nearest shown rigid body's Box2D body, or on a static body that the collider owns itself.
 */
#include "platform/physics/TriggerCollider.h"

#include <box2d/box2d.h>

#include <cmath>
#include <numbers>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/core/SceneObject.h"

namespace rz {

namespace {
constexpr float DegToRad = std::numbers::pi_v<float> / 180.0f;
}

TriggerCollider::~TriggerCollider() {
    release();
    engine().physics().remove(this);
}

void TriggerCollider::onAttached() { engine().physics().add(this); }

void TriggerCollider::onShownChanged(bool shown) {
    if (!shown) release();
    dirty_ = true;
}

void TriggerCollider::setCircle(float radius, Vec2 offset) {
    shape_ = Shape::Circle;
    radius_ = radius;
    offset_ = offset;
    dirty_ = true;
}

void TriggerCollider::setBox(Vec2 size, Vec2 offset) {
    shape_ = Shape::Box;
    size_ = size;
    offset_ = offset;
    dirty_ = true;
}

const std::string& TriggerCollider::tag() const { return object().tag(); }

// Can be called repeatedly, as each pointer is cleared once its target is destroyed. Destroying a
// fixture makes Box2D recompute the body's mass from the fixtures left, so the carrier has to set
// its own mass and inertia again.
void TriggerCollider::release() {
    if (fixture_) {
        fixture_->GetBody()->DestroyFixture(fixture_);
        fixture_ = nullptr;
        if (carrier_) carrier_->applyMass();
    }
    if (ownBody_) {
        engine().physics().world().DestroyBody(ownBody_);
        ownBody_ = nullptr;
    }
    carrier_ = nullptr;
}

void TriggerCollider::prepare() {
    if (!object().shownInHierarchy()) return;
    RigidBody2D* carrier = object().getInParents<RigidBody2D>();
    if (carrier && !carrier->object().shownInHierarchy()) carrier = nullptr;
    // The shape is kept in the frame of the body that carries it.
    Affine2 rel = object().worldMatrix();
    if (carrier) {
        // Box2D keeps the body's position and rotation; scale stays in the shape
        float a = carrier->object().worldRotationZ() * DegToRad;
        Vec3 bp = carrier->object().worldPosition();
        Affine2 bodyFrame{std::cos(a), std::sin(a), -std::sin(a), std::cos(a), bp.x, bp.y};
        rel = bodyFrame.inverse() * object().worldMatrix();
    }
    // Turning the carrier moves collider and body frame together, so rel stays the same but for
    // rounding, which the tolerance absorbs. Without it a spinning body would get new fixtures
    // again and again.
    bool same = fixture_ && carrier == carrier_ && std::fabs(rel.a - builtWith_.a) < 1e-5f &&
                std::fabs(rel.b - builtWith_.b) < 1e-5f && std::fabs(rel.c - builtWith_.c) < 1e-5f &&
                std::fabs(rel.d - builtWith_.d) < 1e-5f && std::fabs(rel.tx - builtWith_.tx) < 1e-5f &&
                std::fabs(rel.ty - builtWith_.ty) < 1e-5f;
    if (!carrier && ownBody_ && fixture_ && !dirty_) {
        // a lone collider follows its object
        Vec3 p = object().worldPosition();
        float a = object().worldRotationZ() * DegToRad;
        b2Vec2 cur = ownBody_->GetPosition();
        if (cur.x != p.x || cur.y != p.y || ownBody_->GetAngle() != a) ownBody_->SetTransform(b2Vec2(p.x, p.y), a);
        return;
    }
    if (same && !dirty_) return;
    release();
    dirty_ = false;
    b2Body* body = nullptr;
    Affine2 shapeFrame = rel;
    if (carrier) {
        body = carrier->body();
    } else {
        b2BodyDef bd;
        bd.type = b2_staticBody;
        Vec3 p = object().worldPosition();
        float a = object().worldRotationZ() * DegToRad;
        bd.position.Set(p.x, p.y);
        bd.angle = a;
        ownBody_ = engine().physics().world().CreateBody(&bd);
        body = ownBody_;
        Vec2 s = object().worldScale();
        // The static body already holds position and rotation, so only the scale goes into the
        // shape.
        shapeFrame = Affine2{s.x, 0, 0, s.y, 0, 0};
    }
    b2FixtureDef fd;
    fd.isSensor = true;
    fd.density = 0;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(this);
    b2CircleShape circle;
    b2PolygonShape box;
    if (shape_ == Shape::Circle) {
        Vec2 c = shapeFrame.apply(offset_);
        // Length of the transformed x axis, which leaves rotation out: a scale of 2 turned by 90
        // degrees has a = 0 and b = 2, giving 2. A circle stays a circle under uneven scale and
        // follows x.
        float sx = std::sqrt(shapeFrame.a * shapeFrame.a + shapeFrame.b * shapeFrame.b);
        circle.m_p.Set(c.x, c.y);
        circle.m_radius = std::max(0.001f, radius_ * sx);
        fd.shape = &circle;
    } else {
        b2Vec2 pts[4];
        Vec2 h{size_.x / 2, size_.y / 2};
        Vec2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
        for (int i = 0; i < 4; ++i) {
            Vec2 q = shapeFrame.apply(offset_ + corners[i]);
            pts[i].Set(q.x, q.y);
        }
        box.Set(pts, 4);
        fd.shape = &box;
    }
    // CreateFixture clones the shape, so the local circle and box may go out of scope afterwards.
    fixture_ = body->CreateFixture(&fd);
    carrier_ = carrier;
    builtWith_ = rel;
    if (carrier_) carrier_->applyMass();
}

}  // namespace rz
