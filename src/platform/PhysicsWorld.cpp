/*
 * Runs a Box2D world without gravity in fixed steps and turns the contacts it finds into
 * onTriggerContact calls. A step copies the objects' state into the bodies, steps the world,
 * copies the bodies back and only then delivers the contacts buffered meanwhile. Bodies and
 * colliders are plain pointers the world doesn't own.
 */
#include "platform/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/Behaviour.h"
#include "platform/RigidBody2D.h"
#include "platform/SceneObject.h"
#include "platform/TriggerCollider.h"

namespace rz {

class PhysicsWorld::ContactBuffer : public b2ContactListener {
public:
    struct Pair { TriggerCollider* a; TriggerCollider* b; };
    std::vector<Pair> begun;
    // Box2D locks the world during Step, when bodies and fixtures can't be made or destroyed, so
    // the pair is only noted here.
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
void PhysicsWorld::remove(RigidBody2D* b) { std::erase(bodies_, b); }
void PhysicsWorld::add(TriggerCollider* c) { colliders_.push_back(c); }
void PhysicsWorld::remove(TriggerCollider* c) {
    std::erase(colliders_, c);
    // A pair still waiting for delivery would otherwise keep a pointer to the removed collider.
    std::erase_if(contacts_->begun, [&](const ContactBuffer::Pair& p) { return p.a == c || p.b == c; });
}

void PhysicsWorld::advance(double dt) {
    // Time short of a full step is carried over: 2.5 steps' worth runs two and leaves half for the
    // next call.
    accumulator_ += dt;
    // A small tolerance so that 1/60 s frames do not drift a step late through rounding.
    while (accumulator_ + 1e-9 >= FixedStep) {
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
    world_->Step(FixedStep, 8, 3);
    ++steps_;
    for (auto* b : bodies_) b->syncToObject();
    deliver();
}

void PhysicsWorld::deliver() {
    std::vector<ContactBuffer::Pair> pairs;
    // Swapping empties the buffer first, so a remove() called by a handler can't disturb the loop
    // below.
    pairs.swap(contacts_->begun);
    auto tell = [&](TriggerCollider* sensor, TriggerCollider* other) {
        if (!sensor->fixture() || !sensor->fixture()->IsSensor()) return;
        sensor->countContact();
        for (Behaviour* beh : sensor->object().getAll<Behaviour>()) {
            // a handler may remove or hide either collider: check before each call
            if (std::find(colliders_.begin(), colliders_.end(), other) == colliders_.end()) return;
            if (beh->activeAndEnabled()) beh->onTriggerContact(*other);
        }
    };
    for (auto& p : pairs) {
        if (std::find(colliders_.begin(), colliders_.end(), p.a) == colliders_.end()) continue;
        if (std::find(colliders_.begin(), colliders_.end(), p.b) == colliders_.end()) continue;
        // A side that isn't a sensor is passed over, so two sensors give two notices, a sensor and
        // a solid collider one.
        tell(p.a, p.b);
        if (std::find(colliders_.begin(), colliders_.end(), p.b) == colliders_.end()) continue;
        if (std::find(colliders_.begin(), colliders_.end(), p.a) == colliders_.end()) continue;
        tell(p.b, p.a);
    }
}

}  // namespace rz
