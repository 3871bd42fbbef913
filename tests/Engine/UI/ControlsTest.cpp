/*
 * Tests how pointer presses and drags travel through the UI to images, toggles, sliders, scroll
 * views, buttons and data-bound triggers. Each test builds rectangles on a canvas, runs a frame so
 * that layout places them, then presses or drags at screen pixels and reads the state that
 * results. The screen is 1920 x 1080 and the canvas is matched to that height, so one canvas unit
 * is one pixel and the sizes in the tests can be read as pixels. ScrollView extends the Controls
 * fixture with a ready scroll view that its tests share.
 */
#include <gtest/gtest.h>

#include "Engine/Physics/Collider2D.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/EventTrigger.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/ToggleGroup.h"
#include "Engine/UI/UIFixture.h"
#include "Engine/UI/UIImage.h"

using namespace Engine;

namespace {

/// Counts the presses and drags its object takes.
class Taker : public Component, public PointerDownHandler, public DragHandler {
public:
    int presses = 0, drags = 0;
    void OnPointerDown(PointerEventData&) override { ++presses; }
    void OnDrag(PointerEventData&) override { ++drags; }
    static void Describe(Type<Taker>&) {}
};

class Controls : public Fixtures::UITest {
protected:
    Controls() { canvas = MakeCanvas(); }

    /// A centred rectangle with an image on it.
    RectTransform* Panel(const std::string& name, Object* parent, glm::vec2 position, glm::vec2 size) {
        // Anchors and pivot all sit at 0.5, so `position` is the offset of the panel's centre from
        // its parent's centre.
        auto* rt = MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        rt->object().AddComponent<UIImage>();
        return rt;
    }

    Object* canvas = nullptr;
};

TEST_F(Controls, AnImageStopsPressesToAColliderBehindItUnlessItIsNoTarget) {
    Object* thing = Object::Create("Thing");
    thing->AddComponent<BoxCollider2D>()->size = {8, 4};  // 800 x 400 pixels: wider than the image
    auto* taker = thing->AddComponent<Taker>();
    auto* image = Panel("Cover", canvas, {0, 0}, {400, 400})->object().GetComponent<UIImage>();
    // Layout runs in the frame's draw phase, so the image has its 400 x 400 rectangle before the
    // first press.
    Frames(1);
    glm::vec2 centre = glm::vec2(Screen::size()) / 2.0f;
    Press(centre);
    Release();
    EXPECT_EQ(taker->presses, 0);
    image->raycastTarget = false;
    Press(centre);
    Release();
    EXPECT_EQ(taker->presses, 1);
    // Beside the image the collider takes presses anyway.
    image->raycastTarget = true;
    // The image reaches 200 pixels from the centre and the collider 400, so 300 hits the collider
    // alone.
    Press(centre + glm::vec2(300, 0));
    Release();
    EXPECT_EQ(taker->presses, 2);
}

TEST_F(Controls, AToggleFlipsRaisesItsEventAndShowsItsTick) {
    auto* rt = Panel("Music", canvas, {0, 0}, {100, 100});
    auto* toggle = rt->object().AddComponent<Toggle>();
    auto* tick = Panel("Tick", &rt->object(), {0, 0}, {60, 60})->object().GetComponent<UIImage>();
    toggle->graphic = Handle<Graphic>(tick);
    std::vector<bool> told;
    toggle->onValueChanged.AddListener([&](bool on) { told.push_back(on); });
    Frames(1);
    glm::vec2 at = PixelOf(rt->object());
    Press(at);
    Release();
    // The toggle starts on, so the first press turns it off and the listener hears false first.
    EXPECT_FALSE(toggle->isOn);
    EXPECT_FALSE(tick->enabled());
    EXPECT_EQ(EventSystem::Selected(), &rt->object());
    Press(at);
    Release();
    EXPECT_TRUE(toggle->isOn);
    EXPECT_TRUE(tick->enabled());
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
    toggle->interactable = false;
    Press(at);
    Release();
    EXPECT_TRUE(toggle->isOn);
}

TEST_F(Controls, AGroupKeepsOneToggleOn) {
    auto* group = canvas->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        auto* t = Panel("T", canvas, {i * 200.0f, 0}, {100, 100})->object().AddComponent<Toggle>();
        t->isOn = i == 0;
        t->group = Handle<ToggleGroup>(group);
        t->SetEnabled(false);  // joins its group when enabled again
        t->SetEnabled(true);
        toggles.push_back(t);
    }
    Frames(1);
    toggles[2]->SetIsOn(true);
    EXPECT_FALSE(toggles[0]->isOn);
    EXPECT_TRUE(toggles[2]->isOn);
    toggles[2]->SetIsOn(false);  // the only one on stays on
    EXPECT_TRUE(toggles[2]->isOn);
}

