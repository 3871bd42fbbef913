/*
 * Checks how a CameraRig moves the main camera, frame by frame. The fixture places a tagged camera
 * at a known home position, and the tests then move a followed object and compare the camera's
 * position. StageNotes hooks into the rig to show the order of its stages and that an extension
 * can shift the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Engine/Graphics/CameraRig.h"
#include "Engine/Scene/Fixtures.h"

namespace Engine {
namespace {

/// Notes the stages it is called after and lifts the camera by 1 after the aim stage.
class StageNotes : public Component, public CameraRigExtension {
public:
    // Mutable because the callback that fills it is const.
    mutable std::vector<CameraStage> seen;
    void PostPipelineStageCallback(CameraStage stage, glm::vec3& position) const override {
        seen.push_back(stage);
        if (stage == CameraStage::Aim) position.y += 1;
    }
};

class CameraRigTest : public Fixtures::RuntimeTest {
protected:
    CameraRigTest() {
        Object* o = Object::Create("Main Camera");
        o->SetTag("MainCamera");
        o->transform().SetPosition({0.5f, 0.25f, -10});
        camera = o->AddComponent<Camera>();
        // Runs a frame with the camera at home before a test adds its rig.
        Frames(1);
    }
    Camera* camera = nullptr;
};

TEST_F(CameraRigTest, TheRigFollowsThroughItsStagesAndPutsTheCameraBackWhenItGoes) {
    Object* car = Object::Create("Car");
    car->transform().SetPosition({4, 2, 0});
    Object* rig = Object::Create("Rig");
    auto* driver = rig->AddComponent<CameraRig>();
    driver->follow = car;
    driver->followOffset = {3, 0, -10};
    auto* notes = rig->AddComponent<StageNotes>();
    Frames(1);
    // The car at (4, 2, 0) plus the offset (3, 0, -10) is (7, 2, -10), and the aim stage lifts y
    // to 3.
    EXPECT_EQ(camera->transform().position(), glm::vec3(7, 3, -10));
    EXPECT_EQ(notes->seen, (std::vector<CameraStage>{CameraStage::Body, CameraStage::Aim, CameraStage::Noise,
                                                     CameraStage::Finalize}));
    car->transform().SetPosition({10, 2, 0});
    notes->SetEnabled(false);  // a disabled extension is not asked
    Frames(1);
    EXPECT_EQ(camera->transform().position(), glm::vec3(13, 2, -10));
    EXPECT_EQ(notes->seen.size(), 4u);
    Object::Destroy(rig);
    Frames(1);
    EXPECT_EQ(camera->transform().position(), glm::vec3(0.5f, 0.25f, -10));
    EXPECT_TRUE(errors.empty());
}

TEST_F(CameraRigTest, DampingEasesTowardsTheTargetAndWithNothingFollowedTheCameraGoesHome) {
    Object* car = Object::Create("Car");
    // The car starts at the camera's own x, so the later move of 10 units is the whole distance to
    // be eased.
    car->transform().SetPosition({0.5f, 0.25f, 0});
    auto* rig = Object::Create("Rig")->AddComponent<CameraRig>();
    rig->follow = car;
    rig->damping = 0.5f;
    Frames(1);
    car->transform().SetPosition({10.5f, 0.25f, 0});
    Frames(30);  // half a second: about 1 - 1/e of the way
    // The damping equals the time run, so the way covered is 1 - 1/e, about 0.63: x comes to about
    // 6.8.
    EXPECT_NEAR(camera->transform().position().x, 0.5f + 10 * (1 - std::exp(-1.0f)), 0.2f);
    Frames(600);
    EXPECT_NEAR(camera->transform().position().x, 10.5f, 1e-3f);
    rig->follow = Handle<Object>();  // eases back home
    Frames(600);
    EXPECT_NEAR(camera->transform().position().x, 0.5f, 1e-3f);
}

}  // namespace
}  // namespace Engine
