/*
 * Plays the basic interaction components as a child would, by pressing, dragging and releasing on
 * loaded scenes, and checks the events, positions, layers and sounds that follow. A draggable item
 * offers itself on release to containers, which compare tags and accept or refuse it: an accepted
 * item may be moved into storage, a refused one shakes and returns. Tapping, trigger zones and
 * sprite groups have their own tests. Sound is heard through a loopback device that HearFeedback()
 * installs, which a test must call before it loads its scene and drops anything.
 */
#include <gtest/gtest.h>

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Loader.h"
#include "KidsAppPlugin/Modules/AudioHandler/AudioHandler.h"
#include "VexoBase/GameUtils/Scripts/Basic/Container.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"
#include "VexoBase/GameUtils/Scripts/Basic/SpriteRendererGroup.h"
#include "VexoBase/GameUtils/Scripts/Basic/Tappable.h"
#include "VexoBase/GameUtils/Scripts/Basic/Trigger.h"
#include "VexoBase/KitFixture.h"

namespace VexoBase::GameUtils::Scripts::Basic {
namespace {

using Engine::Object;
using KidsAppPlugin::Modules::AudioHandler::AudioHandler;
using KidsAppPlugin::Modules::AudioHandler::CommonSound;

class KitTest : public Fixtures::KitTest {
protected:
    KitTest() { Engine::RegisterType<Fixtures::Recorder>("Recorder"); }
    // This body runs before the members are destroyed, so the current device is cleared before
    // `device` frees the object it points to.
    ~KitTest() override { Engine::AudioDevice::SetCurrent(nullptr); }

    /// The app's sound handler with its two sources and the common right and wrong clips, on a loopback device.
    void HearFeedback() {
        device = Engine::AudioDevice::OpenLoopback();
        Engine::AudioDevice::SetCurrent(device.get());
        Object* o = Object::Create("Audio");
        // Both sources go on before the handler, so they are present when it is added.
        o->AddComponent<Engine::AudioSource>();
        o->AddComponent<Engine::AudioSource>();
        auto* audio = o->AddComponent<AudioHandler>();
        // The clips hold the same 4800 samples; the tests tell them apart by name.
        for (auto [sound, name] :
             {std::pair{CommonSound::RightFeedback, "Right"}, {CommonSound::WrongFeedback, "Wrong"}})
            audio->commonSounds.push_back(
                {sound, std::const_pointer_cast<Engine::AudioClip>(Engine::AudioClip::FromSamples(
                            name, std::vector<std::int16_t>(4800, 1000), 1, Engine::AudioDevice::kLoopbackRate))});
    }

    std::unique_ptr<Engine::AudioDevice> device;
};

TEST_F(KitTest, EveryItemGetsAHiddenInteractionColliderOnTheInteractionLayer) {
    Object* root = Load("DragAndDrop");
    Object* apple = root->Find("Apple");
    auto* draggable = apple->GetComponent<Draggable>();
    // No frame has run since loading, so the collider exists as soon as the scene is built.
    Engine::Collider2D* collider = draggable->GetInteractionCollider();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->object().name(), "Interaction Collider");
    EXPECT_EQ(collider->object().parent(), apple);
    EXPECT_EQ(collider->object().layer(), Engine::LayerFromName("Interaction Layer"));
    // The hidden collider covers the same area as the item's own touch collider.
    EXPECT_EQ(collider->bounds(), draggable->GetTouchCollider()->bounds());
    // A second creation step finds it and adds no other.
    draggable->AddInteractionCollider();
    EXPECT_EQ(apple->childCount(), 1u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(KitTest, AMatchingDropIsStoredAtTheNextFixedPlaceAndRaisesItsEvents) {
    HearFeedback();
    Object* root = Load("DragAndDrop");
    Frames(1);
    Object* apple = root->Find("Apple");
    auto* draggable = apple->GetComponent<Draggable>();
    auto* basket = root->Find("Basket")->GetComponent<Container>();
    std::vector<std::string> seen;
    draggable->onPointerDownEvent.AddListener([&] { seen.push_back("down"); });
    draggable->onPointerUpEvent.AddListener([&] { seen.push_back("up"); });
    draggable->onCorrectHandledEvent.AddListener([&] { seen.push_back("correct"); });
    draggable->onIncorrectHandledEvent.AddListener([&] { seen.push_back("incorrect"); });
    Object* handled = nullptr;
    basket->onHandleInteraction.AddListener([&](Object* item) { handled = item; });

    // The drag is written out instead of using Drag(), so that the layer can be checked while the
    // item is held.
    Press({-4, 0});
    EXPECT_EQ(draggable->GetSpriteRendererGroup()->SortingLayer(), "Selection");
    // Six steps of 1.33 units take the finger from x = -4 to x = 4, over the basket.
    for (int i = 1; i <= 6; ++i) MoveTo(glm::vec2(-4, 0) + glm::vec2(8, 0) * (float(i) / 6));
    // The item trails behind the finger; releasing before it arrives would drop it short of the
    // basket.
    Run(kFollowTime);
    Release();
    // The release is reported before its result, and a matching drop does not raise the incorrect
    // event.
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "correct"}));
    EXPECT_EQ(handled, apple);
    EXPECT_EQ(apple->parent(), root->Find("Basket/Stored"));
    // The position is local to the storage parent, so the first fixed place is half a unit to its
    // left.
    EXPECT_EQ(apple->transform().localPosition(), glm::vec3(-0.5f, 0, 0));
    EXPECT_EQ(draggable->GetSpriteRendererGroup()->SortingLayer(), "Foreground");
    // Comparing the whole list also proves that no second clip was played.
    EXPECT_EQ(device->TakePlayedClipNames(), std::vector<std::string>{"Right"});
    EXPECT_TRUE(draggable->isDraggable);  // an accepted item stays draggable
    EXPECT_TRUE(errors.empty());
}

