/*
 * Checks how interface rectangles adapt to a screen with reserved edges, and when a
 * platform-dependent object is shown. The fitting tests rely on a screen size and insets set by
 * the fixture, attach components to rectangles, run a few frames and read back anchors, sizes or
 * reported margins. Bar growth is checked twice: as a plain calculation over a table, then on a
 * live canvas whose scale takes the place of the divisor. The last test has its own runtime and
 * creates its objects from YAML.
 */
#include <gtest/gtest.h>

#include "App/Application.h"
#include "Engine/Core/Node.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Fixtures.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SafeArea.h"
#include "KidsAppPlugin/Modules/Utils/DirectionalSafeArea.h"
#include "KidsAppPlugin/Modules/Utils/PlatformSpecificObject.h"
#include "KidsAppPlugin/Modules/Utils/SafeAxisArea.h"
#include "QRV/GameUtils/ExtendedSafeArea.h"

namespace {

/// A phone in portrait, 1080 x 2340, with 90 pixels kept at the bottom and at the top.
class ScreenFitting : public Fixtures::RuntimeTest {
protected:
    ScreenFitting() {
        Engine::Screen::SetSize({1080, 2340});
        Engine::Screen::SetSafeInsets({0, 90, 0, 90});
    }
    // The screen settings are static and outlive the fixture, so they are set again here;
    // otherwise a later test in the same process would inherit the tall screen and its insets.
    ~ScreenFitting() override {
        Engine::Screen::SetSafeInsets({0, 0, 0, 0});
        Engine::Screen::SetSize({1280, 720});
    }
    Engine::RectTransform* Rect(const std::string& name) {
        return Engine::Object::Create(name)->AddComponent<Engine::RectTransform>();
    }
    // Counts by prefix, so it does not matter which object the rest of the line names.
    int Applied() const {
        int n = 0;
        for (const auto& l : lines) n += l.starts_with("New safe area applied to ");
        return n;
    }
};

TEST_F(ScreenFitting, EachFitsItsDirectionsOnceForAnArea) {
    auto* full = Rect("Full");
    full->object().AddComponent<Engine::SafeArea>();
    auto* height = Rect("Height");
    height->object().AddComponent<QRV::GameUtils::ExtendedSafeArea>()->safeAreaType =
        QRV::GameUtils::ExtendedSafeArea::SafeAreaType::Height;
    auto* tall = Rect("Tall");
    tall->object().AddComponent<SafeHeightArea>();
    auto* wide = Rect("Wide");
    wide->object().AddComponent<SafeWidthArea>();
    Frames(3);
    // Anchors are fractions of the screen: 90 / 2340 is about 0.038 and 2250 / 2340 about 0.962.
    const float bottom = 90.0f / 2340, top = 2250.0f / 2340;
    EXPECT_NEAR(full->anchorMin.y, bottom, 1e-4);
    EXPECT_NEAR(full->anchorMax.y, top, 1e-4);
    EXPECT_FLOAT_EQ(full->anchorMax.x, 1);
    // The extended one fitted on creation with its type unset; it sees the area only change once, later.
    EXPECT_NEAR(tall->anchorMin.y, bottom, 1e-4);
    EXPECT_FLOAT_EQ(tall->anchorMax.x, 0.5f) << "the other direction stays";
    EXPECT_FLOAT_EQ(wide->anchorMin.y, 0.5f);
    EXPECT_FLOAT_EQ(wide->anchorMax.x, 1);
    const int applied = Applied();
    Frames(5);
    EXPECT_EQ(Applied(), applied) << "an unchanged area logs nothing";
    // Four lines for four fitted rectangles.
    EXPECT_EQ(applied, 4);
}

TEST_F(ScreenFitting, TheBottomMarginIsToldEveryFrame) {
    auto* rect = Rect("Bar");
    auto* area = rect->object().AddComponent<SafeHeightArea>();
    std::vector<float> told;
    // Set before the first frame, so that no report is missed.
    area->OnBottomMarginChanged = [&](float m) { told.push_back(m); };
    Frames(3);
    // The margin is in pixels, not a fraction, and is repeated although the area stays the same,
    // unlike the log line.
    EXPECT_EQ(told, (std::vector<float>{90, 90, 90}));
}

TEST_F(ScreenFitting, ABarGrowsByTheInsetItTakes) {
    using Type = DirectionalSafeArea::Type;
    // A position followed by a size, not two corners: the right edge is 10 + 1050 = 1060 and the
    // top edge 90 + 2160 = 2250.
    const glm::ivec4 r{10, 90, 1050, 2160};
    const glm::ivec2 screen{1080, 2340};
    struct Case {
        Type type;
        glm::vec2 grown;
    } cases[] = {
        {Type::Top, {100, 245}},     // the bottom inset, 90 / 2
        {Type::Bottom, {100, 245}},  // the top inset, 2340 - 2250
        {Type::Left, {105, 200}},
        {Type::Right, {110, 200}},
    };
    // The last argument is pixels per unit. Left adds 10 / 2 = 5 to the width, Right adds (1080 -
    // 1060) / 2 = 10, and the other dimension stays.
    for (const Case& c : cases)
        EXPECT_EQ(DirectionalSafeArea::Grown(c.type, {100, 200}, r, screen, 2), c.grown) << int(c.type);

    auto* canvas = Rect("Canvas");
    auto* scaler = canvas->object().AddComponent<Engine::CanvasScaler>();
    scaler->referenceResolution = {540, 1170};  // half the screen: 2 pixels a unit
    scaler->matchWidthOrHeight = 1;
    auto* bar = Engine::Object::Create("Bar", &canvas->object())->AddComponent<Engine::RectTransform>();
    bar->sizeDelta = {100, 200};
    bar->object().AddComponent<DirectionalSafeArea>();
    Frames(2);
    // The type was left at its default. Two frames have run, yet the inset is added once: 200 + 90
    // / 2 = 245, not 290.
    EXPECT_EQ(bar->sizeDelta, glm::vec2(100, 245));
}

TEST(PlatformSpecificObject, AnObjectIsShownOnlyWhenItsFlagForThisStoreSaysSoFromItsCreationOn) {
    using KidsAppPlugin::Modules::Platform;
    using KidsAppPlugin::Modules::PlatformType;
    using KidsAppPlugin::Modules::Utils::PlatformSpecificObject;
    // The table below holds for this platform alone, so a build for another one stops here instead
    // of failing case by case.
    static_assert(Platform::CurrentPlatform == PlatformType::Google);
    Engine::Log::SetEcho(false);
    // The YAML below names its component by text, so the component types have to be registered
    // before anything is instantiated.
    App::RegisterComponents();
    Engine::Runtime runtime;
    struct Case {
        const char* flags;
        bool shown;
    } cases[] = {{"{}", true},
                 {"{showOnAndroid: false}", false},
                 {"{showOnAndroid: true, showOnIOS: false, showOnAmazon: false}", true},
                 {"{showOnAndroid: false, showOnIOS: true, showOnAmazon: true}", false}};
    for (const Case& c : cases) {
        Engine::Object* o = Engine::Loader::Instantiate(
            Engine::ParseYaml(std::string("{name: Badge, components: {PlatformSpecificObject: ") + c.flags + "}}",
                              "badge.yaml"),
            nullptr, Engine::Loader::DefaultEnvironment());
        // No frame has run yet: the flag must take effect during creation, or the object could be
        // seen briefly. With no flags given it is shown.
        EXPECT_EQ(o->activeSelf(), c.shown) << c.flags;
        // Bound in data, the same step follows a later change of the flag.
        auto* platform = o->GetComponent<PlatformSpecificObject>();
        platform->showOnAndroid = !c.shown;
        platform->UpdateState();
        EXPECT_EQ(o->activeSelf(), !c.shown) << c.flags;
    }
}

}  // namespace
