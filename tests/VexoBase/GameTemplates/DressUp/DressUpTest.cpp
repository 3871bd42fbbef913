/*
 * Takes a dress-up game through its four stages, Hat, Top, Bottom and Shoes, by dragging icons
 * onto the figure. The fixture's constructor builds the scene: three stands with hidden hooks,
 * four drop places and four hidden parts, wired into the manager. Its listeners append to one
 * shared list, so the tests can check the order of events across stages as well as their number. A
 * stage goes through a delay, a slide in, a drop and a slide out, and the tests run the clock by
 * those spans before they look for the next icon.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Graphics/Sprite.h"
#include "VexoBase/GameTemplates/DressUp/DressUpGameManager.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"
#include "VexoBase/KitFixture.h"

namespace {

using VexoBase::GameTemplates::DressUp::DressUpGameManager;

constexpr float kDelay = 0.4f;  // each stage's wait before its stand slides in

/// A figure at the origin with a drop place of 2 x 2 for each stage, and three stands at x 5 on screen.
class DressUpTest : public Fixtures::KitTest {
protected:
    DressUpTest() {
        auto* root = Engine::Object::Create("Game");
        manager = root->AddComponent<DressUpGameManager>();
        auto icon = std::make_shared<Engine::Sprite>();
        icon->rect = {0, 0, 150, 150};  // 1.5 units
        Engine::Object* stands[3];
        const char* names[] = {"ClothStand", "Hanger", "ShoeRack"};
        for (int i = 0; i < 3; ++i) {
            stands[i] = Engine::Object::Create(names[i], root);
            stands[i]->transform().SetPosition({5, 3.0f - 3 * float(i), 0});
            // The hanger gets two hooks because three stands serve four stages: Top and Bottom
            // share it.
            for (int c = 0; c < (i == 1 ? 2 : 1); ++c) {
                auto* hook = Engine::Object::Create(std::string(names[i]) + "Hook" + std::to_string(c), stands[i]);
                hook->transform().SetLocalPosition({float(c), 0, 0});
                // Hidden at first, so that a test can see the manager switch a hook on when its
                // stage opens.
                hook->SetActive(false);
            }
        }
        manager->_clothStand = stands[0];
        manager->_hanger = stands[1];
        manager->_shoeRack = stands[2];
        const char* tags[] = {"Hat", "Top", "Bottom", "Shoes"};
        for (int s = 0; s < 4; ++s) {
            auto* place = Engine::Object::Create(std::string(tags[s]) + "Spot", root);
            // Centres at y 3, 1, -1 and -3 with a height of 2: the places meet at their edges
            // without overlapping, so a drop on one centre lies inside no other place.
            place->transform().SetPosition({-4, 3.0f - 2 * float(s), 0});
            place->transform().SetLocalScale({2, 2, 1});
            auto* part = Engine::Object::Create(std::string(tags[s]) + "Part", root);
            part->SetActive(false);
            parts.push_back(part);
            places.push_back(place);
        }
        manager->_hatIcon = manager->_topIcon = manager->_bottomIcon = manager->_shoesIcon = icon;
        manager->_hatPosition = places[0];
        manager->_topPosition = places[1];
        manager->_bottomPosition = places[2];
        manager->_shoesPosition = places[3];
        manager->_hatParts = {Engine::Handle<Engine::Object>(parts[0])};
        manager->_topParts = {Engine::Handle<Engine::Object>(parts[1])};
        manager->_bottomParts = {Engine::Handle<Engine::Object>(parts[2])};
        manager->_shoesParts = {Engine::Handle<Engine::Object>(parts[3])};
        manager->_hatDelay = manager->_topDelay = manager->_bottomDelay = manager->_shoesDelay = kDelay;
        manager->OnHatPlaced.AddListener([this] { placed.push_back("Hat"); });
        manager->OnTopPlaced.AddListener([this] { placed.push_back("Top"); });
        manager->OnBottomPlaced.AddListener([this] { placed.push_back("Bottom"); });
        manager->OnShoesPlaced.AddListener([this] { placed.push_back("Shoes"); });
        manager->OnGameComplete.AddListener([this] { placed.push_back("Complete"); });
    }

    // Finds the draggable with this tag anywhere under the manager. Null means that the icon
    // doesn't exist, which the tests use to tell whether a stage has opened.
    Engine::Object* Icon(const std::string& tag) {
        for (auto* d : manager->object().GetComponentsInChildren<VexoBase::GameUtils::Scripts::Basic::Draggable>())
            if (d->tagToCompare == tag) return &d->object();
        return nullptr;
    }
    // The fixture makes just the Spot; its Container child appears at run time, so the path is
    // looked up while the stage is open.
    Engine::Object* Target(const std::string& tag) {
        return manager->object().Find(tag + "Spot/" + tag + " Container");
    }

    DressUpGameManager* manager = nullptr;
    std::vector<Engine::Object*> parts, places;
    std::vector<std::string> placed;
};

TEST_F(DressUpTest, TheStandsWaitOutOfViewUntilTheirStage) {
    Run(0.1f);
    // The fixture put the stands at x 5, with the hanger at y 0. By now they have been moved out
    // of view: the first and third to x 10, the hanger up to y 5.
    EXPECT_NEAR(manager->_clothStand->transform().position().x, 10, 1e-3);
    EXPECT_NEAR(manager->_hanger->transform().position().y, 5, 1e-3);
    EXPECT_NEAR(manager->_shoeRack->transform().position().x, 10, 1e-3);
    EXPECT_EQ(Icon("Hat"), nullptr);
    manager->OnGameInit();
    ASSERT_NE(Icon("Hat"), nullptr);
    EXPECT_TRUE(manager->_clothStand->child(0)->activeSelf());
    Run(kDelay);  // the stage's own delay before the slide
    // A looser tolerance than above, as the slide may already have begun within the last frame.
    EXPECT_NEAR(manager->_clothStand->transform().position().x, 10, 1e-2);
    Run(DressUpGameManager::kSlideDuration + 0.05f);
    EXPECT_NEAR(manager->_clothStand->transform().position().x, 5, 1e-3);
}

TEST_F(DressUpTest, PiecesGoOnInOrderAndAWrongDropLeavesTheStageWaiting) {
    Run(0.1f);
    manager->OnGameInit();
    Run(kDelay + DressUpGameManager::kSlideDuration + 0.1f);
    // The cap dropped on the shirt's place goes back, and nothing is put on.
    Drag(XY(*Icon("Hat")), XY(*places[1]));
    // Gives the icon time to return, since the loop below picks it up again for the correct drop.
    Run(1);
    EXPECT_TRUE(placed.empty());
    EXPECT_FALSE(parts[0]->activeSelf());
    const char* tags[] = {"Hat", "Top", "Bottom", "Shoes"};
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(tags[s]);
        // Asserted rather than expected, because the icon is dereferenced in the drag that
        // follows.
        ASSERT_NE(Icon(tags[s]), nullptr);
        Drag(XY(*Icon(tags[s])), XY(*Target(tags[s])));
        ASSERT_EQ(placed.size(), size_t(s + 1));
        EXPECT_EQ(placed.back(), tags[s]);
        EXPECT_TRUE(parts[size_t(s)]->activeSelf());
        if (s < 3) {
            // The next stage's icon and place exist only once this stand has slid out.
            EXPECT_EQ(Icon(tags[s + 1]), nullptr);
            Run(DressUpGameManager::kSlideDuration + 0.05f);
            EXPECT_NE(Icon(tags[s + 1]), nullptr);
            // The new stand must come to rest first, or the icon would move away from the point
            // where the drag starts.
            Run(kDelay + DressUpGameManager::kSlideDuration + 0.1f);
        }
    }
    // Complete follows the last stand's slide out; the stage index then stands at 4, one past the
    // last stage, 3.
    Run(DressUpGameManager::kSlideDuration + 0.1f);
    EXPECT_EQ(placed, (std::vector<std::string>{"Hat", "Top", "Bottom", "Shoes", "Complete"}));
    EXPECT_EQ(manager->CurrentStage(), 4);
}

TEST_F(DressUpTest, AStandWithoutItsHookIsReportedAndItsStageSkipped) {
    Engine::Object::DestroyImmediate(manager->_shoeRack->child(0));
    Run(0.1f);
    manager->OnGameInit();
    // Straight to the end of the last stage that can run.
    for (const char* tag : {"Hat", "Top", "Bottom"}) {
        Run(kDelay + DressUpGameManager::kSlideDuration + 0.1f);
        Drag(XY(*Icon(tag)), XY(*Target(tag)));
        // After Bottom this wait covers the slide out that Complete follows, with no Shoes stage
        // in between.
        Run(DressUpGameManager::kSlideDuration + 0.05f);
    }
    EXPECT_EQ(placed.back(), "Complete");
    EXPECT_FALSE(parts[3]->activeSelf());
}

}  // namespace