TEST_F(KitTest, AWrongDropShakesGoesBackWithItsSoundAndCannotBeTakenUntilBack) {
    HearFeedback();
    Object* root = Load("DragAndDrop");
    Frames(1);
    Object* pear = root->Find("Pear");
    auto* draggable = pear->GetComponent<Draggable>();
    int handled = 0;
    root->Find("Basket")->GetComponent<Container>()->onHandleInteraction.AddListener([&](Object*) { ++handled; });

    Drag({-4, -3}, {4, 0});  // an apple basket
    EXPECT_EQ(handled, 0);
    // Locked from the moment of refusal, one frame after the release.
    EXPECT_FALSE(draggable->isDraggable);
    EXPECT_EQ(device->TakePlayedClipNames(), std::vector<std::string>{"Wrong"});
    // The shake turns it about z for 0.5 s, then it moves back in 0.5 s.
    float widest = 0;
    // 30 frames of 1/60 s cover the half second of shaking. The widest turn is collected over all
    // of them, since a single frame might catch the item upright.
    for (int i = 0; i < 30; ++i) {
        Frames(1, kFrame);
        // Angles come back between 0 and 360, so a turn to the left has to be unwrapped: 350
        // becomes -10 and counts as 10.
        float z = pear->transform().eulerAngles().z;
        widest = std::max(widest, std::abs(z > 180 ? z - 360 : z));
    }
    EXPECT_GT(widest, 10.0f);
    // Pressed where the item is now, not at its home, so the refusal is due to the lock and not to
    // a miss.
    Press(XY(*pear));  // still returning: refused
    Release();
    EXPECT_FALSE(draggable->isDraggable);
    // Longer than the 0.5 s way back, so position, rotation, lock and layer should all be
    // restored.
    Run(0.6f);
    EXPECT_NEAR(XY(*pear).x, -4, 1e-4f);
    EXPECT_NEAR(XY(*pear).y, -3, 1e-4f);
    EXPECT_NEAR(pear->transform().eulerAngles().z, 0, 1e-3f);
    EXPECT_TRUE(draggable->isDraggable);
    EXPECT_EQ(draggable->GetSpriteRendererGroup()->SortingLayer(), "Midground");
    EXPECT_TRUE(errors.empty());
}

TEST_F(KitTest, AClosedPlaceIsSkippedAndTheNextOneOfTheTagAsked) {
    Object* root = Load("DragAndDrop");
    Frames(1);
    Object* pear = root->Find("Pear");
    int crate = 0;
    root->Find("PearCrate")->GetComponent<Container>()->onHandleInteraction.AddListener([&](Object*) { ++crate; });
    // The crate's count of 1 shows that the search went on past the place that could not take the
    // pear.
    Drag({-4, -3}, {4, -3});
    EXPECT_EQ(crate, 1);
    EXPECT_TRUE(pear->GetComponent<Draggable>()->isDraggable);
    // Without a storage parent it stays where it was let go, still drawn as held.
    Run(0.5f);
    EXPECT_EQ(pear->parent(), root);
    EXPECT_NEAR(XY(*pear).x, 4, 1e-3f);
    EXPECT_EQ(pear->GetComponent<Draggable>()->GetSpriteRendererGroup()->SortingLayer(), "Selection");
}

