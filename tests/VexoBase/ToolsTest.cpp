/*
 * Plays the hands-on tool components with a simulated pointer and stepped time, then checks the
 * events they raise and where objects end up. The fixture loads the "Tools" scene before each test
 * body, and tests either look up its objects by name or create their own. Pointer tests share one
 * pattern: bring the pointer up to a place in small moves, wait for the tool to follow, then make
 * one short move there, because it is that drag step the components answer to. Time passes only
 * when a test runs it, so checks placed between two runs pin down when an event may come.
 */
#include <gtest/gtest.h>

#include "Engine/Graphics/SpriteRenderer.h"
#include "VexoBase/GameUtils/Scripts/Basic/AnimationEventListHandler.h"
#include "VexoBase/GameUtils/Scripts/Basic/ComponentLogger.h"
#include "VexoBase/GameUtils/Scripts/Basic/Container.h"
#include "VexoBase/GameUtils/Scripts/Basic/Counter.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"
#include "VexoBase/GameUtils/Scripts/Basic/HoverAction/EraserHoverAction.h"
#include "VexoBase/GameUtils/Scripts/Basic/HoverAction/ForcepsTool.h"
#include "VexoBase/GameUtils/Scripts/Basic/HoverAction/TimerHoverAction.h"
#include "VexoBase/GameUtils/Scripts/Basic/HoverAction/TriggerHoverAction.h"
#include "VexoBase/GameUtils/Scripts/Basic/ParticleEffectPlayer.h"
#include "VexoBase/GameUtils/Scripts/Basic/SwipeDetection.h"
#include "VexoBase/KitFixture.h"

namespace VexoBase::GameUtils::Scripts::Basic {
namespace {

using Engine::Object;

class ToolsTest : public Fixtures::KitTest {
protected:
    // The scene gives its Counter object a Recorder, so the type has to be registered before the
    // scene is loaded. The constructor runs before SetUp, which keeps that order.
    ToolsTest() { Engine::RegisterType<Fixtures::Recorder>("Recorder"); }

