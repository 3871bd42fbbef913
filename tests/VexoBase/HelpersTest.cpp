/*
 * Exercises the small helper components one by one: star row, tutorial hand, delayed and sequenced
 * events, position shufflers, screen and canvas setters, and the blur setter. The first three come
 * from the "Helpers" scene, where a Recorder counts the events raised; the others are built in
 * code. Timed behaviour is checked by running frames up to a moment just before or after an
 * expected change. Components that act as soon as they are added are checked without a frame in
 * between, so what they depend on has to be set up first.
 */
#include <gtest/gtest.h>

#include <set>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/UI/Canvas.h"
#include "VexoBase/Core/Hand_Tutorial/Scripts/HandTutorialHandler.h"
#include "VexoBase/Core/Scripts/CanvasCameraSetter.h"
#include "VexoBase/Core/Scripts/DisableByScreenAspectRatio.h"
#include "VexoBase/Core/Scripts/EventSequence.h"
#include "VexoBase/Core/Scripts/ImplicitEvent.h"
#include "VexoBase/Core/Scripts/PositionShuffler.h"
#include "VexoBase/Core/Scripts/SpriteBlurEffect.h"
#include "VexoBase/Core/Scripts/StarProgressPanel.h"
#include "VexoBase/KitFixture.h"

namespace VexoBase::Core::Scripts {
namespace {

using Engine::Object;
using Hand_Tutorial::Scripts::HandTutorialHandler;

class HelpersTest : public Fixtures::KitTest {
protected:
    // The type has to be known by name before Load() builds a scene that uses it.
    HelpersTest() { Engine::RegisterType<Fixtures::Recorder>("Recorder"); }

