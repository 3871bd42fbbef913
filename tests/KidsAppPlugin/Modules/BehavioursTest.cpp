/*
 * Attaches behaviour components to bare objects, advances the runtime by fixed frames and reads
 * the result from transforms, materials, sprites or recorded callbacks. BehavioursTest supplies
 * the camera, the screen size and the input pump; SnowTest adds a preferences file on top. Time is
 * moved on through Frames and Run, so a check between two runs sees an effect at a known moment.
 * Screen, Input and the current Preferences are reached through static calls, so the fixtures set
 * them up and put them back.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Scene/Fixtures.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/SoftShadow.h"
#include "Engine/UI/SoftShadowInteraction.h"
#include "Engine/UI/UIImage.h"
#include "KidsAppPlugin/Modules/Behaviours/BalloonEffect.h"
#include "KidsAppPlugin/Modules/Behaviours/ClickHandler.h"
#include "KidsAppPlugin/Modules/Behaviours/DragDropHandler.h"
#include "KidsAppPlugin/Modules/Behaviours/UIButtonShineEffect.h"
#include "KidsAppPlugin/Modules/Behaviours/UIElementVisibilityHandler.h"
#include "KidsAppPlugin/Modules/Behaviours/UIFloatingEffect.h"
#include "KidsAppPlugin/Modules/Behaviours/UISoftShadowEffect.h"
#include "KidsAppPlugin/Modules/ChristmasSnowHandler/ChristmasSnowHandler.h"

namespace {

using Engine::Object;
constexpr float kFrame = 1.0f / 60;

// The constructor and the destructor both reset the input, so a press left by one test can't reach
// the next, and the screen goes back to 1280 by 720 for tests outside this fixture.
class BehavioursTest : public Fixtures::RuntimeTest {
protected:
    BehavioursTest() {
        Engine::Screen::SetSize({1920, 1080});
        Engine::Input::Get().Reset();
        // Pushed touches wait until Update runs in a frame's input phase, so a test pushes a whole
        // gesture first and then runs a frame.
        runtime.AddHook(Engine::Runtime::Phase::Input, [] { Engine::Input::Get().Update(); });
        camera = Object::Create("Camera")->AddComponent<Engine::Camera>();
    }
    ~BehavioursTest() override {
        Engine::Screen::SetSize({1280, 720});
        Engine::Input::Get().Reset();
    }
    // Adds half before the cut to int, since the float quotient may fall just short of a whole
    // number: 0.25 s must give 15 frames, not 14.
    void Run(float seconds) { Frames(int(seconds / kFrame + 0.5f), kFrame); }
    glm::vec2 Pixel(glm::vec2 world) const {
        return camera->WorldToScreenPoint(glm::vec3(world, 0), Engine::Screen::size());
    }
    static Engine::UIImage* Image(const std::string& name) {
        auto* image = Object::Create(name)->AddComponent<Engine::UIImage>();
        image->material = std::make_shared<Engine::Material>(nullptr);
        return image;
    }

    Engine::Camera* camera = nullptr;
};

TEST_F(BehavioursTest, TwoShiningButtonsSweepTheirOwnMaterialsEveryThreeSeconds) {
    auto* first = Image("First");
    auto* second = Image("Second");
    auto shared = first->material;
    second->material = shared;
    auto* a = first->object().AddComponent<UIButtonShineEffect>();
    // The frame between the two puts b one frame behind a, so their shine values differ at the
    // same moment below.
    Frames(1);
    auto* b = second->object().AddComponent<UIButtonShineEffect>();
    // Adding the effect has already swapped the shared material for a separate one. Without that,
    // one button's sweep would show on the other.
    EXPECT_NE(first->material, shared);
    EXPECT_NE(first->material, second->material);
    EXPECT_EQ(first->material.get(), a->material());
    Run(0.5f);
    float shine = a->material()->GetFloat(UIButtonShineEffect::SHINE_PROPERTY);
    EXPECT_GT(shine, 0.3f);
    EXPECT_NE(shine, b->material()->GetFloat(UIButtonShineEffect::SHINE_PROPERTY));
    EXPECT_NE(first->transform().localScale(), glm::vec3(1));  // punched
    Run(0.6f);
    EXPECT_FLOAT_EQ(a->material()->GetFloat(UIButtonShineEffect::SHINE_PROPERTY), 1);  // resting until 3 s
    EXPECT_NEAR(first->transform().localScale().x, 1, 1e-4f);
    // The runs of 0.5, 0.6 and 2.0 seconds add up to 3.1, just past the three-second period, so
    // the value has started over and is small again.
    Run(2.0f);
    EXPECT_LT(a->material()->GetFloat(UIButtonShineEffect::SHINE_PROPERTY), 0.5f);  // the next sweep
    EXPECT_EQ(shared->GetFloat(UIButtonShineEffect::SHINE_PROPERTY), 0);
}

TEST_F(BehavioursTest, AWorldButtonShinesItsSpriteRenderersOwnMaterial) {
    auto* renderer = Object::Create("Play")->AddComponent<Engine::SpriteRenderer>();
    auto shared = std::make_shared<Engine::Material>(nullptr);
    renderer->material = shared;
    auto* shine = renderer->object().AddComponent<UIButtonShineEffect>();
    EXPECT_NE(renderer->material, shared);
    EXPECT_EQ(renderer->material.get(), shine->material());
    Run(0.5f);
    EXPECT_GT(shine->material()->GetFloat(UIButtonShineEffect::SHINE_PROPERTY), 0.3f);
    EXPECT_EQ(shared->GetFloat(UIButtonShineEffect::SHINE_PROPERTY), 0);
}

TEST_F(BehavioursTest, ASoftShadowIsLostWhilePressed) {
    Object* button = Object::Create("Shadowed");
    button->AddComponent<Engine::UIImage>();
    button->AddComponent<UISoftShadowEffect>();
    // The test adds neither of these two components; UISoftShadowEffect creates them while it is
    // being added, before a frame has run.
    auto* shadow = button->GetComponent<Engine::SoftShadow>();
    auto* states = button->GetComponent<Engine::SoftShadowInteraction>();
    ASSERT_NE(shadow, nullptr);
    ASSERT_NE(states, nullptr);
    EXPECT_EQ(shadow->size, 10);
    EXPECT_EQ(shadow->distance, 5);
    Engine::PointerEventData e;
    states->OnPointerDown(e);
    Frames(1);
    EXPECT_EQ(shadow->size, 0);
    EXPECT_EQ(shadow->distance, 0);
    states->OnPointerUp(e);
    Frames(1);
    EXPECT_EQ(shadow->size, 10);
    EXPECT_EQ(shadow->distance, 5);
}

TEST_F(BehavioursTest, BobbingEffectsMoveOnTheirAxisAndFollowOtherMovesOnTheOther) {
    Object* balloon = Object::Create("Balloon");
    balloon->transform().SetPosition(glm::vec3(1, 2, 3));
    auto* effect = balloon->AddComponent<BalloonEffect>();
    effect->_amplitude = 0.5f;
    Frames(1);
    float low = 10, high = -10;
    for (int i = 0; i < 300; ++i) {
        // The x is moved on from where it stands, as another script would do. 300 steps of 0.01
        // add 3 to the starting 1; an effect that wrote back a remembered x would lose them.
        balloon->transform().SetPosition(balloon->transform().position() + glm::vec3(0.01f, 0, 0));
        Frames(1, kFrame);
        low = std::min(low, balloon->transform().position().y);
        high = std::max(high, balloon->transform().position().y);
    }
    // The start height 2 less and plus the amplitude 0.5. The 300 frames are five seconds, long
    // enough to meet both ends.
    EXPECT_NEAR(low, 1.5f, 0.01f);
    EXPECT_NEAR(high, 2.5f, 0.01f);
    EXPECT_NEAR(balloon->transform().position().x, 4, 1e-3f);  // another script's sideways move stays
    EXPECT_EQ(balloon->transform().position().z, 3);

    auto* rt = Object::Create("Badge")->AddComponent<Engine::RectTransform>();
    rt->anchoredPosition = {120, -40};
    rt->object().AddComponent<UIFloatingEffect>();
    low = 1e9f, high = -1e9f;
    for (int i = 0; i < 300; ++i) {
        Frames(1, kFrame);
        low = std::min(low, rt->anchoredPosition.y);
        high = std::max(high, rt->anchoredPosition.y);
        EXPECT_EQ(rt->anchoredPosition.x, 120);
    }
    // No amplitude is set here, so the effect's own value applies: 20 either way from the starting
    // -40.
    EXPECT_NEAR(low, -60, 0.1f);
    EXPECT_NEAR(high, -20, 0.1f);
}

TEST_F(BehavioursTest, RelaysPassClicksAndDragsOn) {
    Object* item = Object::Create("Item");
    auto* collider = item->AddComponent<Engine::BoxCollider2D>();
    // The box reaches one unit to each side of the centre, so the drag to x 0.5 ends over the item
    // and still counts as a click.
    collider->size = {2, 2};
    auto* click = item->AddComponent<ClickHandler>();
    auto* drag = item->AddComponent<DragDropHandler>();
    std::vector<std::string> seen;
    click->OnClick = [&](Object* o) { seen.push_back("click " + o->name()); };
    drag->OnStart = [&](Object*, glm::vec3 at) { seen.push_back("start " + std::to_string(int(at.x))); };
    drag->OnDragUpdate = [&](Object*, glm::vec3) { seen.push_back("drag"); };
    drag->OnComplete = [&](Object*, glm::vec3 at) { seen.push_back("end " + std::to_string(int(at.x))); };
    auto& input = Engine::Input::Get();
    input.PushDown(Pixel({0, 0}));
    input.PushUp();
    Frames(1);
    input.PushDown(Pixel({0, 0}));
    // The press is at pixel 960, the middle of the screen, and this move goes to 1010. The start
    // callback expects 1010, so it reports where the pointer has moved to, not where it was
    // pressed.
    input.PushMove(Pixel({0.5f, 0}));
    input.PushUp();
    Frames(1);
    // A release over the pressed object is a click, dragged or not.
    EXPECT_EQ(seen, (std::vector<std::string>{"click Item", "start 1010", "drag", "end 1010", "click Item"}));
    // Clicks are switched through the collider, which the drag handler on this object shares.
    click->DisableClick();
    EXPECT_FALSE(collider->enabled());
    click->EnableClick();
    EXPECT_TRUE(collider->enabled());
}

TEST_F(BehavioursTest, APanelSlidesBetweenItsHeights) {
    auto* rt = Object::Create("Panel")->AddComponent<Engine::RectTransform>();
    rt->anchoredPosition = {30, 0};
    auto* panel = rt->object().AddComponent<UIElementVisibilityHandler>();
    panel->_showPos = 100;
    panel->_hidePos = -400;
    IVisibilityState& state = *panel;
    state.Show(true);
    Run(0.25f);
    EXPECT_GT(rt->anchoredPosition.y, 10);
    EXPECT_LT(rt->anchoredPosition.y, 100);
    Run(0.3f);
    EXPECT_EQ(rt->anchoredPosition, glm::vec2(30, 100));
    // With false the panel jumps inside the call, so no frame is run before the check. The x stays
    // 30 in both ways of moving.
    state.Hide(false);
    EXPECT_EQ(rt->anchoredPosition, glm::vec2(30, -400));
    rt->object().SetActive(false);
    state.Show(false);
    EXPECT_EQ(rt->anchoredPosition.y, -400);  // an inactive panel does nothing
}

class SnowTest : public BehavioursTest {
protected:
    // The file is removed before it is opened, since a run that broke off could leave a stored
    // SnowEnabled behind.
    SnowTest() : file(std::filesystem::temp_directory_path() / "supermarket-snow-test.json") {
        std::filesystem::remove(file);
        preferences = std::make_unique<Engine::Preferences>(file);
        Engine::Preferences::SetCurrent(preferences.get());
        on = std::make_shared<Engine::Sprite>();
        off = std::make_shared<Engine::Sprite>();
    }
    ~SnowTest() override {
        // The current preferences are set as a raw pointer to an object this fixture owns, so it
        // is cleared before that object is destroyed.
        Engine::Preferences::SetCurrent(nullptr);
        std::filesystem::remove(file);
    }
    /// A snow button, its handler and one snow object.
    void Build() {
        Object* button = Object::Create("SnowButton");
        image = button->AddComponent<Engine::UIImage>();
        auto* b = button->AddComponent<Engine::Button>();
        Object* home = Object::Create("Home");
        handler = home->AddComponent<KidsAppPlugin::Modules::ChristmasSnowHandler::ChristmasSnowHandler>();
        handler->snowButton = b;
        handler->snowEnabledSprite = on;
        handler->snowDisabledSprite = off;
        // The fields above are filled in after AddComponent, so Awake is called by hand once they
        // are set.
        handler->Awake();
        snow = Object::Create("Snow");
        snow->AddComponent<KidsAppPlugin::Modules::ChristmasSnowHandler::ChristmasSnowObject>();
        Frames(1);
    }

    std::filesystem::path file;
    std::unique_ptr<Engine::Preferences> preferences;
    std::shared_ptr<Engine::Sprite> on, off;
    Engine::UIImage* image = nullptr;
    KidsAppPlugin::Modules::ChristmasSnowHandler::ChristmasSnowHandler* handler = nullptr;
    Object* snow = nullptr;
};

TEST_F(SnowTest, SnowIsOnUntilSwitchedOffAndTheButtonFlipsToShowIt) {
    Build();
    EXPECT_EQ(image->sprite, on);
    EXPECT_TRUE(snow->activeSelf());
    handler->ToggleSnow();
    // The -1 stands for nothing stored, so it can't be mistaken for a stored 0.
    EXPECT_EQ(preferences->GetInt("SnowEnabled", -1), 0);  // stored at once
    EXPECT_FALSE(snow->activeSelf());
    EXPECT_EQ(image->sprite, on);  // the picture changes when the button is edge-on
    Run(0.25f);
    EXPECT_EQ(image->sprite, off);
    Run(0.25f);
    EXPECT_NEAR(image->transform().localEulerAngles().y, 0, 1e-3f);
    // Enabling by code shows the snow and leaves the picture.
    handler->EnableSnow();
    EXPECT_TRUE(snow->activeSelf());
    EXPECT_EQ(image->sprite, off);
    EXPECT_EQ(preferences->GetInt("SnowEnabled", -1), 1);
}

TEST_F(SnowTest, AStoredChoiceIsReadWhenTheScreenComesBack) {
    preferences->SetInt("SnowEnabled", 0);
    Build();
    EXPECT_EQ(image->sprite, off);
    EXPECT_FALSE(snow->activeSelf());
    // Snow is already off, and switching it off again must not flip it: the toggle that follows
    // goes from 0 to 1.
    handler->DisableSnow();
    handler->ToggleSnow();
    EXPECT_TRUE(snow->activeSelf());  // still subscribed while it was hidden
}

}  // namespace
