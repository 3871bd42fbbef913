/*
 * Checks a game in which drifting objects are popped by taps and each pop earns a star. Make has
 * to be called before the first frame, since the handler then takes the star target from the
 * number of objects and launches them. Speeds are read from the physics bodies, and taps are
 * raised directly on the objects, so no finger has to follow a moving target.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "VexoBase/GameTemplates/Pop_Moving_Objects/Scripts/PopMovingObject.h"
#include "VexoBase/GameTemplates/Pop_Moving_Objects/Scripts/PopMovingObjectsHandler.h"
#include "VexoBase/KitFixture.h"

namespace {

using VexoBase::Core::Scripts::StarProgressPanel;
using VexoBase::GameTemplates::Pop_Moving_Objects::Scripts::PopMovingObject;
using VexoBase::GameTemplates::Pop_Moving_Objects::Scripts::PopMovingObjectsHandler;

class PopMovingObjectsTest : public Fixtures::KitTest {
protected:
    /// A handler with `count` objects on bodies without gravity and a star panel.
    PopMovingObjectsHandler* Make(int count) {
        auto* root = Engine::Object::Create("Game");
        auto* panelObject = Engine::Object::Create("Stars", root);
        panel = panelObject->AddComponent<StarProgressPanel>();
        // The listener counts instead of setting a flag, so that a target reported twice would be
        // noticed.
        panel->onTargetReached.AddListener([this] { ++reached; });
        handler = root->AddComponent<PopMovingObjectsHandler>();
        handler->minMaxSpeed = {2, 3};
        handler->starProgressPanel = panel;
        for (int i = 0; i < count; ++i) {
            auto* o = Engine::Object::Create("Item" + std::to_string(i), root);
            // Spaced 2.5 apart from x = -5, so five objects stand at -5, -2.5, 0, 2.5 and 5 and
            // start clear of one another.
            o->transform().SetPosition(glm::vec3(float(i) * 2.5f - 5, 0, 0));
            // Without gravity a body keeps its launch speed, which the speed checks rely on.
            o->AddComponent<Engine::Rigidbody2D>()->gravityScale = 0;
            o->AddComponent<Engine::CircleCollider2D>();
            items.push_back(o->AddComponent<PopMovingObject>());
            handler->movingObjects.emplace_back(o);
        }
        return handler;
    }

    PopMovingObjectsHandler* handler = nullptr;
    StarProgressPanel* panel = nullptr;
    std::vector<PopMovingObject*> items;
    int reached = 0;
};

TEST_F(PopMovingObjectsTest, FiveObjectsSetFiveStarsLaunchWithinTheSpeedsAndTheFifthPopReachesTheTarget) {
    Make(5);
    Run(0.05f);
    EXPECT_EQ(panel->TargetStars, 5);
    for (PopMovingObject* item : items) {
        float speed = glm::length(item->object().GetComponent<Engine::Rigidbody2D>()->velocity());
        EXPECT_GE(speed, 2 - 1e-3);
        EXPECT_LE(speed, 3 + 1e-3);
    }
    for (int i = 0; i < 5; ++i) {
        // Checked before each pop, so the target must not be reached after four or fewer.
        EXPECT_EQ(reached, 0);
        items[size_t(i)]->onTap();
        items[size_t(i)]->onTap();  // the same tap heard twice pops once
        // One frame lets the popped object leave the scene before the next is tapped.
        Run(kFrame);
    }
    EXPECT_EQ(panel->CurrentProgress(), 5);
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(handler->object().GetComponentsInChildren<PopMovingObject>().empty());
}

TEST_F(PopMovingObjectsTest, AnObjectSlowedBelowTheLowestSpeedIsRelaunchedOnTheNextFrame) {
    Make(1);
    Run(0.05f);
    auto* body = items[0]->object().GetComponent<Engine::Rigidbody2D>();
    // 0.1 is well below the lowest speed of 2, so the handler has to launch the object again.
    body->SetVelocity({0.1f, 0});
    Run(kFrame);
    EXPECT_GE(glm::length(body->velocity()), 2 - 1e-3);
}

TEST_F(PopMovingObjectsTest, WithoutObjectsTheErrorIsLoggedAndThePanelLeftAsItWas) {
    Make(0);
    // A value that is neither the object count nor zero, so any write by the handler would show.
    panel->TargetStars = 4;
    Run(0.05f);
    // Stops the test here if nothing was logged, since the next line reads the first entry.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "No moving objects assigned");
    EXPECT_EQ(panel->TargetStars, 4);
}

}  // namespace