TEST_F(Controls, DraggingASliderSetsItsValue) {
    auto* rt = Panel("Volume", canvas, {0, 0}, {400, 40});
    auto* slider = rt->object().AddComponent<Slider>();
    // The area's anchors span the slider and its size delta is zero, so it is 400 wide and runs
    // from x = -200 to 200.
    auto* area = MakeRect("Area", &rt->object(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    auto* handle = Panel("Handle", &area->object(), {}, {40, 40});
    slider->handleRect = Handle<RectTransform>(handle);
    float told = -1;
    slider->onValueChanged.AddListener([&](float v) { told = v; });
    Frames(1);
    DragFromTo(PixelOf(*canvas, {-190, 0}), PixelOf(*canvas, {100, 0}));
    // The drag ends at x = 100, which is (100 + 200) / 400 = 0.75 of the way along the area.
    EXPECT_NEAR(slider->value, 0.75f, 1e-3);
    EXPECT_NEAR(told, 0.75f, 1e-3);
    Frames(1);
    EXPECT_NEAR(handle->transform().localPosition().x, 100, 0.1);
    // Whole numbers round; the ends clamp.
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    DragFromTo(PixelOf(*canvas, {0, 0}), PixelOf(*canvas, {112, 0}));
    // x = 112 is 312 / 400 of the way, so 7.8 of 10, which rounds to 8.
    EXPECT_EQ(slider->value, 8);
    DragFromTo(PixelOf(*canvas, {0, 0}), PixelOf(*canvas, {900, 0}));
    EXPECT_EQ(slider->value, 10);
}

class ScrollView : public Controls {
protected:
    ScrollView() {
        view = Panel("Shelf", canvas, {0, 0}, {800, 300});
        scroll = view->object().AddComponent<ScrollRect>();
        // Anchored to the view's left edge with its pivot on its own left edge, so x = 0 lines the
        // two up. A width of 2400 in a view of 800 leaves 1600 to scroll.
        content = MakeRect("Content", &view->object(), {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {2400, 0});
        scroll->content = Handle<RectTransform>(content);
        scroll->vertical = false;
        scroll->inertia = false;
        // Content's centre is 1200 from its left edge, so the item sits 200 from that edge, at x =
        // -200 on the canvas.
        item = Panel("Item", &content->object(), {-1000, 0}, {100, 100});
        item->anchorMin = item->anchorMax = glm::vec2(0.5f);
        Frames(1);
    }
    RectTransform *view = nullptr, *content = nullptr, *item = nullptr;
    ScrollRect* scroll = nullptr;
};

// The drags run at y = 100, above the item's top edge at 50, so the view takes them itself.
TEST_F(ScrollView, ScrollsByDraggingOnIt) {
    // Content's left edge starts at the view's; drag left by 300.
    DragFromTo(PixelOf(*canvas, {300, 100}), PixelOf(*canvas, {0, 100}));
    EXPECT_NEAR(content->anchoredPosition.x, -300, 0.5f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 300.0f / 1600, 1e-3);
    // Past the start it springs back.
    DragFromTo(PixelOf(*canvas, {-300, 100}), PixelOf(*canvas, {300, 100}));
    EXPECT_GT(content->anchoredPosition.x, 0);
    Frames(120);
    EXPECT_NEAR(content->anchoredPosition.x, 0, 0.5f);
}

// Taker handles drags, so the item receives them in place of the scroll view around it.
TEST_F(ScrollView, DraggingAnItemThatTakesDragsDoesNotScroll) {
    auto* taker = item->object().AddComponent<Taker>();
    glm::vec2 at = PixelOf(item->object());
    DragFromTo(at, at - glm::vec2(300, 0));
    EXPECT_EQ(content->anchoredPosition.x, 0);
    EXPECT_GT(taker->drags, 0);
}

TEST_F(ScrollView, DraggingFromAButtonScrollsWithoutAClick) {
    auto* button = item->object().AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    glm::vec2 at = PixelOf(item->object());
    Press(at);
    MoveTo(at - glm::vec2(4, 0));  // a small wobble is still a press
    EXPECT_EQ(content->anchoredPosition.x, 0);
    MoveTo(at - glm::vec2(200, 0));
    // Back over the button, so the release lands on it and only the drag can be the reason for no
    // click.
    MoveTo(at + glm::vec2(0, 0));
    Release();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->transform().localScale(), glm::vec3(1));
    Frames(120);  // springs back into place
    Press(at);
    Release();
    EXPECT_EQ(clicks, 1);
}

// The press adds 1 and the click on release adds 10, so a count of 11 shows that each binding ran
// once.
TEST_F(Controls, AnEventTriggerCallsWhatDataBinds) {
    RegisterType<Fixtures::Recorder>("Recorder");
    RegisterType<EventTrigger>("EventTrigger");
    RegisterType<RectTransform>("RectTransform");
    RegisterType<UIImage>("Image");
    LoadEnvironment env;
    Object* o = Loader::Instantiate(ParseYaml(R"(
name: Bell
components:
  RectTransform: {sizeDelta: [200, 200]}
  Image: {}
  Recorder: {}
  EventTrigger:
    PointerDown: [{target: /, call: Recorder.Add, with: 1}]
    PointerClick: [{target: /, call: Recorder.Add, with: 10}]
)",
                                              "bell.yaml"),
                                    canvas, env);
    Frames(1);
    Press(PixelOf(*o));
    Release();
    EXPECT_EQ(o->GetComponent<Fixtures::Recorder>()->count, 11);
}

}  // namespace
