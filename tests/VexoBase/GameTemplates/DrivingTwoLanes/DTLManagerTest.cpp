#include <gtest/gtest.h>

#include "VexoBase/GameTemplates/DrivingTwoLanes/DTLManager.h"
#include "VexoBase/KitFixture.h"

namespace {

using VexoBase::Core::GameTemplates::DrivingTwoLanes::DTLManager;

constexpr float kBottom = -3, kTop = -1;

class DTLManagerTest : public Fixtures::KitTest {
protected:
    /// A vehicle with its motor body at x 0 and a manager whose finish lies at `endX`.
    DTLManager* Make(float endX, float speed = 5) {
        vehicle = Engine::Object::Create("Vehicle");
        motor = Engine::Object::Create("Motor", vehicle);
        motor->transform().SetPosition({0, 1.5f, 0});  // between the lanes: the start puts it in the bottom one
        manager = Engine::Object::Create("Road")->AddComponent<DTLManager>();
        manager->_vehicleTransform = vehicle;
        manager->_minY = kBottom;
        manager->_maxY = kTop;
        manager->_currentSpeed = speed;
        manager->_endPosition = {endX, 0, 0};
        manager->OnGameOver.AddListener([this] { ++gameOvers; });
        manager->Awake();  // the fields above are set after creation, as data would have set them before
        Run(0.05f);
        return manager;
    }
    void Run(float seconds) { Frames(int(seconds / kFrame) + 1, kFrame); }

    Engine::Object* vehicle = nullptr;
    Engine::Object* motor = nullptr;
    DTLManager* manager = nullptr;
    int gameOvers = 0;
};

TEST_F(DTLManagerTest, TheVehicleStartsParkedInTheBottomLaneAndATapDuringASwitchIsIgnored) {
    Make(500);
    EXPECT_TRUE(manager->isInBottomLane());
    EXPECT_FLOAT_EQ(motor->transform().position().y, kBottom);
    EXPECT_EQ(manager->currentSpeed(), 0);
    manager->StartVehicle();
    manager->OnTap();
    Run(0.2f);
    manager->OnTap();  // mid-switch: ignored
    EXPECT_FALSE(manager->isInBottomLane());
    Run(0.4f);
    EXPECT_NEAR(motor->transform().position().y, kTop, 1e-4f);
    EXPECT_NEAR(manager->currentSpeed(), 5, 1e-4f);
    manager->OnTap();  // after it: back down
    Run(0.6f);
    EXPECT_TRUE(manager->isInBottomLane());
    EXPECT_NEAR(motor->transform().position().y, kBottom, 1e-4f);
    EXPECT_GT(vehicle->transform().position().x, 4);
}

TEST_F(DTLManagerTest, TheVehicleRollsToAStopJustBeforeTheFinishAndTheGameIsOverOnce) {
    Make(30);
    manager->StartVehicle();
    Run(15);
    EXPECT_TRUE(manager->carStopped());
    EXPECT_EQ(manager->currentSpeed(), 0);
    EXPECT_NEAR(vehicle->transform().position().x, 30, 0.15f);
    EXPECT_LT(vehicle->transform().position().x, 30);
    manager->OnTap();  // stopped: no lane switch
    EXPECT_TRUE(manager->isInBottomLane());
    EXPECT_EQ(gameOvers, 1);
}

TEST_F(DTLManagerTest, AFinishWithinReachAtTheStartEndsTheGameAtOnceWhileParked) {
    Make(8);
    EXPECT_EQ(gameOvers, 1);
    manager->StartVehicle();  // started again at the finish: it stops again, and the game is not over twice
    Run(3);
    EXPECT_EQ(gameOvers, 1);
}

}  // namespace