    Object* root = nullptr;
    void SetUp() override {
        root = Load("Tools");
        Frames(1);
    }
};

TEST_F(ToolsTest, ACounterRaisesItsTargetAtAndAboveItAndItsValueEventsInOrder) {
    auto* counter = root->Find("Counter")->GetComponent<Scripts::Counter>();
    auto* recorder = root->Find("Counter")->GetComponent<Fixtures::Recorder>();
    std::vector<int> increased, reached;
    counter->onValueIncreased.AddListener([&](int v) { increased.push_back(v); });
    counter->onTargetReached.AddListener([&](int v) { reached.push_back(v); });
    // The value goes 1, 2, 3, 4 and the target is 3, so the target event comes at 3 and again at
    // 4: it is raised at the target and above it, not just on crossing.
    for (int i = 0; i < 4; ++i) counter->IncreaseValueBy(1);
    EXPECT_EQ(increased, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(reached, (std::vector<int>{3, 4}));
    EXPECT_EQ(recorder->count, 11);  // both entries for 2, in list order
    // A negative step lowers the value, 4 - 3 = 1, and being below the target it adds nothing to
    // the two target events already seen.
    counter->IncreaseValueBy(-3);
    EXPECT_EQ(counter->currValue, 1);
    EXPECT_EQ(reached.size(), 2u);

    // Delayed, each target event carries the count at its own firing time.
    reached.clear();
    counter->targetReachedDelay = 1;
    // This takes the value from 1 to 3 and schedules an event for 1 s. The step at 0.5 s makes it
    // 4 and schedules a second for 1.5 s. At 1.05 s the first has fired and carries 4, not the 3
    // that caused it; at 1.55 s the second carries 4 too.
    counter->IncreaseValueBy(2);
    Run(0.5f);
    counter->IncreaseValueBy(1);
    EXPECT_TRUE(reached.empty());
    Run(0.55f);
    EXPECT_EQ(reached, std::vector<int>{4});
    Run(0.5f);
    EXPECT_EQ(reached, (std::vector<int>{4, 4}));
}

TEST_F(ToolsTest, ForcepsPickFromOnePlaceAndPutDownInAnother) {
    Object* forceps = root->Find("Forceps");
    Object* olive = root->Find("Jar/Olive");
    auto* tool = forceps->GetComponent<HoverAction::ForcepsHoverAction>();
    Press({-6, 3});
    // The tag names the kind of place that accepts the tool. It is "jar" while the forceps are
    // empty, turns to "plate" once they hold something and returns to "jar" after the object is
    // put down.
    EXPECT_EQ(forceps->GetComponent<Draggable>()->tagToCompare, "jar");
    // Six moves bring the pointer from x = -6 to -2, over the jar. The wait lets the tool catch
    // up, so that the short move after it is a drag step made with the tool already there.
    for (int i = 1; i <= 6; ++i) MoveTo(glm::vec2(-6 + 4 * float(i) / 6, 3));
    Run(kFollowTime);
    MoveTo({-1.9f, 3});  // a drag step over the jar picks the olive up
    ASSERT_EQ(tool->HeldObject(), olive);
    EXPECT_EQ(olive->parent(), forceps);
    // Held to the right: its left edge on the tool's right edge.
    EXPECT_NEAR(olive->transform().localPosition().x, 0.5f + 0.25f, 1e-4f);
    EXPECT_EQ(olive->GetComponent<Engine::SpriteRenderer>()->sortingLayerName, "Selection");
    EXPECT_EQ(forceps->GetComponent<Draggable>()->tagToCompare, "plate");
    // The same approach to the plate, from x = -1.9 to -1.9 + 4.9 = 3. No further drag step is
    // needed here, since putting down happens on release.
    for (int i = 1; i <= 6; ++i) MoveTo(glm::vec2(-1.9f + 4.9f * float(i) / 6, 3));
    Run(kFollowTime);
    Release();
    // The new parent and sorting layer are in place as soon as the pointer is released. Positions
    // are checked only after another 0.6 s, which leaves the olive and the tool time to arrive.
    EXPECT_EQ(olive->parent(), root->Find("Plate"));
    EXPECT_EQ(olive->GetComponent<Engine::SpriteRenderer>()->sortingLayerName, "Midground");
    Run(0.6f);
    EXPECT_EQ(tool->HeldObject(), nullptr);
    EXPECT_NEAR(XY(*olive).x, 3, 1e-4f);
    EXPECT_NEAR(XY(*forceps).x, -6, 1e-4f);  // the tool went back
    EXPECT_EQ(forceps->GetComponent<Draggable>()->tagToCompare, "jar");
    EXPECT_TRUE(errors.empty());
}

TEST_F(ToolsTest, ForcepsLetGoOverNothingPutTheObjectBack) {
    Object* forceps = root->Find("Forceps");
    Object* olive = root->Find("Jar/Olive");
    Drag({-6, 3}, {-2, 3});  // picks it on the way, let go over the jar's own place
    Run(0.6f);
    // The jar no longer takes the tool once it holds: refused, the olive goes home and the tool too.
    EXPECT_EQ(olive->parent(), root->Find("Jar"));
    EXPECT_NEAR(XY(*olive).x, -2, 1e-4f);
    EXPECT_NEAR(XY(*forceps).x, -6, 1e-4f);
    EXPECT_EQ(forceps->GetComponent<HoverAction::ForcepsHoverAction>()->HeldObject(), nullptr);
}

TEST_F(ToolsTest, ForcepsHoldingNothingLetGoOnAnAcceptingPlaceJustGoBack) {
    Object* forceps = root->Find("Forceps");
    Object* olive = root->Find("Jar/Olive");
    Object* plate = root->Find("Plate");
    // Put where a pick place accepts them without a drag step over it, nothing is held.
    forceps->transform().SetPosition(glm::vec3(-2, 3, 0));
    Press({-2, 3});
    Release();
    Run(0.6f);
    // Picking up belongs to the drag step, so a press and release without a move leave the olive
    // in its jar even though the jar accepts the tool.
    EXPECT_EQ(olive->parent(), root->Find("Jar"));
    EXPECT_EQ(plate->childCount(), 1u);  // its interaction collider only
    // The forceps must not be put into the jar in place of a held object. They stay under the
    // root, draggable and still looking for a jar, ready for the next try.
    EXPECT_EQ(forceps->parent(), root);
    EXPECT_TRUE(forceps->GetComponent<Draggable>()->isDraggable);
    EXPECT_EQ(forceps->GetComponent<Draggable>()->tagToCompare, "jar");
    EXPECT_TRUE(errors.empty());
}

TEST_F(ToolsTest, AnEraserRubsOneStepEachTimeItComesOntoAnItem) {
    Object* stain = root->Find("Stain");
    auto* eraser = root->Find("Eraser")->GetComponent<HoverAction::EraserHoverAction>();
    auto* sprite = stain->GetComponent<Engine::SpriteRenderer>();
    int erased = 0, all = 0;
    eraser->OnItemErase.AddListener([&](Object* o) {
        EXPECT_EQ(o, stain);
        ++erased;
    });
    eraser->OnAllItemsErased.AddListener([&] { ++all; });
    Press({-6, -1});
    // Resting on the stain does not rub it again; only coming onto it does. A pass therefore
    // enters, stays 0.1 s and leaves completely, with a wait for the tool to clear the stain
    // before the next pass.
    for (int pass = 0; pass < 6; ++pass) {
        for (int i = 1; i <= 4; ++i) MoveTo({-6 + 3 * float(i) / 4, -1});
        Run(kFollowTime);
        MoveTo({-3.05f, -1});  // onto the stain
        Run(0.1f);
        for (int i = 1; i <= 4; ++i) MoveTo({-3 - 3 * float(i) / 4, -1});  // and off it again
        Run(kFollowTime);
        MoveTo({-6.05f, -1});
        // Five passes leave an alpha of about 3e-8, a rounding remainder instead of a clean zero.
        // That is why the loop makes a sixth pass to bring it to zero or below.
        if (pass == 4) {
            EXPECT_NEAR(sprite->color.a, 3e-8f, 1e-7f);
        }
    }
    EXPECT_LE(sprite->color.a, 0);
    EXPECT_EQ(erased, 1);
    Release();
    // The item event came during the passes, but the event for all items is still missing right
    // after the release and arrives within the next 0.55 s.
    EXPECT_EQ(all, 0);
    Run(0.55f);
    EXPECT_EQ(all, 1);
    EXPECT_FALSE(stain->GetComponent<Container>()->interactionCollider()->enabled());
}

TEST_F(ToolsTest, ATimerFiresOnceAfterRestingItsTimeOnAPlace) {
    auto* timer = root->Find("Timer")->GetComponent<HoverAction::TimerHoverAction>();
    auto* oven = root->Find("Oven")->GetComponent<Container>();
    int ends = 0, interactions = 0;
    timer->OnTimerEnd.AddListener([&] { ++ends; });
    oven->OnHoverInteractionEvent.AddListener([&] { ++interactions; });
    Press({-6, -4});
    for (int i = 1; i <= 4; ++i) MoveTo({-6 + 3 * float(i) / 4, -4});
    Run(kFollowTime);
    MoveTo({-3.05f, -4});  // a drag step over the oven starts the count
    // The count lasts somewhere between 0.5 and 1.1 s: nothing has ended at the first check, and
    // one end has come by the second, along with one interaction event on the oven itself.
    Run(0.5f);
    EXPECT_EQ(ends, 0);
    Run(0.6f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(interactions, 1);
    Run(1.5f);
    EXPECT_EQ(ends, 1);  // again only after a new drag step and another full count
    // The tool need not leave the oven to start a new count. A move of 0.1 on the same place is
    // enough.
    MoveTo({-2.95f, -4});
    Run(1.1f);
    EXPECT_EQ(ends, 2);
    Release();
}

TEST_F(ToolsTest, AFeelerReportsThePlacesItTouches) {
    auto* feeler = root->Find("Feeler")->GetComponent<HoverAction::TriggerHoverAction>();
    std::vector<std::string> seen;
    int stays = 0;
    feeler->OnEnterEvent.AddListener([&](Entity* e) { seen.push_back("enter " + e->object().name()); });
    feeler->OnStayEvent.AddListener([&](Entity*) { ++stays; });
    feeler->OnExitEvent.AddListener([&](Entity* e) { seen.push_back("exit " + e->object().name()); });
    Press({2, -4});
    for (int i = 1; i <= 4; ++i) MoveTo({2 + 3 * float(i) / 4, -4});
    Run(kFollowTime);
    MoveTo({5.05f, -4});
    Run(0.2f);
    EXPECT_EQ(seen, std::vector<std::string>{"enter Shelf"});
    // Stay is raised repeatedly while the feeler rests on the shelf, whereas enter came once. The
    // number of stays depends on the frames run, so only a lower bound is checked.
    EXPECT_GT(stays, 5);
    for (int i = 1; i <= 4; ++i) MoveTo({5 - 3 * float(i) / 4, -4});
    Run(kFollowTime);
    EXPECT_EQ(seen, (std::vector<std::string>{"enter Shelf", "exit Shelf"}));
    Release();
}

TEST_F(ToolsTest, ASwipeNeedsMoreThanAPixelAndATenthOfASecond) {
    auto* swipe = Object::Create("Swipe")->AddComponent<SwipeDetection>();
    std::vector<std::string> seen;
    swipe->upSwipeEvent.AddListener([&] { seen.push_back("up"); });
    swipe->downSwipeEvent.AddListener([&] { seen.push_back("down"); });
    swipe->leftSwipeEvent.AddListener([&] { seen.push_back("left"); });
    swipe->rightSwipeEvent.AddListener([&] { seen.push_back("right"); });
    struct Case {
        glm::vec2 move;  // pixels, screen y downwards
        float held;
        const char* expected;
    };
    // The longer axis decides, so (-200, 50) is left. Equal lengths go to the vertical: (100,
    // -100) is up, as screen y grows downwards. The first case is held too briefly at 0.05 s, and
    // the last moves exactly one pixel, which is not more than one.
    for (Case c : {Case{{200, 0}, 0.05f, ""}, Case{{200, 0}, 0.2f, "right"}, Case{{-200, 50}, 0.2f, "left"},
                   Case{{100, -100}, 0.2f, "up"}, Case{{0, 100}, 0.2f, "down"}, Case{{1, 0}, 0.2f, ""}}) {
        seen.clear();
        glm::vec2 from(900, 500);
        auto& input = Engine::Input::Get();
        input.PushDown(from);
        // The press gets a frame of zero length, and the held time is split over the two frames
        // that follow, so the swipe lasts exactly c.held.
        runtime.Frame(0);
        input.PushMove(from + c.move);
        runtime.Frame(c.held / 2);
        input.PushUp();
        runtime.Frame(c.held / 2);
        EXPECT_EQ(seen, c.expected[0] ? std::vector<std::string>{c.expected} : std::vector<std::string>{})
            << c.move.x << "," << c.move.y << " " << c.held;
    }
}

TEST_F(ToolsTest, AnimationEventsAreRaisedAndRemovedByName) {
    Object* o = Object::Create("Animated");
    auto* table = o->AddComponent<AnimationEventListHandler>();
    int opened = 0;
    table->mAnimationEventList.resize(1);
    table->mAnimationEventList[0].eventName = "Open";
    table->mAnimationEventList[0].callBackEvent.AddListener([&] { ++opened; });
    Frames(1);
    table->CallAnimationEventByName("Open");
    // A name that is not in the list is passed over without raising anything, and a removed name
    // behaves the same way afterwards.
    table->CallAnimationEventByName("Close");
    EXPECT_EQ(opened, 1);
    table->RemoveAnimationEventByName("Open");
    table->CallAnimationEventByName("Open");
    EXPECT_EQ(opened, 1);
    o->AddComponent<Scripts::ComponentLogger>()->Log("shelf ready");
    EXPECT_EQ(lines.back(), "shelf ready");
}

TEST_F(ToolsTest, AParticleEffectIsMadeOnFirstUseAndPlayedWhereAsked) {
    auto* player = Object::Create("Effects")->AddComponent<ParticleEffectPlayer>();
    player->_particleEffectPrefab = std::dynamic_pointer_cast<Engine::Template>(env.loadAsset("Template", "Sparkle"));
    Frames(1);
    // Counted once the player's own object exists and before the first play. The later difference
    // of three shows that the effect is a root of its own, not a child of the player, and that the
    // second play moved it instead of making another.
    size_t roots = runtime.scenes().active().roots().size();
    Object* here = Object::Create("Here");
    here->transform().SetPosition(glm::vec3(2, 3, 0));
    player->PlayParticleEffect(here);
    ASSERT_TRUE(player->_particleSystem);
    EXPECT_TRUE(player->_particleSystem->isPlaying());
    EXPECT_EQ(XY(player->_particleSystem->object()), glm::vec2(2, 3));
    Object* there = Object::Create("There");
    there->transform().SetPosition(glm::vec3(-1, 0, 0));
    player->PlayParticleEffect(there);
    EXPECT_EQ(XY(player->_particleSystem->object()), glm::vec2(-1, 0));
    EXPECT_EQ(runtime.scenes().active().roots().size(), roots + 3);  // one effect, made once, and the two marks
}

}  // namespace
}  // namespace VexoBase::GameUtils::Scripts::Basic
