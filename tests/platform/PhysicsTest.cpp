// The physics wrapper: torque impulses, angular drag down to an exact rest, rotation range,
// and trigger contacts between a turning body's sensors and a fixed one.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/TriggerCollider.h"
#include "support/EngineFixture.h"

namespace {

class PhysicsTest : public ::testing::Test {
protected:
    rztest::TempDir dir;
    rz::Engine engine{rztest::testOptions(dir)};
};

TEST_F(PhysicsTest, TorqueImpulseChangesAngularVelocityByImpulseOverInertia) {
    struct Case { float inertia, impulse; };
    for (Case c : {Case{6.764f, 50}, Case{6.764f, 503}, Case{2.0f, -10}}) {
        auto& o = engine.createObject("wheel");
        auto& body = o.add<rz::RigidBody2D>(rz::BodyDef{c.inertia, 1, 0, true});
        body.addTorqueImpulse(c.impulse);
        float expected = c.impulse / c.inertia * 180.0f / 3.14159265f;
        EXPECT_NEAR(body.angularVelocity(), expected, std::fabs(expected) * 1e-5f);
        o.remove();
        engine.runFrame();
    }
}

TEST_F(PhysicsTest, DragBringsASpunBodyToExactlyZeroAndItStaysPut) {
    auto& o = engine.createObject("wheel");
    auto& body = o.add<rz::RigidBody2D>(rz::BodyDef{6.764f, 1, 0.8f, true});
    body.addTorqueImpulse(120);
    engine.runFrame();
    EXPECT_GT(body.angularVelocity(), 0.0f);
    ASSERT_TRUE(engine.runUntil([&] { return body.angularVelocity() == 0.0f; }, 60));
    float rest = body.rotation();
    EXPECT_GE(rest, 0.0f);
    EXPECT_LT(rest, 360.0f);
    engine.runSeconds(2);
    EXPECT_EQ(body.angularVelocity(), 0.0f);
    EXPECT_EQ(body.rotation(), rest);
    EXPECT_NEAR(o.worldRotationZ(), rest, 1e-3);
    // total turn is about impulse / (inertia * drag) radians
    double turned = 120.0 / (6.764 * 0.8);
    double turns = std::floor(turned / (2 * 3.14159265358979));
    double expectedRest = std::fmod(turned * 180 / 3.14159265358979, 360.0);
    (void)turns;
    EXPECT_NEAR(rest, expectedRest, 3.0);
}

TEST_F(PhysicsTest, RotationIsReportedInZeroTo360AndCanBeSet) {
    auto& o = engine.createObject("wheel");
    auto& body = o.add<rz::RigidBody2D>(rz::BodyDef{1, 1, 0, true});
    body.setRotation(-90);
    EXPECT_NEAR(body.rotation(), 270, 1e-3);
    body.setRotation(725);
    EXPECT_NEAR(body.rotation(), 5, 1e-3);
    o.setLocalRotation({0, 0, 30});  // placement set by code reaches the body at the next step
    engine.runFrames(2);
    EXPECT_NEAR(body.rotation(), 30, 1e-3);
}

TEST_F(PhysicsTest, StrongestForceIsNotClippedAtTheChosenStep) {
    auto& o = engine.createObject("wheel");
    auto& body = o.add<rz::RigidBody2D>(rz::BodyDef{6.764f, 1, 0, true});
    body.addTorqueImpulse(503);
    float before = body.angularVelocity();
    ASSERT_LT(before, rz::PhysicsWorld::MaxAngularSpeedDegrees);
    engine.physics().step();
    EXPECT_NEAR(body.rotation(), before * rz::PhysicsWorld::FixedStep, 0.01);
}

class Tally : public rz::Behaviour {
public:
    std::vector<std::string> tags;
    void onTriggerContact(rz::TriggerCollider& other) override { tags.push_back(other.tag()); }
};

TEST_F(PhysicsTest, TriggerContactsFireWithTheOtherTagAsTheBodyTurnsPegsPastAPointer) {
    auto& wheel = engine.createObject("wheel");
    auto& body = wheel.add<rz::RigidBody2D>(rz::BodyDef{1, 1, 0, true});
    for (int i = 0; i < 4; ++i) {  // four pegs on a ring of radius 1
        auto& peg = engine.createObject("peg", &wheel);
        float a = static_cast<float>(i) * 3.14159265f / 2 + 0.3f;
        peg.setLocalPosition({std::cos(a), std::sin(a), 0});
        peg.setTag("Check");
        peg.add<rz::TriggerCollider>().setCircle(0.05f);
    }
    auto& pointer = engine.createObject("pointer");
    pointer.setLocalPosition({0, 1, 0});
    pointer.setTag("Kim");
    pointer.add<rz::TriggerCollider>().setBox({0.05f, 0.2f});
    auto& tally = pointer.add<Tally>();
    auto& pegTally = engine.findByName("peg")->add<Tally>();
    body.setAngularVelocity(90);  // a quarter turn per second: one peg passes per second
    engine.runSeconds(4.0);
    EXPECT_EQ(tally.tags, (std::vector<std::string>(4, "Check")));
    EXPECT_EQ(pegTally.tags, (std::vector<std::string>{"Kim"}));
}

// Colliders that code puts on top of each other touch already: a peg made on the pointer, or a
// wheel turned onto it by setting its rotation, is no contact; turning away and back is one.
TEST_F(PhysicsTest, OnlyMotionBeginsAContactNotPlacement) {
    auto& wheel = engine.createObject("wheel");
    auto& body = wheel.add<rz::RigidBody2D>(rz::BodyDef{1, 1, 0, true});
    auto& pointer = engine.createObject("pointer");
    pointer.setLocalPosition({0, 1, 0});
    auto& tally = pointer.add<Tally>();
    pointer.add<rz::TriggerCollider>().setCircle(0.05f);
    auto& peg = engine.createObject("peg", &wheel);
    peg.setTag("Check");
    peg.setLocalPosition({0, 1, 0});  // made on the pointer
    peg.add<rz::TriggerCollider>().setCircle(0.05f);
    engine.runSeconds(0.5);
    EXPECT_TRUE(tally.tags.empty()) << "a peg made on the pointer";
    body.setRotation(90);  // away (the peg to the left) ...
    engine.runSeconds(0.5);
    body.setRotation(0);   // ... and placed back on it
    engine.runSeconds(0.5);
    EXPECT_TRUE(tally.tags.empty()) << "a wheel turned onto the pointer by code";
    body.setAngularVelocity(90);  // a whole turn in four seconds brings the peg round once
    engine.runSeconds(4.0);
    EXPECT_EQ(tally.tags, (std::vector<std::string>{"Check"}));
}

}  // namespace

