/*
 * Runs a gravity-free Box2D world in fixed steps and turns contacts into onTriggerContact calls.
 * Contacts come from two sources: those Box2D reports, kept when a body's turn in the previous
 * step led to them, and those addSweptContacts works out for colliders passed over between two
 * poses. Both wait in contacts_->begun until the end of the step, so handlers run when the world
 * is no longer stepping.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Behaviour.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/TriggerCollider.h"

namespace rz {

// Records contacts instead of acting on them, since Box2D locks the world during its callbacks and
// a handler may want to change it.
class PhysicsWorld::ContactBuffer : public b2ContactListener {
public:
    struct Pair { TriggerCollider* a; TriggerCollider* b; };
    std::vector<Pair> begun;
    void BeginContact(b2Contact* contact) override {
        auto* a = reinterpret_cast<TriggerCollider*>(contact->GetFixtureA()->GetUserData().pointer);
        auto* b = reinterpret_cast<TriggerCollider*>(contact->GetFixtureB()->GetUserData().pointer);
        if (a && b) begun.push_back({a, b});
    }
};

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))), contacts_(std::make_unique<ContactBuffer>()) {
    world_->SetContactListener(contacts_.get());
    world_->SetAllowSleeping(true);
}

PhysicsWorld::~PhysicsWorld() {
    // Components unregister themselves before the world goes; anything left is released here.
    for (auto* c : colliders_) c->release();
    world_->SetContactListener(nullptr);
}

void PhysicsWorld::add(RigidBody2D* b) { bodies_.push_back(b); }

bool PhysicsWorld::anyMoving() const {
    for (const RigidBody2D* b : bodies_) {
        if (!b->object().shownInHierarchy() || b->sleeping()) continue;
        const b2Vec2 v = b->body()->GetLinearVelocity();
        if (b->body()->GetAngularVelocity() != 0.0f || v.x != 0.0f || v.y != 0.0f) return true;
    }
    return false;
}
void PhysicsWorld::remove(RigidBody2D* b) { std::erase(bodies_, b); }
void PhysicsWorld::add(TriggerCollider* c) { colliders_.push_back(c); }
void PhysicsWorld::remove(TriggerCollider* c) {
    std::erase(colliders_, c);
    // Waiting pairs would otherwise keep a pointer to the removed collider. Those that deliver has
    // already taken out are beyond reach here, which is why it checks colliders_ itself.
    std::erase_if(contacts_->begun, [&](const ContactBuffer::Pair& p) { return p.a == c || p.b == c; });
}

void PhysicsWorld::advance(double dt) {
    accumulator_ += dt;
    // A small tolerance so that 1/60 s frames do not drift a step late through rounding.
    while (accumulator_ + 1e-9 >= FixedStep) {
        // The remainder carries over: a frame of two and a half steps runs two and leaves half a
        // step.
        accumulator_ -= FixedStep;
        step();
    }
}

void PhysicsWorld::prepare() {
    for (auto* b : bodies_) b->syncFromObject();
    for (auto* c : colliders_) c->prepare();
}

void PhysicsWorld::step() {
    prepare();
    std::vector<float> before;
    before.reserve(bodies_.size());
    // Read after prepare, so what prepare changes is not counted as this step's motion. Entries
    // match bodies_ by index, so bodies_ must not change before addSweptContacts has run.
    for (auto* b : bodies_) before.push_back(b->body()->GetAngle());
    // Box2D looks for new contacts at the start of a step, at the poses the last step's motion
    // left: a contact begun now is real only where a body moved in that step and code has not
    // placed it since.
    std::vector<const b2Body*> broughtTogether;
    // Poses are compared exactly, and p.body by address alone, as that body may be gone. On the
    // first step lastStep_ is empty, so the contacts Box2D reports then are dropped below.
    for (const Pose& p : lastStep_) {
        for (auto* b : bodies_)
            if (b->body() == p.body && p.moved && b->body()->GetPosition() == b2Vec2(p.x, p.y) &&
                b->body()->GetAngle() == p.angle)
                broughtTogether.push_back(p.body);
    }
    world_->Step(FixedStep, 8, 3);
    std::erase_if(contacts_->begun, [&](const ContactBuffer::Pair& pair) {
        auto carriedByMover = [&](const TriggerCollider* c) {
            const b2Fixture* f = c->fixture();
            return f && std::find(broughtTogether.begin(), broughtTogether.end(), f->GetBody()) != broughtTogether.end();
        };
        return !carriedByMover(pair.a) && !carriedByMover(pair.b);
    });
    lastStep_.clear();
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        const b2Body* b = bodies_[i]->body();
        // The moved flag looks at the angle alone; a body that shifted without turning does not
        // count.
        lastStep_.push_back({b, b->GetPosition().x, b->GetPosition().y, b->GetAngle(), b->GetAngle() != before[i]});
    }
    // Added after the filter above, because these come from this step's motion, not the last
    // one's.
    addSweptContacts(before);
    for (auto* b : bodies_) b->syncToObject();
    deliver();
}

namespace {
// Centre (in its body's frame) and reach of a sensor's shape.
bool shapeCentre(const b2Fixture* f, b2Vec2& centre, float& reach) {
    if (!f) return false;
    const b2Shape* s = f->GetShape();
    if (s->GetType() == b2Shape::e_circle) {
        const auto* c = static_cast<const b2CircleShape*>(s);
        centre = c->m_p;
        reach = c->m_radius;
        return true;
    }
    if (s->GetType() == b2Shape::e_polygon) {
        const auto* p = static_cast<const b2PolygonShape*>(s);
        centre = p->m_centroid;
        reach = 0;
        for (int i = 0; i < p->m_count; ++i) reach = std::max(reach, (p->m_vertices[i] - centre).Length());
        return true;
    }
    return false;
}
}  // namespace

// A collider on a turning body can jump over a fixed one between two poses. Its centre moves on a
// circle around the body's origin, so a fixed centre near that circle and within the angle turned
// was passed. The body is taken to turn in place, at its position after the step.
void PhysicsWorld::addSweptContacts(const std::vector<float>& anglesBefore) {
    constexpr float TwoPi = 6.28318530717958647692f;
    // The fixed sensors (the pointers), found once per step rather than once per peg.
    struct Fixed {
        TriggerCollider* collider;
        b2Vec2 centre;  // world
        float reach;
    };
    std::vector<Fixed> fixedOnes;
    for (TriggerCollider* c : colliders_) {
        b2Fixture* f = c->fixture();
        b2Vec2 local;
        float reach = 0;
        if (!f || f->GetBody()->GetType() != b2_staticBody || !shapeCentre(f, local, reach)) continue;
        fixedOnes.push_back({c, f->GetBody()->GetWorldPoint(local), reach});
    }
    if (fixedOnes.empty()) return;
    for (std::size_t bi = 0; bi < bodies_.size(); ++bi) {
        b2Body* body = bodies_[bi]->body();
        if (!body->IsEnabled()) continue;
        const float a0 = anglesBefore[bi], a1 = body->GetAngle(), turned = a1 - a0;
        if (turned == 0.0f) continue;
        const b2Vec2 pivot = body->GetPosition();
        for (TriggerCollider* mover : colliders_) {
            b2Fixture* mf = mover->fixture();
            if (!mf || mf->GetBody() != body) continue;
            b2Vec2 local;
            float mReach = 0;
            if (!shapeCentre(mf, local, mReach)) continue;
            const float r = local.Length();
            const float theta0 = std::atan2(local.y, local.x) + a0;
            for (const Fixed& fixed : fixedOnes) {
                const b2Vec2 p = fixed.centre - pivot;
                const float reach = mReach + fixed.reach;
                if (std::fabs(p.Length() - r) >= reach) continue;  // not on the mover's ring
                // overlapping at either end of the step is Box2D's own business
                auto at = [&](float angle) {
                    return b2Vec2(r * std::cos(angle) - p.x, r * std::sin(angle) - p.y).Length() < reach;
                };
                const float theta1 = theta0 + turned;
                if (at(theta0) || at(theta1)) continue;
                // The angle from the mover's start to the fixed centre in the direction of
                // turning, brought into 0 to 2 pi. With theta0 at 3.0, the fixed centre at -3.0
                // and a turn of 0.5, -6.0 becomes 0.28 and counts as passed; with a turn of -0.5
                // it is 6.0 and does not.
                float d = std::atan2(p.y, p.x) - theta0;
                if (turned < 0) d = -d;
                d = std::fmod(d, TwoPi);
                if (d < 0) d += TwoPi;
                if (d > 0 && d < std::fabs(turned)) contacts_->begun.push_back({mover, fixed.collider});
            }
        }
    }
}

void PhysicsWorld::deliver() {
    std::vector<ContactBuffer::Pair> pairs;
    // Taken out first, since a handler that removes a collider makes remove erase from begun
    // during the loop.
    pairs.swap(contacts_->begun);
    auto tell = [&](TriggerCollider* sensor, TriggerCollider* other) {
        if (!sensor->fixture() || !sensor->fixture()->IsSensor()) return;
        for (Behaviour* beh : sensor->object().getAll<Behaviour>()) {
            // a handler may remove or hide either collider: check before each call
            if (std::find(colliders_.begin(), colliders_.end(), other) == colliders_.end()) return;
            if (beh->activeAndEnabled()) beh->onTriggerContact(*other);
        }
    };
    for (auto& p : pairs) {
        if (std::find(colliders_.begin(), colliders_.end(), p.a) == colliders_.end()) continue;
        if (std::find(colliders_.begin(), colliders_.end(), p.b) == colliders_.end()) continue;
        tell(p.a, p.b);
        // Handlers of the first call may have removed either one; the search compares addresses,
        // so a destroyed collider is not touched.
        if (std::find(colliders_.begin(), colliders_.end(), p.b) == colliders_.end()) continue;
        if (std::find(colliders_.begin(), colliders_.end(), p.a) == colliders_.end()) continue;
        tell(p.b, p.a);
    }
}

}  // namespace rz
