/*
 * Loads one scene from YAML text and checks the small helper components in it by their effects on
 * neighbouring objects. The constructor builds the whole tree for each test; a test then looks
 * objects up by path, runs frames so that components start and movements finish, and reads the
 * result. Since all helpers share the tree, names and positions in the text are part of what the
 * tests rely on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "App/Application.h"
#include "Engine/Core/Node.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/Fixtures.h"
#include "Engine/Scene/Loader.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Slider.h"
#include "VexoBase/GameUtils/Scripts/Basic/Counter.h"
#include "_SuperMarket/Scripts/AssignCamera.h"
#include "_SuperMarket/Scripts/GameEvent.h"
#include "_SuperMarket/Scripts/Moveshelfs.h"
#include "_SuperMarket/Scripts/WeighingScaleHandler.h"

namespace {

using VexoBase::GameUtils::Scripts::Counter;

// The scene utilities that no shipped game puts in its data, wired as a game would wire them: a relay bound to a
// counter, a canvas that takes the main camera, a second needle for a scale, a shelf remover at the end of a
// market row with a timer slider beside it.
constexpr const char* kFixture = R"(
name: Utilities
children:
  - name: MainCamera
    tag: MainCamera
    components: {Camera: {}}
  - name: Relay
    components:
      Counter: {targetValue: 2}
      GameEvent:
        Event: [{target: ., call: Counter.IncreaseValueBy, with: 1}]
  - name: Canvas
    components: {Canvas: {renderMode: ScreenSpaceCamera}, AssignCamera: {}, TouchHandler: {}}  # a plain marker
  - name: Scale
    components: {ScaleIndicator: {indicatorBar: ./Bar}}
    children: [{name: Bar}]
  - name: Remover
    position: [-12, 0]
    components:
      BoxCollider2D: {size: [1, 4], isTrigger: true}
      ShelfDeleter: {}
  - name: Shelf
    tag: Target
    position: [-12, 1]
    components: {Rigidbody2D: {gravityScale: 0}, BoxCollider2D: {size: [1, 1]}}
  - name: Cloud
    position: [-12, -1]
    components: {Rigidbody2D: {gravityScale: 0}, BoxCollider2D: {size: [1, 1]}}
  - name: Timer
    components: {Slider: {maxValue: 5}, TimeKeeper: {slider: .}}
)";

/// An angle about z in degrees from 0 to 360.
float Turn(const Engine::Transform& t) { return std::fmod(std::fmod(t.localEulerAngles().z, 360.0f) + 360.0f, 360.0f); }

// Each test gets a freshly built tree, so a counter or needle turned in one cannot affect another.
class SceneUtilitiesTest : public Fixtures::RuntimeTest {
protected:
    // Registration comes first because the text names its components by type and the loader has to
    // turn those names into objects.
    SceneUtilitiesTest() {
        App::RegisterComponents();
        root = Engine::Loader::Instantiate(Engine::ParseYaml(kFixture, "utilities.yaml"), nullptr,
                                           Engine::Loader::DefaultEnvironment());
    }

    // Lookup paths start below this object, as in "Scale/Bar".
    Engine::Object* root = nullptr;
};

TEST_F(SceneUtilitiesTest, ARelayPassesItsCallOnAndACanvasTakesTheMainCamera) {
    Frames(1);
    auto* relay = root->Find("Relay")->GetComponent<SuperMarket::GameEvent>();
    auto* counter = root->Find("Relay")->GetComponent<Counter>();
    int reached = 0;
    // Subscribed before the first call, so a signal that came too early would be counted as well.
    // With a target of 2 and steps of 1, only the second call may raise it.
    counter->onTargetReached.AddListener([&](int) { ++reached; });
    relay->InvokeGameEvent();
    relay->InvokeGameEvent();
    EXPECT_EQ(counter->currValue, 2);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(root->Find("Canvas")->GetComponent<Engine::Canvas>()->worldCamera.get(),
              root->Find("MainCamera")->GetComponent<Engine::Camera>());
}

TEST_F(SceneUtilitiesTest, TheSecondNeedleTurnsAStepAtATimeAndGoesBackToJustBelowNought) {
    Frames(1);
    auto* needle = root->Find("Scale")->GetComponent<SuperMarket::ScaleIndicator>();
    Engine::Transform& bar = root->Find("Scale/Bar")->transform();
    // The second call comes before the first turn has had a frame to run, so the steps must add up
    // in the angle and not depend on where the bar is.
    needle->RotateIndicatorBar();
    needle->RotateIndicatorBar();
    Frames(40);  // past the half second of the turn
    EXPECT_FLOAT_EQ(needle->angle(), -2 * SuperMarket::ScaleIndicator::kStep);
    // Two steps make -90 degrees, which Turn maps to -90 + 360 = 270.
    EXPECT_NEAR(Turn(bar), 270, 0.01f);
    needle->ResetIndicatorBar();
    Frames(40);
    EXPECT_FLOAT_EQ(needle->angle(), SuperMarket::ScaleIndicator::kReset);
    // One degree below nought reads as 359 here.
    EXPECT_NEAR(Turn(bar), 359, 0.01f);
}

TEST_F(SceneUtilitiesTest, TheRemoverTakesOnlyTargetsAndTheTimerFillsUpToAMinute) {
    // The handle is taken while the shelf exists and turns false once the object is destroyed. The
    // remover is 4 high around y = 0, so it covers -2 to 2 and touches both the shelf at 1 and the
    // cloud at -1; only the tag separates them.
    Engine::Handle<Engine::Object> shelf(root->Find("Shelf"));
    Frames(10);
    EXPECT_FALSE(shelf) << "a shelf that reaches the end of the row goes";
    EXPECT_NE(root->Find("Cloud"), nullptr) << "anything else passes";
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Destroyed"), lines.end());

    auto* slider = root->Find("Timer")->GetComponent<Engine::Slider>();
    // The scene text sets 5, so this shows that the keeper puts in its own limit.
    EXPECT_FLOAT_EQ(slider->maxValue, SuperMarket::TimeKeeper::kMaxTime);
    // Some time has already passed in the frames above, so only the gain from here on is measured:
    // 60 frames are one second and add 1.
    float before = slider->value;
    Frames(60);
    EXPECT_NEAR(slider->value - before, 1.0f, 0.02f);
    // The message is evaluated only when the check fails, and then errors has a first entry.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
