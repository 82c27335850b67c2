// A trigger collider (a Box2D sensor): a circle or a box in its object's placement, fixed to
// the rigid body on its object or the nearest parent with one, or standing alone. Its tag is
// its object's tag. Colliders of hidden objects take no part.
#pragma once
#include <string>

#include "platform/core/Affine2.h"
#include "platform/core/Component.h"
#include "platform/core/Vec2.h"

class b2Fixture;
class b2Body;

namespace rz {

class RigidBody2D;

class TriggerCollider : public Component {
public:
    enum class Shape { Circle, Box };
    TriggerCollider() = default;

    void setCircle(float radius, Vec2 offset = {});
    void setBox(Vec2 size, Vec2 offset = {});
    const std::string& tag() const;

    ~TriggerCollider() override;
    void onAttached() override;
    void onShownChanged(bool shown) override;

    // Engine side.
    void prepare();  // creates or refreshes the fixture before a step
    void release();  // destroys the fixture
    b2Fixture* fixture() const { return fixture_; }

private:
    Shape shape_ = Shape::Circle;
    float radius_ = 0.1f;
    Vec2 size_{0.1f, 0.1f};
    Vec2 offset_{};
    b2Fixture* fixture_ = nullptr;
    b2Body* ownBody_ = nullptr;  // static body when no rigid body carries it
    RigidBody2D* carrier_ = nullptr;
    Affine2 builtWith_{};
    bool dirty_ = true;
};

}  // namespace rz