TEST_F(KitTest, FixedPositionsComeRoundAgainAndEmptyTagsMatch) {
    Object* root = Load("DragAndDrop");
    auto* basket = root->Find("Basket")->GetComponent<Container>();
    Frames(1);
    std::vector<glm::vec3> places;
    // Three items for two places: the third lands on the first place again.
    for (int i = 0; i < 3; ++i) {
        Object* good = Object::Create("Good" + std::to_string(i), root);
        good->AddComponent<Engine::SpriteRenderer>();
        // The collider goes on first, so that it is there when Draggable is added.
        good->AddComponent<Engine::BoxCollider2D>()->size = {1, 1};
        auto* d = good->AddComponent<Draggable>();
        d->tagToCompare = "apple";
        // Hands the item over directly, with no pointer involved. A refusal ends the test, as the
        // position recorded next would mean nothing.
        ASSERT_TRUE(basket->OnHandlingObject(*d));
        places.push_back(good->transform().localPosition());
    }
    EXPECT_EQ(places, (std::vector<glm::vec3>{{-0.5f, 0, 0}, {0.5f, 0, 0}, {-0.5f, 0, 0}}));
    // The basket no longer asks for a tag, and the new item is given none, so the two match.
    basket->tagToCompare.clear();
    Object* plain = Object::Create("Plain", root);
    plain->AddComponent<Engine::BoxCollider2D>();
    auto* d = plain->AddComponent<Draggable>();
    EXPECT_TRUE(basket->OnHandlingObject(*d));
}

TEST_F(KitTest, ABoundedItemNeverLeavesItsBoxEvenWhenTakenOffCentre) {
    Object* root = Load("Bounded");
    Frames(1);
    Object* item = root->Find("Item");
    auto* touch = item->GetComponent<Draggable>()->GetTouchCollider();
    // Taken near its top-right corner and pulled to each corner of the screen and beyond.
    for (glm::vec2 far : {glm::vec2(-9, -5), glm::vec2(9, 5), glm::vec2(-9, 5), glm::vec2(9, -5)}) {
        // Worked out afresh in each round, because the item stays where the last one left it. The
        // offset of 0.4 keeps the finger off its centre, so limiting the finger instead of the
        // item's edges would let a corner slip out.
        glm::vec2 grab = XY(*item) + glm::vec2(0.4f, 0.4f);
        Press(grab);
        for (int i = 1; i <= 6; ++i) MoveTo(grab + (far - grab) * (float(i) / 6));
        Run(0.5f);
        // The whole collider must lie within x from -2 to 2 and y from -1 to 1, with 1e-4 allowed
        // for rounding. The pull targets are all far outside that box.
        auto [min, max] = touch->bounds();
        EXPECT_GE(min.x, -2 - 1e-4f) << far.x << "," << far.y;
        EXPECT_GE(min.y, -1 - 1e-4f) << far.x << "," << far.y;
        EXPECT_LE(max.x, 2 + 1e-4f) << far.x << "," << far.y;
        EXPECT_LE(max.y, 1 + 1e-4f) << far.x << "," << far.y;
        Release();
        // Checked again after letting go, in case the release itself moves the item.
        Run(0.5f);
        std::tie(min, max) = touch->bounds();
        EXPECT_GE(min.x, -2 - 1e-4f);
        EXPECT_LE(max.y, 1 + 1e-4f);
    }
    // The area's own collider only gives the area: it takes no part in picking.
    EXPECT_FALSE(root->Find("Area")->GetComponent<Engine::BoxCollider2D>()->enabled());
}

TEST_F(KitTest, ATapIsAReleaseWithinAFifthOfASecond) {
    Object* root = Load("TapAndTrigger");
    Object* button = root->Find("Button");
    auto* taps = button->GetComponent<Fixtures::Recorder>();
    struct Case {
        float held;
        bool tapped;
    };
    // 0.19 s taps and 0.2 s does not, so the limit itself is excluded. A hold of 0 s, released in
    // a frame that takes no time, still counts.
    for (Case c : {Case{0.19f, true}, Case{0.2f, false}, Case{0.5f, false}, Case{0.0f, true}}) {
        // The counter runs on through the cases, so each one is measured by its difference.
        int before = taps->count;
        HoldFor({-6, 3}, c.held);
        EXPECT_EQ(taps->count - before, c.tapped ? 1 : 0) << c.held;
    }
    // Switched off it ignores releases, but a click raised by code still taps.
    auto* tappable = button->GetComponent<Scripts::Tappable>();
    tappable->SetIsTappable(false);
    // This press lasts about two frames and would be a tap if the button were on. The total stays
    // at 2, from the 0.19 s and 0 s cases.
    Press({-6, 3});
    Release();
    EXPECT_EQ(taps->count, 2);
    // The call skips the hold time and the switch, and an empty event is enough for it.
    Engine::PointerEventData none;
    tappable->OnPointerClick(none);
    EXPECT_EQ(taps->count, 3);
}

