// 2D physics on Box2D with zero gravity, stepped at a fixed 0.02 s (frame step 5). Keeps the
// bodies and trigger colliders of the scene in step with their objects: placement changed by
// code is pushed to the body before a step, the body's rotation is written back after it.
// Trigger contacts begun in a step are buffered and delivered after the step to the
// behaviours on each sensor's object, with the other collider. A contact begins only where a
// step's motion brings two colliders together: colliders that code places on top of each other
// (made, shown, or a body turned by setting its rotation) are taken as touching already, and
// touch anew only once motion has parted them and brought them together again.
// Box2D moves a body by at most a quarter turn per step (b2_maxRotation), so the angular
// speed is capped at 0.25 turn / 0.02 s = 4500 degrees per second; scenes choose inertias
// so that their strongest impulse stays under it.
#pragma once
#include <memory>
#include <vector>

class b2World;
class b2Body;

namespace rz {

class RigidBody2D;
class TriggerCollider;

class PhysicsWorld {
public:
    static constexpr float FixedStep = 0.02f;
    static constexpr float MaxAngularSpeedDegrees = 4500.0f;

    PhysicsWorld();
    ~PhysicsWorld();

    // Runs as many fixed steps as the accumulated time allows.
    void advance(double dt);
    void step();  // one fixed step with contact delivery
    // A shown body is turning or moving (its object's placement changes with the steps).
    bool anyMoving() const;

    b2World& world() { return *world_; }
    void add(RigidBody2D* b);
    void remove(RigidBody2D* b);
    void add(TriggerCollider* c);
    void remove(TriggerCollider* c);

private:
    class ContactBuffer;
    void prepare();
    void deliver();
    // Sensors on a fast-turning body can pass a fixed sensor between two steps without ever
    // overlapping it at a step's end, where Box2D looks; such a pass is added as a contact.
    void addSweptContacts(const std::vector<float>& anglesBefore);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactBuffer> contacts_;
    std::vector<RigidBody2D*> bodies_;
    std::vector<TriggerCollider*> colliders_;
    struct Pose {
        const b2Body* body;
        float x, y, angle;  // where the last step left it
        bool moved;         // the last step turned it
    };
    std::vector<Pose> lastStep_;
    double accumulator_ = 0;
};

}  // namespace rz
