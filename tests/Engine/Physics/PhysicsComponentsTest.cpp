/*
 * Drives physics through scene components: tests build objects, run frames, and compare
 * transforms, velocities and recorded messages with values worked out by hand. A collider without
 * a Rigidbody2D acts as fixed scenery, while one with a body falls, drifts or drives. The query
 * test runs no frames, so its answers must reflect transforms set just before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/PolygonCollider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Physics/WheelJoint2D.h"
#include "Engine/Scene/Fixtures.h"

namespace Engine {
namespace {

constexpr float kFrame = 1.0f / 60;

/// Notes the physics messages that its object gets.
class Contacts : public Component {
public:
    // Messages in order of arrival, as kind plus the other object's name, so one comparison checks
    // order, partner and count.
    std::vector<std::string> seen;
    // Counted rather than listed, since stays repeat over many frames and would swamp the enter
    // and exit messages.
    int stays = 0;
    void OnTriggerEnter2D(Collider2D& other) override { seen.push_back("trigger enter " + other.name()); }
    void OnTriggerStay2D(Collider2D&) override { ++stays; }
    void OnTriggerExit2D(Collider2D& other) override { seen.push_back("trigger exit " + other.name()); }
    void OnCollisionEnter2D(Collider2D& other) override { seen.push_back("collision enter " + other.name()); }
    void OnCollisionExit2D(Collider2D& other) override { seen.push_back("collision exit " + other.name()); }
};

class PhysicsComponentsTest : public Fixtures::RuntimeTest {
protected:
    void Run(float seconds) { Frames(int(seconds / kFrame), kFrame); }

    Object* Box(const std::string& name, glm::vec2 at, glm::vec2 size) {
        Object* o = Object::Create(name);
        o->transform().SetPosition(glm::vec3(at, 0));
        o->AddComponent<BoxCollider2D>()->size = size;
        return o;
    }
    // The top lies at -1 + 0.5 = -0.5, and the width of 40 reaches from x -20 to 20, room for the
    // car to drive.
    Object* Ground() { return Box("Ground", {0, -1}, {40, 1}); }
};

TEST_F(PhysicsComponentsTest, ABodyFallsOntoAStaticColliderAndCollidesOnce) {
    Ground();
    Object* crate = Box("Crate", {0, 3}, {1, 1});
    auto* body = crate->AddComponent<Rigidbody2D>();
    auto* contacts = crate->AddComponent<Contacts>();
    Run(3);
    EXPECT_NEAR(crate->transform().position().y, 0, 0.05f);  // resting on the ground's top at -0.5
    EXPECT_NEAR(body->velocity().y, 0, 0.05f);
    // Three seconds of falling and resting give a single enter: lying still must not report the
    // contact again.
    EXPECT_EQ(contacts->seen, std::vector<std::string>{"collision enter Ground"});

    // Lifting the object puts the body there; it falls again and collides anew.
    crate->transform().SetPosition(glm::vec3(0, 4, 0));
    // Long enough to break the contact but too short to land again, so the exit is the newest
    // message.
    Run(0.5f);
    EXPECT_EQ(contacts->seen.back(), "collision exit Ground");
    Run(2);
    EXPECT_EQ(contacts->seen.size(), 3u);
    EXPECT_EQ(contacts->seen.back(), "collision enter Ground");
    EXPECT_TRUE(errors.empty());
}

TEST_F(PhysicsComponentsTest, ATriggerTellsItsComponentsOfEnterStayAndExit) {
    Object* zone = Box("Zone", {3, 0}, {1, 4});
    zone->GetComponent<BoxCollider2D>()->isTrigger = true;
    auto* inZone = zone->AddComponent<Contacts>();
    Object* ball = Object::Create("Ball");
    ball->AddComponent<CircleCollider2D>()->radius = 0.25f;
    auto* body = ball->AddComponent<Rigidbody2D>();
    body->gravityScale = 0;
    auto* onBall = ball->AddComponent<Contacts>();
    // The zone covers x 2.5 to 3.5 and the ball has radius 0.25, so they overlap while its centre
    // goes from 2.25 to 3.75. At 3 units a second that takes half a second, about 30 frames, well
    // over the 10 stays asked for below.
    body->SetVelocity({3, 0});
    Run(3);
    EXPECT_EQ(inZone->seen, (std::vector<std::string>{"trigger enter Ball", "trigger exit Ball"}));
    EXPECT_EQ(onBall->seen, (std::vector<std::string>{"trigger enter Zone", "trigger exit Zone"}));
    EXPECT_GT(inZone->stays, 10);
    EXPECT_GT(ball->transform().position().x, 5);

    // An object destroyed inside the trigger leaves it.
    ball->transform().SetPosition(glm::vec3(3, 0, 0));
    body->SetVelocity({0, 0});
    Run(0.1f);
    EXPECT_EQ(inZone->seen.back(), "trigger enter Ball");
    Object::Destroy(ball);
    // The exit must have come by the end of this frame. Contacts reads other.name() in it, so the
    // ball's collider still has to be usable then.
    Frames(1);
    EXPECT_EQ(inZone->seen.back(), "trigger exit Ball");
}

TEST_F(PhysicsComponentsTest, QueriesSeeThisFramesTransformsWithoutAStep) {
    Object* box = Box("Box", {0, 0}, {1, 1});
    auto* collider = box->GetComponent<BoxCollider2D>();
    EXPECT_EQ(Physics2D::OverlapPoint({0.4f, 0}), collider);

    box->transform().SetPosition(glm::vec3(10, 0, 0));
    box->transform().SetLocalScale(glm::vec3(2, 1, 1));
    EXPECT_EQ(Physics2D::OverlapPoint({0.4f, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({10.9f, 0}), collider);  // scaled to 2 wide
    EXPECT_EQ(Physics2D::OverlapPoint({10, 0.6f}), nullptr);
    Bounds bounds = Physics2D::ColliderBounds(*collider);
    EXPECT_NEAR(bounds.min.x, 9, 1e-4f);
    EXPECT_NEAR(bounds.max.x, 11, 1e-4f);

    // Overlaps of one collider: by layer, triggers left out, in a stable order.
    Object* a = Box("A", {10.5f, 0}, {1, 1});
    Object* trigger = Box("Trigger", {9.5f, 0}, {1, 1});
    trigger->GetComponent<BoxCollider2D>()->isTrigger = true;
    Object* elsewhere = Box("OtherLayer", {10, 0.2f}, {1, 1});
    elsewhere->SetLayer(3);
    std::vector<Collider2D*> hits;
    // A covers x 10 to 11 and OtherLayer 9.5 to 10.5, both within the box's 9 to 11. The trigger
    // overlaps too but is not counted, nor is the collider itself.
    EXPECT_EQ(collider->OverlapCollider(ContactFilter2D{}, hits), 2);
    EXPECT_EQ(hits, (std::vector<Collider2D*>{a->GetComponent<Collider2D>(), elsewhere->GetComponent<Collider2D>()}));
    EXPECT_EQ(collider->OverlapCollider(ContactFilter2D{}.SetLayerMask(LayerBit(0)), hits), 1);
    EXPECT_EQ(hits.front()->name(), "A");
    EXPECT_TRUE(collider->IsTouching(*a->GetComponent<Collider2D>()));
    EXPECT_TRUE(collider->IsTouchingLayers(LayerBit(3)));
    EXPECT_FALSE(collider->IsTouchingLayers(LayerBit(4)));
    EXPECT_EQ(Physics2D::OverlapPointAll({9.8f, 0}).size(), 3u);  // triggers count for points

    // A disabled collider is gone from the world.
    a->GetComponent<Collider2D>()->SetEnabled(false);
    // A reached from 10 to 11 and would have been hit here; OtherLayer ends at 10.5.
    EXPECT_EQ(Physics2D::OverlapPointAll({10.8f, 0}), std::vector<Collider2D*>{collider});
}

TEST_F(PhysicsComponentsTest, APolygonColliderFollowsItsPathsHolesIncluded) {
    Object* ring = Object::Create("Ring");
    auto* polygon = ring->AddComponent<PolygonCollider2D>();
    polygon->SetPath(0, {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}});
    // The inner square runs clockwise, against the outer one, and cuts a hole: x 1.5 lies in the
    // band between 1 and 2, the origin does not.
    polygon->SetPath(1, {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}});
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0}), polygon);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_TRUE(polygon->OverlapPoint({0, 1.5f}));
    EXPECT_FALSE(polygon->OverlapPoint({0.5f, 0.5f}));

    // A concave path: a ball dropped into the cup lands on its floor.
    polygon->paths = {{{-2, -2}, {2, -2}, {2, 2}, {1, 2}, {1, -1.5f}, {-1, -1.5f}, {-1, 2}, {-2, 2}}};
    Object* ball = Object::Create("Ball");
    ball->transform().SetPosition(glm::vec3(0, 4, 0));
    ball->AddComponent<CircleCollider2D>()->radius = 0.4f;
    ball->AddComponent<Rigidbody2D>();
    Run(2);
    // The cup's floor is at -1.5 and the ball's radius is 0.4, so it rests at -1.1. Were the
    // hollow filled in, it would stop at 2 + 0.4 = 2.4.
    EXPECT_NEAR(ball->transform().position().y, -1.1f, 0.05f);
}

TEST_F(PhysicsComponentsTest, AWheelJointCarDrivesOnItsMotors) {
    Ground();
    Object* car = Box("Car", {0, 0.5f}, {2, 0.4f});
    car->AddComponent<Rigidbody2D>();
    std::vector<WheelJoint2D*> joints;
    for (float x : {-0.8f, 0.8f}) {
        Object* wheel = Object::Create("Wheel");
        wheel->transform().SetPosition(glm::vec3(x, 0, 0));
        wheel->AddComponent<CircleCollider2D>()->radius = 0.3f;
        auto* body = wheel->AddComponent<Rigidbody2D>();
        auto* joint = car->AddComponent<WheelJoint2D>();
        joint->connectedBody = body;
        // The anchor is in the car's own space: 0.5 - 0.5 = 0, the height of the wheel's centre.
        joint->anchor = {x, -0.5f};
        joint->motor = {0, 1000};
        joints.push_back(joint);
    }
    Run(1);
    const float parked = car->transform().position().x;
    EXPECT_NEAR(parked, 0, 0.05f);
    for (WheelJoint2D* joint : joints) joint->motor.motorSpeed = -720;  // clockwise: to the right
    Run(3);
    // 720 degrees a second is two turns, and one turn of a 0.3 wheel rolls about 1.9 units, so
    // three seconds at full speed would cover some 11 units. Asking for 3 leaves room for speeding
    // up and slip.
    EXPECT_GT(car->transform().position().x, parked + 3);
    EXPECT_NEAR(joints[0]->jointSpeed(), -720, 30);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace Engine
