/*
 * Checks where layout components place, scale and sort objects, on a camera view whose size makes
 * the expected numbers easy to work out by hand. Most tests load the "Layout" fixture, change a
 * field or position, call the component or run frames, and then compare the resulting transform or
 * sorting values. Whether a frame is run first is part of each check: some components answer at
 * once, while others act only when the runtime advances. The trail and camera lock tests build
 * their objects in code instead.
 */
#include <gtest/gtest.h>

#include "Engine/Graphics/SpriteRenderer.h"
#include "VexoBase/GameTemplates/UtilityScripts/AnchorToSide.h"
#include "VexoBase/GameTemplates/UtilityScripts/AutoScale.h"
#include "VexoBase/GameTemplates/UtilityScripts/CameraLockAtPosition.h"
#include "VexoBase/GameTemplates/UtilityScripts/WorldSpaceHorizontalLayoutGroup.h"
#include "VexoBase/GameTemplates/_Helper/A2BTrail/Scripts/A2BTrail.h"
#include "VexoBase/KitFixture.h"

namespace VexoBase::GameTemplates::UtilityScripts {
namespace {

using Engine::Object;

/// A 2:1 screen with an orthographic size of 5: the camera shows 20 x 10 units.
class LayoutTest : public Fixtures::KitTest {
protected:
    // The orthographic size is half the height, so the view is 2 x 5 = 10 units high and 10 x 2000
    // / 1000 = 20 wide. The expected positions and scales below rest on these two values.
    LayoutTest() {
        Engine::Screen::SetSize({2000, 1000});
        camera->orthographicSize = 5;
    }
};

TEST_F(LayoutTest, AnchorsPutObjectsAtTheSidesOfTheScreen) {
    // No frame is run between loading and the first check, so the sign must already be anchored
    // when Load returns.
    Object* root = Load("Layout");
    // Top right, kept on screen by half its 1 x 2 collider: x = -0.5 + 10 - 0.5, y = -1 + 5 - 1.
    EXPECT_EQ(XY(*root->Find("Sign")), glm::vec2(9, 3));
    auto* anchor = root->Find("Sign")->GetComponent<AnchorToSide>();
    struct Case {
        AnchorToSide::AnchorX x;
        AnchorToSide::AnchorY y;
        glm::vec2 offset, expected;
    };
    // The offset is added with its own sign and is not turned inward. Left and Bottom start at
    // (-10, -5), so (1, 1) gives (-9, -4); Right and Top start at (10, 5), so (-0.5, 0) gives
    // (9.5, 5).
    for (Case c : {Case{AnchorToSide::AnchorX::Left, AnchorToSide::AnchorY::Bottom, {1, 1}, {-9, -4}},
                   Case{AnchorToSide::AnchorX::Center, AnchorToSide::AnchorY::Middle, {1, 2}, {1, 2}},
                   Case{AnchorToSide::AnchorX::Right, AnchorToSide::AnchorY::Top, {-0.5f, 0}, {9.5f, 5}}}) {
        anchor->Anchor(c.x, c.y, c.offset);
        EXPECT_EQ(XY(anchor->object()), c.expected);
    }
    // The field is set directly to a value outside the enum's anchors, because Anchor() without
    // arguments works from the stored fields. It must throw instead of picking some side.
    anchor->_anchorX = AnchorToSide::AnchorX(7);
    EXPECT_THROW(anchor->Anchor(), std::out_of_range);

    // On a narrower screen the camera shows more height, and the anchors follow what it shows.
    Engine::Screen::SetSize({1024, 768});
    anchor->Anchor(AnchorToSide::AnchorX::Right, AnchorToSide::AnchorY::Top, {0, 0});
    // The camera supplies the expected corner, so no view size is repeated here. Screen y counts
    // down from the top: (1024, 0) is the top right corner.
    glm::vec2 corner(camera->ScreenToWorldPoint({1024, 0}, {1024, 768}));
    EXPECT_NEAR(XY(anchor->object()).x, corner.x, 1e-4f);
    EXPECT_NEAR(XY(anchor->object()).y, corner.y, 1e-4f);
}

TEST_F(LayoutTest, AutoScaleBlendsWidthAndHeightWithinItsLimitsThenAnchors) {
    Object* root = Load("Layout");
    Object* shelf = root->Find("Shelf");
    auto* scale = shelf->GetComponent<AutoScale>();
    // lerp(20 / 10, 10 / 20, 0.5) = 1.25, limited to 1.
    EXPECT_FLOAT_EQ(scale->GetScaleValue(), 1);
    EXPECT_EQ(XY(*shelf), glm::vec2(0));  // anchored only after 0.1 s
    // 0.15 s goes past the 0.1 s delay, after which the shelf sits at the lower left corner of the
    // 20 x 10 view.
    Run(0.15f);
    EXPECT_EQ(XY(*shelf), glm::vec2(-10, -5));

    struct Case {
        glm::vec2 size;
        float match, percent, expected;
    };
    // The scale is lerp(20 / width, 10 / height, match) times the percentage, kept within limits.
    // For 40 x 40 with match 3 the result is the height ratio, 10 / 40 = 0.25, just as for match
    // 1. For 20 x 10 the ratio is 1, so 0.6 comes from the percentage alone. For 400 x 400 the
    // ratio 20 / 400 = 0.05 is raised to the lower limit of 0.25.
    for (Case c : {Case{{40, 20}, 0.5f, 1, 0.5f}, Case{{40, 20}, -1, 1, 0.5f}, Case{{40, 40}, 3, 1, 0.25f},
                   Case{{20, 10}, 0, 0.6f, 0.6f}, Case{{400, 400}, 0, 1, 0.25f}}) {
        Object* o = Object::Create("Scaled");
        auto* s = o->AddComponent<AutoScale>();
        s->_size = c.size;
        s->_matchWidthOrHeight = c.match;
        s->_scalePercent = c.percent;
        // Awake is called by hand because the case's values were set after AddComponent; it
        // computes the scale from them and applies it to the transform.
        s->Awake();
        EXPECT_FLOAT_EQ(s->GetScaleValue(), c.expected) << c.size.x << " " << c.match;
        EXPECT_EQ(o->transform().localScale(), glm::vec3(c.expected));
    }
}

TEST_F(LayoutTest, RowsAndColumnsCentreTheirChildrenAndFollowTheirCount) {
    Object* root = Load("Layout");
    Frames(1);
    Object* row = root->Find("Row");
    auto xs = [&] {
        std::vector<float> out;
        for (auto& c : row->children()) out.push_back(c->transform().localPosition().x);
        return out;
    };
    // Children stand 2 apart around 0, so the first of n is at -(n - 1): three start at -2 and
    // four at -3.
    EXPECT_EQ(xs(), (std::vector<float>{-2, 0, 2}));
    Object::Create("D", row);
    // The new child stays at 0 until a frame runs, because adding a child does not itself trigger
    // the layout.
    EXPECT_EQ(xs().back(), 0);
    Frames(1);
    EXPECT_EQ(xs(), (std::vector<float>{-3, -1, 1, 3}));
    EXPECT_EQ(root->Find("Column/Low")->transform().localPosition(), glm::vec3(0, -0.5f, 0));
    EXPECT_EQ(root->Find("Column/High")->transform().localPosition(), glm::vec3(0, 0.5f, 0));
}

TEST_F(LayoutTest, AClampedObjectIsPutBackLateInTheSameFrame) {
    Object* root = Load("Layout");
    Object* cart = root->Find("Cart");
    Frames(1);
    // x = -0.2 is below the lower bound and returns to 0, while y = 2 is in range and is kept. The
    // later (1.3, 7) exceeds both upper bounds and becomes (1, 5). One frame must be enough each
    // time.
    cart->transform().SetPosition(glm::vec3(-0.2f, 2, 0));
    Frames(1);
    EXPECT_EQ(XY(*cart), glm::vec2(0, 2));
    cart->transform().SetPosition(glm::vec3(1.3f, 7, 0));
    Frames(1);
    EXPECT_EQ(XY(*cart), glm::vec2(1, 5));
}

TEST_F(LayoutTest, AMaskActsOnItsTargetsSortingSlotOnly) {
    Object* root = Load("Layout");
    auto* mask = root->Find("Mask")->GetComponent<Engine::SpriteMask>();
    EXPECT_TRUE(mask->isCustomRangeActive);
    Frames(1);
    EXPECT_EQ(mask->frontSortingLayerName, "Foreground");
    EXPECT_EQ(mask->backSortingLayerName, "Foreground");
    // The range spans a single step, from order 4 at the back to 5 at the front, so sprites in
    // other slots are not affected.
    EXPECT_EQ(mask->frontSortingOrder, 5);
    EXPECT_EQ(mask->backSortingOrder, 4);
    // It is drawn after everything at the back slot and before the target.
    auto* picture = root->Find("Picture")->GetComponent<Engine::SpriteRenderer>();
    Engine::SpriteRenderer* behind = Object::Create("Behind")->AddComponent<Engine::SpriteRenderer>();
    behind->sortingLayerName = "Foreground";
    behind->sortingOrder = 4;
    // The sprite shares the mask's back layer and order but lies far away in z. It must still sort
    // before the mask, so depth cannot carry it past.
    behind->transform().SetPosition(glm::vec3(0, 0, -50));
    EXPECT_TRUE(behind->sortKey() < mask->sortKey());
    EXPECT_TRUE(mask->sortKey() < picture->sortKey());
}

TEST_F(LayoutTest, ATrailArcsAboutTheOriginInOneSecond) {
    using Helper::A2BTrail::Scripts::A2BTrail;
    // Halfway round a quarter circle both coordinates are cos 45° = 0.7071; a straight blend would
    // give 0.5 each.
    glm::vec3 half = A2BTrail::Slerp({1, 0, 0}, {0, 1, 0}, 0.5f);
    EXPECT_NEAR(half.x, 0.7071f, 1e-4f);
    EXPECT_NEAR(half.y, 0.7071f, 1e-4f);
    // The vectors are parallel, so the angle between them is 0 and only the length is blended: (2
    // + 4) / 2 = 3. Dividing by the sine of that angle would fail here.
    EXPECT_EQ(A2BTrail::Slerp({2, 0, 0}, {4, 0, 0}, 0.5f), glm::vec3(3, 0, 0));
    glm::vec3 past = A2BTrail::Slerp({1, 0, 0}, {0, 1, 0}, 7);  // clamped to the end
    EXPECT_NEAR(past.x, 0, 1e-6f);
    EXPECT_NEAR(past.y, 1, 1e-6f);

    Object* board = Object::Create("Board");
    Object* from = Object::Create("From", board);
    from->transform().SetPosition(glm::vec3(1, 0, 0));
    Object* to = Object::Create("To");
    to->transform().SetPosition(glm::vec3(0, 1, 0));
    Object* coin = Object::Create("Coin");
    Object::Create("Other", board);
    auto* trail = coin->AddComponent<A2BTrail>();
    // The start must be set before MoveTo, which also puts the coin under the start's parent as
    // its last child. "Other" was added earlier so that being last means something.
    trail->_fromTransform = from;
    trail->MoveTo(to);
    EXPECT_EQ(coin->parent(), board);
    EXPECT_EQ(board->children().back().get(), coin);
    Run(0.5f);
    // At half time the distance from the origin is still 1; the middle of the chord would be only
    // 0.7071 away.
    EXPECT_NEAR(glm::length(XY(*coin)), 1, 1e-4f);  // on the arc, not the chord
    // This brings the total to 1.1 s, beyond the one second of travel, so the coin must have
    // stopped at its target.
    Run(0.6f);
    EXPECT_NEAR(XY(*coin).x, 0, 1e-5f);
    EXPECT_NEAR(XY(*coin).y, 1, 1e-5f);
}

TEST_F(LayoutTest, ACameraLockPinsTheLockedAxesAfterTheBodyStage) {
    auto* lock = Object::Create("Rig")->AddComponent<CameraLockAtPosition>();
    lock->LockX = true;
    lock->LockZ = true;
    lock->CameraPosition = {3, 4, -10};
    glm::vec3 p(1, 2, 5);
    // The position is passed by reference and edited in place. The Aim stage leaves it alone; the
    // Body stage replaces x and z, while y keeps its 2 because LockY was not set.
    lock->PostPipelineStageCallback(CameraStage::Aim, p);
    EXPECT_EQ(p, glm::vec3(1, 2, 5));
    lock->PostPipelineStageCallback(CameraStage::Body, p);
    EXPECT_EQ(p, glm::vec3(3, 2, -10));
}

}  // namespace
}  // namespace VexoBase::GameTemplates::UtilityScripts
