#include <gtest/gtest.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/GraphicsFixture.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/PolygonCollider2D.h"
#include "Engine/Scene/Object.h"

namespace Engine {
namespace {

constexpr int kSide = 40;   // pixels
constexpr float kPpu = 10;  // pixels a unit: the picture is 4 x 4 units

class SpriteShapeTest : public Testing::GraphicsTest {};

TEST_F(SpriteShapeTest, APolygonColliderOnASpriteFollowsItsAlphaHolesIncluded) {
    // An opaque square ring, 10 pixels wide, on a page with a transparent margin beside it.
    Image page(kSide + 8, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const bool hole = x >= 10 && x < 30 && y >= 10 && y < 30;
            if (!hole) page.Set(x, y, {200, 30, 30, 255});
        }
    Runtime runtime;
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = Texture::Create(page);
    sprite->rect = {0, 0, kSide, kSide};
    sprite->pixelsPerUnit = kPpu;
    Object* ring = Object::Create("Ring");
    ring->transform().SetPosition(glm::vec3(5, 0, 0));
    ring->AddComponent<SpriteRenderer>()->sprite = sprite;
    auto* collider = ring->AddComponent<PolygonCollider2D>();

    EXPECT_EQ(collider->pathCount(), 2);
    EXPECT_EQ(Physics2D::OverlapPoint({5 + 1.5f, 0}), collider);  // on the ring
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), nullptr);          // in the hole
    EXPECT_EQ(Physics2D::OverlapPoint({5 + 2.5f, 0}), nullptr);   // beyond it
    EXPECT_TRUE(collider->OverlapPoint({5 - 1.5f, 1.5f}));
    ring->transform().SetLocalScale(glm::vec3(2, 2, 1));
    EXPECT_EQ(Physics2D::OverlapPoint({5 + 3.5f, 0}), collider);
    Object::DestroyImmediate(ring);
}

}  // namespace
}  // namespace Engine
