#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Driver.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Object.h"
#include "PlayFixture.h"
#include "Road.h"
#include "VexoBase/GameTemplates/DrivingSingleLane/DSLManager.h"

namespace {

using json = nlohmann::json;
using VexoBase::GameTemplates::DrivingSingleLane::DSLManager;

constexpr float kLook = 0.1f;       // seconds between two looks at the car
constexpr float kMostTilt = 50;     // degrees the car may lean before it would topple
constexpr float kWorldLeft = -14;   // the start wall
constexpr float kWorldRight = 119;  // the end wall
constexpr float kWorldBottom = -8;  // below the ground's lowest point

/// One hold of the pedals: which (1 forward, -1 backward, 0 none) and for how long.
struct Hold {
    int pedal;
    float seconds;
};

/// The hilly road in the driver, its pedals held by the finger as a child might; every look checks that the car
/// stands, stays on the world and that nothing is logged as an error.
class SingleLaneHolds : public ::testing::TestWithParam<std::vector<Hold>>, protected PlayFixture {
protected:
    SingleLaneHolds() {
        driver = std::make_unique<Driver::Driver>(Options(3, {1920, 1080}));
        json opened = Run("open Sequence_SingleLane");
        EXPECT_TRUE(opened["ok"]) << opened["error"];
        Engine::Object* found = Driver::FindActive(driver->app(), "Body");
        body = Engine::Handle<Engine::Object>(found);
        manager = found ? found->parent()->parent()->GetComponentInChildren<DSLManager>() : nullptr;
    }
    json Run(const std::string& command) { return PlayFixture::Run(*driver, command); }
    glm::vec2 Pedal(int pedal) {
        Engine::Object* button = Driver::FindActive(driver->app(), pedal > 0 ? "ForwardButton" : "BackwardButton");
        auto rect = button ? Driver::ScreenRect(*button) : std::nullopt;
        return rect ? glm::vec2(rect->x + rect->z / 2, rect->y + rect->w / 2) : glm::vec2(-1);
    }
    /// Runs `seconds` with the pedal held, looking at the car as it goes.
    void Drive(Hold hold) {
        if (hold.pedal != 0) {
            glm::vec2 at = Pedal(hold.pedal);
            driver->Down(at.x, at.y);
        }
        for (float t = 0; t < hold.seconds; t += kLook) {
            driver->Step(kLook);
            if (!body) break;
            glm::vec3 p = body->transform().position();
            float tilt = std::remainder(body->transform().eulerAngles().z, 360.0f);
            mostTilt = std::max(mostTilt, std::abs(tilt));
            ASSERT_GT(p.x, kWorldLeft);
            ASSERT_LT(p.x, kWorldRight);
            ASSERT_GT(p.y, kWorldBottom);
        }
        if (hold.pedal != 0) driver->Up();
    }

    Engine::Testing::TempFolder data;
    std::unique_ptr<Driver::Driver> driver;
    Engine::Handle<Engine::Object> body;
    DSLManager* manager = nullptr;
    float mostTilt = 0;
};

TEST_P(SingleLaneHolds, NoWayOfHoldingThePedalsFlipsStrandsOrLosesTheCar) {
    ASSERT_TRUE(body && manager);
    for (Hold hold : GetParam()) Drive(hold);
    EXPECT_LT(mostTilt, kMostTilt);
    // Whatever came before, holding forward still reaches the finish.
    for (int i = 0; i < 60 && !manager->gameOver(); ++i) Drive({1, 1});
    EXPECT_TRUE(manager->gameOver());
    // The motors run on past the finish, up to the end wall and against it, and the car still stands. When the game
    // goes, the camera is back where the game found it.
    Drive({0, 15});
    EXPECT_LT(mostTilt, kMostTilt);
    EXPECT_GT(body->transform().position().x, kWorldRight - 10) << "tilt " << mostTilt;
    Engine::Object::Destroy(manager->object().parent());
    driver->Step(kLook);
    Engine::Camera* camera = Engine::Camera::main();
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->transform().position(), glm::vec3(0, 0, -10));
}

INSTANTIATE_TEST_SUITE_P(
    Pedals, SingleLaneHolds,
    ::testing::Values(std::vector<Hold>{{1, 40}},                      // forward all the way
                      std::vector<Hold>{{-1, 8}, {1, 0.2f}, {-1, 3}},  // backward into the wall
                      std::vector<Hold>{{1, 3}, {-1, 0.4f}, {1, 0.4f}, {-1, 0.4f}, {1, 0.4f}, {-1, 2}},  // rocking
                      std::vector<Hold>{{1, 5}, {0, 4}, {1, 2}, {0, 3}, {-1, 4}},  // letting go on the hills
                      std::vector<Hold>{{1, 9}, {-1, 1.5f}, {1, 9}, {-1, 6}}),     // reversing down the hills
    [](const auto& test) { return std::to_string(test.index); });

}  // namespace