namespace {

TEST(PhysicsWrapTest, ABodyAtRestIsWoundBackToOneTurnAndKeepsItsRotation) {
    rztest::TempDir dir;
    rz::Engine engine(rztest::testOptions(dir));
    auto& o = engine.createObject("wheel");
    auto& body = o.add<rz::RigidBody2D>(rz::BodyDef{6.764f, 1, 0.8f, true});
    float rest = 0;
    for (int spin = 0; spin < 3; ++spin) {
        body.addTorqueImpulse(200);
        ASSERT_TRUE(engine.runUntil([&] { return body.angularVelocity() == 0.0f; }, 60));
        engine.runFrames(30);  // asleep by now
        EXPECT_EQ(body.angularVelocity(), 0.0f);
        rest = body.rotation();
        // the wheel stays where it came to rest, but its angle is within one turn again
        EXPECT_TRUE(body.sleeping());
        EXPECT_LT(std::fabs(body.rawAngle()), 360.0f);
        EXPECT_NEAR(std::fmod(body.rawAngle() + 360.0f, 360.0f), rest, 1e-3);
    }
    engine.runFrames(10);
    EXPECT_NEAR(body.rotation(), rest, 1e-3);
    EXPECT_NEAR(o.worldRotationZ(), rest, 1e-3);
}

}  // namespace

namespace {

TEST(PhysicsSweepTest, PegsPassingAPointerBetweenTwoStepsStillMakeContacts) {
    rztest::TempDir dir;
    rz::Engine engine(rztest::testOptions(dir));
    auto& wheel = engine.createObject("wheel");
    auto& body = wheel.add<rz::RigidBody2D>(rz::BodyDef{1, 1, 0, true});
    constexpr int Pegs = 12;
    for (int i = 0; i < Pegs; ++i) {
        auto& peg = engine.createObject("peg", &wheel);
        float a = (static_cast<float>(i) + 0.5f) * 2 * 3.14159265f / Pegs;
        peg.setLocalPosition({2 * std::cos(a), 2 * std::sin(a), 0});
        peg.setTag("Check");
        peg.add<rz::TriggerCollider>().setCircle(0.05f);
    }
    auto& pointer = engine.createObject("pointer");
    pointer.setLocalPosition({0, 2, 0});
    pointer.add<rz::TriggerCollider>().setCircle(0.05f);
    auto& tally = pointer.add<Tally>();
    // 3600 degrees a second: 72 degrees a step, far more than a peg's width; in one second
    // ten turns carry 120 pegs past the pointer, and each must be heard once.
    body.setAngularVelocity(3600);
    engine.physics().step();  // fixtures made, the wheel moving
    tally.tags.clear();
    for (int s = 0; s < 50; ++s) engine.physics().step();
    EXPECT_EQ(tally.tags.size(), 120u);
    body.setAngularVelocity(-3600);  // and backwards
    tally.tags.clear();
    for (int s = 0; s < 50; ++s) engine.physics().step();
    EXPECT_EQ(tally.tags.size(), 120u);
}

}  // namespace
