/*
 * Checks the physics world directly, through ids and without scene objects, then the two steps
 * that make shapes for it: tracing a picture's alpha into paths and cutting concave paths into
 * convex pieces. Point, overlap and bounds queries answer without a step, while motion and contact
 * events come from calling Step, fifty of which make one second. Expected values follow from the
 * sizes and positions given.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Physics/AlphaOutline.h"
#include "Engine/Physics/PolygonPieces.h"

namespace Engine {
namespace {

constexpr int kInteractionLayer = 6;

class PhysicsWorldTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetEcho(false); }

    /// A collider with no rigid body: a static body placed where its object stands.
    ColliderId Place(glm::vec2 at, const ColliderShape& shape, int layer = 0, bool trigger = false) {
        const BodyId body = world.CreateBody({.position = at});
        return world.AddCollider(body, {.shape = shape, .isTrigger = trigger, .layer = layer});
    }
    // The size is the full width and height, and the offset moves the centre: Box({2, 1}, {1, 0})
    // covers x 0 to 2 and y -0.5 to 0.5 around its body.
    static ColliderShape Box(glm::vec2 size, glm::vec2 offset = glm::vec2(0)) {
        return {.type = ShapeType::Box, .size = size, .offset = offset};
    }
    static ColliderShape Circle(float radius) { return {.type = ShapeType::Circle, .radius = radius}; }

    PhysicsWorld world;
};

TEST_F(PhysicsWorldTest, PointQueriesOnBoxCircleAndConcavePolygon) {
    const ColliderId box = Place({0, 0}, Box({2, 1}, {1, 0}));
    const ColliderId circle = Place({5, 0}, Circle(0.5f));
    // An L shape: concave, so it is split into convex pieces.
    ColliderShape ell{.type = ShapeType::Polygon, .paths = {{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}}};
    const ColliderId polygon = Place({10, 0}, ell);

    struct Case {
        glm::vec2 point;
        ColliderId expected;
    };
    // The misses lie where a coarser test would hit: (-0.1, 0) if the box's offset were ignored,
    // (5.4, 0.4) at 0.57 from the circle's centre but within its bounding square, (12, 2) in the
    // notch of the L. The id 0 means no collider.
    const Case cases[] = {
        {{1.9f, 0.4f}, box},      {{-0.1f, 0}, 0},          {{5.3f, 0.3f}, circle}, {{5.4f, 0.4f}, 0},
        {{10.5f, 2.5f}, polygon}, {{12.5f, 0.5f}, polygon}, {{12, 2}, 0},           {{10.5f, 0.5f}, polygon},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(world.OverlapPoint(c.point), c.expected) << c.point.x << ", " << c.point.y;
    }
    // Layers filter; moving a static collider is seen at once.
    EXPECT_EQ(world.OverlapPoint({5, 0}, LayerBit(kInteractionLayer)), 0u);
    world.SetTransform(world.BodyOf(circle), {20, 0}, 0);
    EXPECT_EQ(world.OverlapPoint({20.2f, 0}), circle);
    EXPECT_EQ(world.OverlapPoint({5, 0}), 0u);
}

TEST_F(PhysicsWorldTest, QueriesAnswerInCreationOrder) {
    std::vector<ColliderId> made;
    // Positions run from x 0.4 down to 0, against the order of creation, so an answer sorted by
    // place would not pass. Layers alternate 0, 1, 0, 1, 0, which leaves made[1] and made[3] for
    // layer 1.
    for (int i = 0; i < 5; ++i) made.push_back(Place({0.1f * static_cast<float>(4 - i), 0}, Box({2, 2}), i % 2));
    EXPECT_EQ(world.OverlapPointAll({0.2f, 0}), made);
    EXPECT_EQ(world.OverlapPointAll({0.2f, 0}, LayerBit(1)), (std::vector<ColliderId>{made[1], made[3]}));

    const ColliderId probe = Place({0, 0}, Box({0.5f, 0.5f}), kInteractionLayer);
    const ColliderId trigger = Place({0, 0.5f}, Box({1, 1}), 0, true);
    auto hits = world.OverlapCollider(probe);
    EXPECT_EQ(hits, made);
    // Triggers are left out unless the third argument asks for them; this one was made last, so it
    // comes last.
    hits = world.OverlapCollider(probe, kAllLayers, true);
    EXPECT_EQ(hits.back(), trigger);
    world.SetEnabled(made[0], false);
    EXPECT_EQ(world.OverlapCollider(probe, LayerBit(0)), (std::vector<ColliderId>{made[2], made[4]}));
}

TEST_F(PhysicsWorldTest, TouchingAndBounds) {
    const ColliderId left = Place({0, 0}, Box({1, 1}));
    const ColliderId right = Place({1, 0}, Box({1, 1}), kInteractionLayer);  // shares an edge
    const ColliderId far = Place({5, 0}, Circle(1));
    // The two boxes meet at x 0.5 with no depth of overlap, yet that counts as touching, and
    // without a step.
    EXPECT_TRUE(world.IsTouching(left, right));
    EXPECT_FALSE(world.IsTouching(left, far));
    EXPECT_TRUE(world.IsTouchingLayers(left, LayerBit(kInteractionLayer)));
    EXPECT_FALSE(world.IsTouchingLayers(far));

    const Bounds box = world.ColliderBounds(right);
    EXPECT_NEAR(box.min.x, 0.5f, 1e-5f);
    EXPECT_NEAR(box.max.y, 0.5f, 1e-5f);
    // Setting the same place again must change nothing. The size is then compared exactly: a
    // radius of 1 gives 2 by 2 with no margin added.
    world.SetTransform(world.BodyOf(far), {5, 0}, 0);
    const Bounds circle = world.ColliderBounds(far);
    EXPECT_EQ(circle.Size(), glm::vec2(2, 2));
    EXPECT_EQ(circle.Center(), glm::vec2(5, 0));
}

TEST_F(PhysicsWorldTest, BodyFallsAndLandsOnAStaticBox) {
    const ColliderId ground = Place({0, 0}, Box({10, 1}));
    const BodyId ball = world.CreateBody({.type = BodyType::Dynamic, .position = {0, 5}});
    const ColliderId ballCollider = world.AddCollider(ball, {.shape = Circle(0.5f)});
    std::vector<ContactEvent> began;
    for (int i = 0; i < 150; ++i) {
        world.Step();
        // Events are read after each step. The count of 1 below also shows that a step's list does
        // not still carry contacts begun in earlier steps.
        for (const ContactEvent& e : world.Events()) began.push_back(e);
    }
    EXPECT_NEAR(world.Position(ball).y, 1.0f, 0.02f);
    EXPECT_NEAR(world.Velocity(ball).y, 0.0f, 0.05f);
    ASSERT_EQ(began.size(), 1u);
    EXPECT_EQ(began[0].phase, ContactPhase::Begin);
    EXPECT_FALSE(began[0].trigger);
    EXPECT_EQ(began[0].a, ground);
    EXPECT_EQ(began[0].b, ballCollider);
    EXPECT_TRUE(world.IsTouching(ground, ballCollider));

    // Without gravity it floats; an impulse moves it.
    world.SetGravityScale(ball, 0);
    // An impulse divided by the mass is the change in velocity, so mass times 2 gives 2 units a
    // second whatever the mass is.
    world.ApplyImpulse(ball, {0, world.Mass(ball) * 2});
    world.Step();
    EXPECT_NEAR(world.Velocity(ball).y, 2.0f, 0.01f);
}

TEST_F(PhysicsWorldTest, TriggerReportsEnterAndExit) {
    const ColliderId zone = Place({0, 0}, Box({2, 2}), 0, true);
    const BodyId body = world.CreateBody({.type = BodyType::Dynamic, .position = {0, 4}, .gravityScale = 0});
    const ColliderId mover = world.AddCollider(body, {.shape = Circle(0.25f)});
    world.SetVelocity(body, {0, -5});
    std::vector<ContactEvent> events;
    // From y 4 at 5 units a second, the circle meets the zone at y 1.25 after 0.55 s, about step
    // 28, and leaves it at -1.25 after 1.05 s, about step 53. A hundred steps carry it to about
    // -6.
    for (int i = 0; i < 100; ++i) {
        world.Step();
        events.insert(events.end(), world.Events().begin(), world.Events().end());
    }
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].phase, ContactPhase::Begin);
    EXPECT_EQ(events[1].phase, ContactPhase::End);
    for (const ContactEvent& e : events) {
        EXPECT_TRUE(e.trigger);
        EXPECT_EQ(e.a, zone);
        EXPECT_EQ(e.b, mover);
    }
    EXPECT_LT(world.Position(body).y, -2);  // went through
}

TEST_F(PhysicsWorldTest, WheelMotorTurnsAtTheSetSpeed) {
    // No type is given, so the chassis is static, as the bodies from Place are, and stays put
    // while the motor turns the wheel. The wheel hangs free: its top is at 1.4, the chassis's
    // underside at 1.9.
    const BodyId chassis = world.CreateBody({.position = {0, 2}});
    world.AddCollider(chassis, {.shape = Box({1, 0.2f})});
    const BodyId wheel = world.CreateBody({.type = BodyType::Dynamic, .position = {0, 1}});
    world.AddCollider(wheel, {.shape = Circle(0.4f)});
    const JointId joint = world.CreateWheelJoint({.body = chassis,
                                                  .wheel = wheel,
                                                  .anchor = {0, 1},
                                                  .motorEnabled = true,
                                                  .motorSpeed = -180,
                                                  .maxMotorTorque = 1000});
    for (int i = 0; i < 50; ++i) world.Step();
    EXPECT_NEAR(world.AngularVelocity(wheel), -180, 1);
    EXPECT_NEAR(world.JointSpeed(joint), -180, 1);
    const float before = world.Angle(wheel);
    for (int i = 0; i < 50; ++i) world.Step();  // one second
    // The angle must run on past a half turn without wrapping: it is near -180 before this second
    // and near -360 after it.
    EXPECT_NEAR(world.Angle(wheel) - before, -180, 2);
    world.SetMotorSpeed(joint, 90);
    EXPECT_FLOAT_EQ(world.MotorSpeed(joint), 90);
    for (int i = 0; i < 20; ++i) world.Step();
    EXPECT_NEAR(world.AngularVelocity(wheel), 90, 1);
}

TEST_F(PhysicsWorldTest, ZeroSizesMakeNoNaN) {
    const BodyId body = world.CreateBody({.type = BodyType::Dynamic, .position = {0, 0}});
    // None of the three shapes has an area, so mass, centre or bounds could end in a division by
    // zero. The checks below want finite numbers after ten steps.
    const ColliderId flat = world.AddCollider(body, {.shape = Box({0, 0})});
    world.AddCollider(body, {.shape = Circle(0)});
    const ColliderId polygon =
        world.AddCollider(body, {.shape = {.type = ShapeType::Polygon, .paths = {{{0, 0}, {0, 0}, {0, 0}}}}});
    world.SetTransform(body, {1, 1}, 0);
    for (int i = 0; i < 10; ++i) world.Step();
    const glm::vec2 p = world.Position(body);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_TRUE(std::isfinite(world.Mass(body)));
    const Bounds bounds = world.ColliderBounds(flat);
    EXPECT_TRUE(std::isfinite(bounds.min.x) && std::isfinite(bounds.max.y));
    EXPECT_LT(bounds.Size().x, 0.01f);
    EXPECT_TRUE(world.OverlapCollider(polygon).empty());
}

TEST_F(PhysicsWorldTest, AlphaRingHasAHole) {
    // A 20 x 20 picture: an opaque ring 4 pixels thick around a clear 12 x 12 middle.
    constexpr int kSize = 20;
    constexpr int kThickness = 4;
    std::vector<std::uint8_t> pixels(kSize * kSize * 4, 0);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const bool ring = x < kThickness || y < kThickness || x >= kSize - kThickness || y >= kSize - kThickness;
            pixels[(y * kSize + x) * 4 + 3] = ring ? 255 : 0;
        }
    }
    // 10 pixels a unit, centred: the picture spans -1 to 1.
    const auto paths = PolygonFromAlpha(pixels.data(), kSize, kSize, 10, {0.5f, 0.5f}, 128);
    // One path is the outer edge, the other the edge of the hole. At 10 pixels a unit the hole
    // reaches 0.6 from the middle, so x 0.8 is on the ring.
    ASSERT_EQ(paths.size(), 2u);
    const ColliderId ring = Place({0, 0}, {.type = ShapeType::Polygon, .paths = paths});
    EXPECT_EQ(world.OverlapPoint({0, 0}), 0u);       // in the hole
    EXPECT_EQ(world.OverlapPoint({0.8f, 0}), ring);  // on the ring
    EXPECT_EQ(world.OverlapPoint({0, -0.9f}), ring);
    EXPECT_EQ(world.OverlapPoint({1.1f, 0}), 0u);  // outside
    const Bounds bounds = world.ColliderBounds(ring);
    // The outline follows the outer edges of the pixels; their centres would give -0.95.
    EXPECT_NEAR(bounds.min.x, -1, 1e-4f);
    EXPECT_NEAR(bounds.max.y, 1, 1e-4f);
}

TEST(AlphaOutline, TracesPixelShapesWithFewCorners) {
    // Two separate blobs, and a diagonal staircase that simplification straightens.
    constexpr int kWidth = 12, kHeight = 6;
    std::vector<std::uint8_t> pixels(kWidth * kHeight * 4, 0);
    auto set = [&](int x, int y) { pixels[(y * kWidth + x) * 4 + 3] = 255; };
    for (int y = 1; y < 5; ++y) {
        for (int x = 1; x < 3; ++x) set(x, y);
    }
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 5; x <= 5 + y; ++x) set(x, y);
    }
    const auto paths = PolygonFromAlpha(pixels.data(), kWidth, kHeight, 1, {0, 0});
    ASSERT_EQ(paths.size(), 2u);
    // Traced pixel by pixel, the staircase would have 14 corners; at most 6 shows that its steps
    // became a slope.
    for (const auto& path : paths) EXPECT_LE(path.size(), 6u);
    EXPECT_TRUE(PolygonFromAlpha(nullptr, 0, 0, 1, {0, 0}).empty());
}

TEST(AlphaOutline, AWindowMaskGivesTheOutlineOfTheWholePicture) {
    // A 16 x 16 picture holding a ring and a staircase inside the window x 3..12, y 4..13 (from the bottom); one
    // pixel of the window is above zero but not above the threshold.
    constexpr int kSide = 16, kLeft = 3, kBottom = 4, kWidth = 10, kHeight = 10;
    constexpr std::uint8_t kBelow = 1, kAbove = 255;
    std::vector<std::uint8_t> rgba(kSide * kSide * 4, 0), window(kWidth * kHeight, 0);
    // Writes one pixel to both pictures. Rows are stored top first while y counts from the bottom:
    // (3, 4) goes to row 11, column 3 of the full picture and to row 9, column 0 of the window.
    // The value kBelow is kept in the window but becomes clear in the full picture.
    auto set = [&](int x, int y, std::uint8_t value) {
        rgba[((kSide - 1 - y) * kSide + x) * 4 + 3] = value > kBelow ? 255 : 0;
        window[(kHeight - 1 - (y - kBottom)) * kWidth + (x - kLeft)] = value;
    };
    for (int y = kBottom; y < kBottom + 5; ++y)
        for (int x = kLeft; x < kLeft + 5; ++x)
            if (x != kLeft + 2 || y != kBottom + 2) set(x, y, kAbove);
    // Rows of one to five pixels, starting at x 8. The first pixel, (8, 9), meets the ring's
    // corner pixel (7, 8) just diagonally, so the number of outlines depends on how such corners
    // are joined.
    for (int y = kBottom + 5; y < kBottom + kHeight; ++y)
        for (int x = kLeft + 5; x <= kLeft + y - kBottom; ++x) set(x, y, kAbove);
    set(kLeft + kWidth - 1, kBottom, kBelow);
    const glm::vec2 pivot(0.5f, 0.5f);
    const auto expected = PolygonFromAlpha(rgba.data(), kSide, kSide, 7, pivot);
    // The mask version takes the pivot in pixels of the whole picture, 0.5 * 16 = 8, where
    // PolygonFromAlpha takes a fraction. A value equal to the threshold does not count as solid.
    const auto paths =
        PolygonFromMask(window.data(), kWidth, kHeight, {kLeft, kBottom}, pivot * float(kSide), 7, kBelow);
    ASSERT_GE(expected.size(), 2u);  // the ring's two outlines at least
    EXPECT_EQ(paths, expected);
}

TEST(PolygonPieces, ConcaveStarSplitsIntoSmallConvexPiecesOfTheSameArea) {
    // A 12-pointed star, given clockwise: 24 corners, deeply concave.
    constexpr int kPoints = 12;
    Path star;
    // Counting down makes the path clockwise, hence the minus sign before its area below. Even
    // corners are tips at radius 2, odd ones dents at 0.8.
    for (int i = 2 * kPoints - 1; i >= 0; --i) {
        const float angle = static_cast<float>(i) * 3.14159265f / kPoints;
        const float radius = i % 2 == 0 ? 2.0f : 0.8f;
        star.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    const auto pieces = ConvexPieces({star}, 8);
    float area = 0;
    for (const Path& piece : pieces) {
        EXPECT_LE(piece.size(), 8u);
        EXPECT_GT(SignedArea2(piece), 0);
        area += SignedArea2(piece);
    }
    // A gap between pieces would lower the sum and an overlap would raise it.
    EXPECT_NEAR(area, -SignedArea2(star), 1e-3f);
    EXPECT_LT(pieces.size(), 2u * kPoints);  // merged beyond bare triangles
}

}  // namespace
}  // namespace Engine