TEST_F(KitTest, ATriggerReportsEachPlaceOfItsTagEnteringStayingAndLeaving) {
    Object* root = Load("TapAndTrigger");
    auto* trigger = root->Find("Zone")->GetComponent<Trigger>();
    std::vector<std::string> seen;
    trigger->OnEnter.AddListener([&](Container* c) { seen.push_back("enter " + c->object().name()); });
    trigger->OnExit.AddListener([&](Container* c) { seen.push_back("exit " + c->object().name()); });
    int stays = 0, towelExits = 0;
    trigger->OnStay.AddListener([&](Container*) { ++stays; });
    auto* towel = root->Find("Towel")->GetComponent<Container>();
    towel->OnHoverExitEvent.AddListener([&] { ++towelExits; });
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"enter Towel", "enter Sponge"}));  // the brick is of another tag
    Frames(2);
    // Two frames with two places inside make 4, so the frame in which they entered raised no stay.
    EXPECT_EQ(stays, 4);
    // Moved by code, not dragged: the trigger notices the change of place in the next frame.
    root->Find("Towel")->transform().SetPosition(glm::vec3(6, 0, 0));
    Frames(1);
    EXPECT_EQ(seen.back(), "exit Towel");
    // Two entries and one exit: the sponge is still inside and has reported nothing new.
    EXPECT_EQ(seen.size(), 3u);
    // The container that left is told as well, through its own event, and once.
    EXPECT_EQ(towelExits, 1);
}

TEST_F(KitTest, ASpriteGroupFadesColoursAndSortsAllItsSpritesTogether) {
    Object* item = Object::Create("Item");
    auto* first = item->AddComponent<Engine::SpriteRenderer>();
    first->color = {1, 0, 0, 1};
    Object* part = Object::Create("Part", item);
    auto* second = part->AddComponent<Engine::SpriteRenderer>();
    second->color = {0, 0, 1, 0.5f};
    auto* sorting = item->AddComponent<Engine::SortingGroup>();
    auto* group = item->AddComponent<Scripts::SpriteRendererGroup>();
    // Collects the renderer on the object itself together with the one on its child.
    group->PopulateSpriteRenderersWithChildren();
    ASSERT_EQ(group->spriteRenderers.size(), 2u);

    group->SetSortingLayer("Foreground");
    group->SetSortingOrder(4);
    EXPECT_EQ(second->sortingLayerName, "Foreground");
    EXPECT_EQ(sorting->sortingLayerName, "Foreground");
    EXPECT_EQ(second->sortingOrder, 4);
    EXPECT_EQ(sorting->sortingOrder, 0);  // the order is the renderers' alone
    // Sets the alpha instead of scaling it: the blue sprite goes from 0.5 to 0.25, not to 0.125.
    group->SetAlpha(0.25f);
    EXPECT_EQ(second->color, glm::vec4(0, 0, 1, 0.25f));  // the colour stays
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);

    // The starting alpha of 0 applies at once, before any frame has run.
    group->FadeIn(0.5f, 0, 1);
    EXPECT_EQ(first->color.a, 0);
    // Halfway through the fade. The loose bound of 0.3 leaves room for easing, while both sprites
    // must agree whatever alpha they had before.
    Run(0.25f);
    EXPECT_GT(second->color.a, 0.3f);
    EXPECT_FLOAT_EQ(first->color.a, second->color.a);
    // 0.55 s in all, past the end of the fade, where the alpha must be exactly 1.
    Run(0.3f);
    EXPECT_EQ(second->color.a, 1);
    group->FadeOut(0.2f);
    Run(0.25f);
    EXPECT_EQ(first->color.a, 0);
    // Unlike SetAlpha(), this replaces the colour too, and its alpha brings the faded sprites back
    // from 0 to 1.
    group->DoColor({0, 1, 0, 1}, 0.2f);
    Run(0.25f);
    EXPECT_EQ(second->color, glm::vec4(0, 1, 0, 1));
    // Switches off the child's renderer as well, and the group then reports itself as off.
    group->SetRenderersEnabled(false);
    EXPECT_FALSE(group->Enabled());
    EXPECT_FALSE(second->enabled());
}

}  // namespace
}  // namespace VexoBase::GameUtils::Scripts::Basic
