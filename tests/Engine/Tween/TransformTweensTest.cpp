/*
 * Checks the tween helpers for transforms and sprites in a running scene. The fixture makes one
 * object, and the tests advance whole frames, then compare its transform or colour with the
 * target. End values are mostly compared exactly, since a finished tween must land on its target
 * and not merely near it. Other tests cover what happens to running tweens when their object is
 * destroyed or they are killed.
 */
#include "Engine/Tween/TransformTweens.h"

#include <gtest/gtest.h>

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Fixtures.h"

namespace Engine {
namespace {

constexpr float kFrame = 1.0f / 60;

class TransformTweensTest : public Fixtures::RuntimeTest {
protected:
    /// Runs frames for `seconds` of game time.
    void Run(float seconds) { Frames(int(seconds / kFrame) + 2, kFrame); }

    // Declared before transform, whose initialiser reads it.
    Object* object = Object::Create("Mover");
    Transform& transform = object->transform();
};

TEST_F(TransformTweensTest, MoveReachesItsTargetExactlyAndDiesWithItsObject) {
    Tweens::Move(transform, {3.3f, -1.7f, 0.25f}, 0.5f);
    Frames(10, kFrame);
    EXPECT_GT(transform.position().x, 0);
    EXPECT_LT(transform.position().x, 3.3f);
    // Run cuts the time down to whole frames and adds two, so a division that lands just under a
    // whole number still gets past the tween's end.
    Run(0.5f);
    EXPECT_EQ(transform.position(), glm::vec3(3.3f, -1.7f, 0.25f));
    EXPECT_FALSE(Tweens::Manager().IsTweening(&transform));

    // A tween whose object goes is dropped without writing or calling back.
    bool completed = false;
    Tweens::Move(transform, {0, 0, 0}, 1).OnComplete([&] { completed = true; });
    Frames(2, kFrame);
    // The transform reference is not used after this; the checks look at the manager and the flag
    // instead.
    Object::Destroy(object);
    Run(1);
    EXPECT_EQ(Tweens::Manager().ActiveCount(), 0);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(errors.empty());
}

TEST_F(TransformTweensTest, AxisTweensWriteTheirAxisAloneAndLocalOnesFollowTheParent) {
    Object* child = Object::Create("Child", object);
    transform.SetPosition(glm::vec3(10, 0, 0));
    child->transform().SetLocalPosition(glm::vec3(1, 2, 3));
    Tweens::LocalMoveY(child->transform(), 5, 0.2f);
    Tweens::MoveX(child->transform(), 20, 0.4f);  // world x 20 is local x 10
    Tweens::ScaleZ(child->transform(), 0, 0.2f);
    Run(0.4f);
    // Each tween leaves the other axes alone: z keeps its 3 although x and y were tweened at the
    // same time.
    EXPECT_EQ(child->transform().localPosition(), glm::vec3(10, 5, 3));
    EXPECT_EQ(child->transform().localScale(), glm::vec3(1, 1, 0));
}

TEST_F(TransformTweensTest, RelativeAndSpeedBasedMoves) {
    transform.SetPosition(glm::vec3(1, 1, 0));
    Tweens::Move(transform, {2, 0, 0}, 1).SetRelative();
    Run(1);
    // The relative end is the start plus the offset: (1, 1, 0) + (2, 0, 0).
    EXPECT_EQ(transform.position(), glm::vec3(3, 1, 0));

    // 4 units at 2 units a second take 2 s.
    auto& byspeed = Tweens::LocalMove(transform, {3, 5, 0}, 2).SetSpeedBased().SetEase(Ease::Linear);
    Run(1);
    // The extra frames in Run carry y slightly past 3, hence the tolerance.
    EXPECT_NEAR(transform.position().y, 3, 0.05f);
    EXPECT_FLOAT_EQ(byspeed.Duration(), 2);
    Run(1);
    EXPECT_EQ(transform.position(), glm::vec3(3, 5, 0));
}

TEST_F(TransformTweensTest, RotationsScalesJumpsPunchesAndShakesEndWhereTheyShould) {
    // These three run together because each writes a different part of the transform.
    Tweens::Rotate(transform, {0, 0, 90}, 0.3f);
    Tweens::Scale(transform, 2, 0.3f);
    Tweens::Jump(transform, {4, 0, 0}, 1, 2, 0.3f);
    Run(0.3f);
    EXPECT_NEAR(transform.eulerAngles().z, 90, 1e-3f);
    EXPECT_EQ(transform.localScale(), glm::vec3(2));
    EXPECT_EQ(transform.position(), glm::vec3(4, 0, 0));

    // A spin of the angles themselves turns once round; punches and shakes come back to the start.
    float highest = 0;
    // Tweens the angles because, as orientations, 0 and 360 degrees are the same and there would
    // be nothing to turn through.
    Tweens::LocalRotateEuler(transform, {0, 0, 360}, 0.5f).SetRelative().SetEase(Ease::Linear);
    Tweens::PunchScale(transform, glm::vec3(0.5f), 0.5f);
    Tweens::ShakePosition(transform, 0.5f, glm::vec3(1, 1, 0)).OnUpdate([&] {
        // Keeps the farthest distance from the start; without it, a shake that never moved would
        // pass the end check.
        highest = std::max(highest, glm::length(transform.position() - glm::vec3(4, 0, 0)));
    });
    Frames(15, kFrame);
    // Fifteen frames are 0.25 s, half of the spin. One frame is 12 degrees, so the tolerance
    // allows for being a frame off.
    EXPECT_NEAR(transform.localEulerAngles().z, 90 + 180, 20);
    Run(0.5f);
    EXPECT_GT(highest, 0.1f);
    EXPECT_NEAR(transform.localEulerAngles().z, 90, 1e-3f);
    EXPECT_EQ(transform.localScale(), glm::vec3(2));
    EXPECT_EQ(transform.position(), glm::vec3(4, 0, 0));
}

TEST_F(TransformTweensTest, ColourFadesAndKillingEveryTweenOfAnObject) {
    auto* sprite = object->AddComponent<SpriteRenderer>();
    sprite->color = {1, 0, 0, 1};
    Tweens::Fade(*sprite, 0, 0.2f);
    Run(0.2f);
    // Only alpha changes; the red stays.
    EXPECT_EQ(sprite->color, glm::vec4(1, 0, 0, 0));
    Tweens::Tint(*sprite, {0, 0, 1, 1}, 0.2f);
    Run(0.2f);
    EXPECT_EQ(sprite->color, glm::vec4(0, 0, 1, 1));

    bool completed = false;
    Tweens::Tint(*sprite, {1, 1, 1, 1}, 1).OnComplete([&] { completed = true; });
    Tweens::Move(transform, {5, 5, 0}, 1);
    Tweens::CreateSequence(*object).AppendInterval(1);
    Frames(3, kFrame);
    // Tweens on the sprite and on the transform both count as the object's, which gives 2.
    EXPECT_EQ(Tweens::KillAll(*object), 2);  // the sequence targets nothing
    const glm::vec3 stopped = transform.position();
    Run(1);
    EXPECT_EQ(transform.position(), stopped);
    EXPECT_FALSE(completed);
    // Kill returns how many tweens it ended; the move is already gone.
    EXPECT_EQ(Tweens::Kill(transform, true), 0);

    // Completing on kill jumps to the end.
    Tweens::MoveY(transform, -2, 1);
    Frames(1, kFrame);
    // One frame in, the kill writes the end value at once, with no further frame.
    EXPECT_EQ(Tweens::Kill(transform, true), 1);
    EXPECT_EQ(transform.position().y, -2);
}

}  // namespace
}  // namespace Engine