    /// Which stars show, as "e" (empty) or "f" (filled) in child order.
    static std::string Shown(Object& row) {
        // A star showing both of its pictures would add two letters, so "eee" also proves that one
        // picture of each pair is hidden.
        std::string s;
        for (auto& child : row.children())
            if (child->activeSelf()) s += (child->GetComponent<Engine::SpriteRenderer>()->color.a < 1 ? "e" : "f");
        return s;
    }
};

TEST_F(HelpersTest, AStarRowFillsToItsTargetAndRaisesItOnEveryLaterIncrease) {
    Object* root = Load("Helpers");
    auto* panel = root->Find("Stars")->GetComponent<StarProgressPanel>();
    auto* reached = root->Find("Stars")->GetComponent<Fixtures::Recorder>();
    Object& row = *root->Find("Stars/Row");
    ASSERT_EQ(row.childCount(), 6u);  // pairs of empty and filled stars
    EXPECT_EQ(row.child(0)->name(), "Star 1");
    EXPECT_EQ(row.child(1)->name(), "Star 1");
    EXPECT_EQ(row.child(5)->name(), "Star 3");
    EXPECT_EQ(Shown(row), "eee");

    panel->IncreaseProgress();
    panel->IncreaseProgress();
    EXPECT_EQ(Shown(row), "ffe");
    EXPECT_EQ(reached->count, 0);
    panel->IncreaseProgress();
    EXPECT_EQ(reached->count, 1);
    // The progress is already at its target of 3 and stays there, yet the event is raised again.
    panel->IncreaseProgress();
    EXPECT_EQ(reached->count, 2);
    EXPECT_EQ(panel->CurrentProgress(), 3);
    EXPECT_EQ(Shown(row), "fff");
    // Four steps down from 3 end at 0, not at -1, and raise no event.
    for (int i = 0; i < 4; ++i) panel->DecreaseProgress();
    EXPECT_EQ(panel->CurrentProgress(), 0);
    EXPECT_EQ(reached->count, 2);

    // A new target rebuilds the row on the next change, the progress clamped to it.
    panel->SetCurrentProgress(3);
    // Setting the field alone changes nothing on screen. The decrease then takes 3 to 2, which
    // fits the new target, so both stars are filled; clamping to 2 before the decrease would have
    // left "fe".
    panel->TargetStars = 2;
    panel->DecreaseProgress();
    EXPECT_EQ(row.childCount(), 4u);
    EXPECT_EQ(Shown(row), "ff");
    panel->ResetProgress();
    EXPECT_EQ(Shown(row), "ee");
    EXPECT_TRUE(errors.empty());
}

TEST_F(HelpersTest, TheHandShowsEachHintInTurnAndThenHides) {
    Object* root = Load("Helpers");
    auto* hand = root->Find("Hand")->GetComponent<HandTutorialHandler>();
    Object* picture = root->Find("Hand/Pivot/Picture");
    auto* animator = picture->GetComponent<Engine::Animator>();
    EXPECT_FALSE(picture->activeSelf());
    EXPECT_FALSE(root->Find("TouchPanel")->activeSelf());

    hand->PlayNextTutorial();  // the tap
    EXPECT_TRUE(picture->activeSelf());
    EXPECT_EQ(XY(*hand->Hand()->parent()->parent()), glm::vec2(-3, 1));
    // The animators advance inside a frame, so the new state is read after one.
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Tap"));

    hand->PlayNextTutorial();  // the drag, repeated every 2.3 s
    Object& handRoot = hand->object();
    EXPECT_EQ(XY(handRoot), glm::vec2(-4, -2));
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Down"));
    Run(0.25f);
    EXPECT_EQ(XY(handRoot), glm::vec2(-4, -2));  // pressed, not moving yet
    // About 0.8 s into the cycle: the hand has left its start and is on its way from x = -4 to x =
    // 4.
    Run(0.55f);
    EXPECT_GT(XY(handRoot).x, -3);
    Run(0.55f);
    EXPECT_NEAR(XY(handRoot).x, 4, 1e-3f);  // at the end from 1.3 s
    Run(0.9f);
    EXPECT_NEAR(XY(handRoot).x, 4, 1e-3f);  // resting until 2.3 s
    // About 2.35 s in all, just inside the second round. The hand is still in its pressed pause
    // there, which is why the start position can be compared exactly.
    Run(0.1f);
    EXPECT_EQ(XY(handRoot), glm::vec2(-4, -2));  // and again from the start
    EXPECT_TRUE(animator->IsInState("Down"));

    hand->PlayNextTutorial();  // no third hint: hidden
    EXPECT_FALSE(picture->activeSelf());
    hand->PlayNextTutorial();
    EXPECT_FALSE(picture->activeSelf());
    Run(2.5f);
    EXPECT_EQ(XY(handRoot), glm::vec2(-4, -2));  // the loop stopped with the next hint
    EXPECT_TRUE(errors.empty());
}

TEST_F(HelpersTest, AnEventSequenceRaisesAllAtOnceAndADelayedEventFiresOnceForTwoRequests) {
    Object* root = Load("Helpers");
    Object* events = root->Find("Events");
    auto* recorder = events->GetComponent<Fixtures::Recorder>();
    // The events add different amounts to the one counter, so the total tells which were raised:
    // 11 for the whole sequence and 100 for each delayed event. No frame runs before the check.
    events->GetComponent<EventSequence>()->InvokeEventSequence();
    EXPECT_EQ(recorder->count, 11);

    // Started on first activation with its own delay; a second request within it is dropped when it fires.
    auto* delayed = events->GetComponent<DelayedEvent>();
    Frames(1);
    Run(0.5f);
    delayed->InvokeDelayedEvent();
    Run(0.55f);
    EXPECT_EQ(recorder->count, 111);
    // Leaves time for the second request to fire, had it been kept; the total stays at 111.
    Run(1.5f);
    EXPECT_EQ(recorder->count, 111);
    // With nothing pending any more, a request is accepted again, here with a delay of its own.
    delayed->InvokeDelayedEvent(0.2f);
    Run(0.25f);
    EXPECT_EQ(recorder->count, 211);
}

TEST_F(HelpersTest, ShufflersDealOutTheSamePositions) {
    // A fixed seed makes the shuffles the same on every run.
    Engine::Random::Shared().Seed(7);
    Object* parent = Object::Create("Shelf");
    std::vector<Engine::Handle<Object>> items;
    // Sorted and with duplicates kept, so two deals compare equal when they use the same places,
    // whoever stands on them.
    std::multiset<float> before;
    for (int i = 0; i < 5; ++i) {
        Object* o = Object::Create("Item" + std::to_string(i), parent);
        o->transform().SetPosition(glm::vec3(float(i), 0, 0));
        if (i == 4) o->SetActive(false);
        items.emplace_back(o);
        before.insert(float(i));
    }
    auto positions = [&] {
        std::multiset<float> xs;
        for (auto& o : items) xs.insert(o->transform().position().x);
        return xs;
    };
    // Shuffles as it is added, so the children must already be in place.
    parent->AddComponent<ChildrenPositionShuffler>();  // inactive children take part too
    EXPECT_EQ(positions(), before);
    auto* shuffler = Object::Create("Shuffler")->AddComponent<PositionShuffler>();
    shuffler->transforms = items;
    // Called by hand because the list was still empty when the component was added.
    shuffler->Awake();
    bool moved = false;
    // A fair shuffle can leave all five where they were, so it gets up to five tries to move
    // something.
    for (int i = 0; i < 5 && !moved; ++i) {
        std::vector<float> was;
        for (auto& o : items) was.push_back(o->transform().position().x);
        shuffler->Shuffle();
        for (size_t k = 0; k < items.size(); ++k) moved |= items[k]->transform().position().x != was[k];
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(positions(), before);
}

TEST_F(HelpersTest, SquarishScreensHideTheObjectAndCanvasesTakeTheMainCamera) {
    struct Case {
        glm::ivec2 screen;
        bool kept;
    };
    // The ratios are 1.5, 1.33 and 1.78, so the limit lies somewhere above 1.5 and at or below
    // 1.78.
    for (Case c : {Case{{1500, 1000}, false}, Case{{1024, 768}, false}, Case{{1920, 1080}, true}}) {
        // The size is set first because the component decides as it is added.
        Engine::Screen::SetSize(c.screen);
        Object* o = Object::Create("Wide");
        o->AddComponent<DisableByScreenAspectRatio>();
        EXPECT_EQ(o->activeSelf(), c.kept) << c.screen.x << "x" << c.screen.y;
    }
    Object* ui = Object::Create("Canvas");
    auto* canvas = ui->AddComponent<Engine::Canvas>();
    canvas->renderMode = Engine::RenderMode::ScreenSpaceCamera;
    ui->AddComponent<CanvasCameraSetter>();
    // The camera is not assigned on adding the component but by the end of the first frame.
    EXPECT_FALSE(canvas->worldCamera);
    Frames(1);
    EXPECT_EQ(canvas->worldCamera.get(), camera);
}

TEST_F(HelpersTest, TheBlurSetterWritesTheStrengthIntoTheMaterial) {
    Engine::Material blurred(nullptr);
    // The setter is static and works on the material it is given, so no component or scene is
    // needed.
    SpriteBlurEffect::SetBlurValue(blurred, 4);
    EXPECT_EQ(blurred.GetFloat("_BlurIntensity"), 4);
}

}  // namespace
}  // namespace VexoBase::Core::Scripts
