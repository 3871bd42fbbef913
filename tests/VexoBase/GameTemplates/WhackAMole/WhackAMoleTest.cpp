/*
 * Runs the whack-a-mole manager on a fixed clock and checks when characters rise, take hits and
 * give their holes back. Make() builds the game in code, with equal shortest and longest waits, so
 * that each phase ends at a time the tests can work out: wait 1 s, rise 0.25 s, stay up 1 s, fall
 * 0.25 s. The manager lists the holes in use in _positionsOccupied, and a character keeps its own
 * in PositionOccupied; the tests compare the two with what is seen on screen.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Engine/Graphics/Renderer.h"
#include "VexoBase/GameTemplates/WhackAMole/Character.h"
#include "VexoBase/GameTemplates/WhackAMole/WhackAMoleManager.h"
#include "VexoBase/KitFixture.h"

namespace {

using VexoBase::GameTemplates::WhackAMole::Character;
using VexoBase::GameTemplates::WhackAMole::WhackAMoleManager;

constexpr float kWait = 1;       // seconds of every random wait
constexpr float kTween = 0.25f;  // seconds of a rise or a fall
constexpr float kRise = 2;

class WhackAMoleTest : public Fixtures::KitTest {
protected:
    /// A manager with `holes` holes along x and `count` characters, every wait exactly `kWait`.
    WhackAMoleManager* Make(int holes, int count) {
        auto* root = Engine::Object::Create("Game");
        manager = root->AddComponent<WhackAMoleManager>();
        for (int i = 0; i < holes; ++i) {
            manager->_positions.push_back({float(i) * 3, 0, 0});
            // Orders differ from hole to hole, so a character's sorting order tells which hole it
            // took: hole 2 gives 12.
            manager->_sortingOrders.push_back(10 + i);
        }
        manager->_yChange = kRise;
        // Equal bounds leave the random wait a single possible value.
        manager->_minInterval = manager->_maxInterval = kWait;
        manager->_tweenDuration = kTween;
        for (int i = 0; i < count; ++i) {
            auto* o = Engine::Object::Create("Character" + std::to_string(i), root);
            o->AddComponent<Engine::SortingGroup>();
            auto* character = o->AddComponent<Character>();
            character->OnClick.AddListener([this, i] { ++clicks[i]; });
            characters.push_back(character);
            manager->_characters.emplace_back(character);
        }
        return manager;
    }

    WhackAMoleManager* manager = nullptr;
    std::vector<Character*> characters;
    std::map<int, int> clicks;
};

TEST_F(WhackAMoleTest, ACharacterWaitsRisesStaysUpAndFallsOnTheClock) {
    Make(3, 1);
    Character& c = *characters[0];
    Run(0.1f);
    EXPECT_EQ(c.transform().position(), WhackAMoleManager::kHiddenPosition);
    EXPECT_EQ(c.Manager.get(), manager);
    Run(kWait);  // shown: rising from its hole
    // Stops the test here if no hole was taken, because the value is used as an index on the next
    // line.
    ASSERT_GE(c.PositionOccupied, 0);
    glm::vec3 hole = manager->_positions[size_t(c.PositionOccupied)];
    EXPECT_EQ(c.object().GetComponent<Engine::SortingGroup>()->sortingOrder, 10 + c.PositionOccupied);
    EXPECT_FALSE(c.AcceptInput);
    c.OnTap();  // rising: ignored
    EXPECT_EQ(clicks[0], 0);
    // Now at 1.35 s, 0.1 s after the rise ended at 1.25 s.
    Run(kTween);
    EXPECT_TRUE(c.AcceptInput);
    EXPECT_NEAR(c.transform().position().y, hole.y + kRise, 1e-3);
    // Reaches 2.65 s. The fall ended at 2.5 s and the next wait lasts until 3.5 s, so the hole is
    // free at this moment.
    Run(kWait + kTween + 0.05f);  // fallen back, hole freed
    EXPECT_FALSE(c.AcceptInput);
    EXPECT_NEAR(c.transform().position().y, hole.y, 1e-3);
    EXPECT_TRUE(manager->_positionsOccupied.empty());
}

TEST_F(WhackAMoleTest, AHitCountsOnceAndTheCharacterStaysUpHoldingItsHole) {
    Make(2, 1);
    Character& c = *characters[0];
    Run(kWait + kTween + 0.1f);
    ASSERT_TRUE(c.AcceptInput);
    c.OnTap();
    c.OnTap();
    EXPECT_EQ(clicks[0], 1);
    EXPECT_TRUE(c.IsClicked);
    float y = c.transform().position().y;
    // 3.75 s is well beyond the stay and the fall of a character that was not hit.
    Run(3 * (kWait + kTween));
    EXPECT_EQ(clicks[0], 1);
    EXPECT_FLOAT_EQ(c.transform().position().y, y);
    EXPECT_EQ(manager->_positionsOccupied, std::vector<int>{c.PositionOccupied});
    c.FreePosition();
    EXPECT_TRUE(manager->_positionsOccupied.empty());
}

TEST_F(WhackAMoleTest, TwoCharactersNeverShareAHole) {
    Make(2, 2);
    // 600 frames are 10 s, about four full rounds of 2.5 s for each character.
    for (int frame = 0; frame < 600; ++frame) {
        Run(kFrame);
        // A multiset keeps duplicates, so a hole listed twice gives a count of 2 and fails.
        std::multiset<int> held(manager->_positionsOccupied.begin(), manager->_positionsOccupied.end());
        for (int hole : held) ASSERT_EQ(held.count(hole), 1u);
        if (characters[0]->AcceptInput && characters[1]->AcceptInput) {
            ASSERT_NE(characters[0]->PositionOccupied, characters[1]->PositionOccupied);
        }
    }
}

TEST_F(WhackAMoleTest, WithMoreCharactersThanHolesTheErrorNamesItAndTheLastWaitsForAFreeHole) {
    Make(1, 2);
    Run(0.1f);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Game"), std::string::npos);
    EXPECT_NE(errors[0].find("2 characters but only 1 holes"), std::string::npos);
    Run(kWait + kTween);
    // The sum leaves open which of the two got the hole first.
    int up = int(characters[0]->AcceptInput) + int(characters[1]->AcceptInput);
    EXPECT_EQ(up, 1);
    Run(4 * (kWait + kTween));  // both have had their turn in the one hole
    EXPECT_EQ(manager->_positionsOccupied.size(), 1u);
}

}  // namespace
