/*
 * Runs a launched app through scene switches and checks the order and timing of what a player
 * would notice: touch blocked, cover shown, scene replaced, touch freed, cover hidden. The tests
 * enter through the facade or directly through LoadingSceneHandler, let time pass with Run and
 * RunUntil, and read the outcome from the scene name, the cover object and the log lines. Launch
 * comes first in each test, since the facade and handlers are used only after it. Times are taken
 * with Now and compared within small tolerances.
 */
#include <gtest/gtest.h>

#include "Engine/Graphics/Camera.h"
#include "KidsAppPlugin/CommonCanvasHandler.h"
#include "KidsAppPlugin/Modules/SceneLoadingHandler/LoadingSceneHandler.h"
#include "KidsAppPlugin/SceneHandler.h"
#include "VexoBase/RoadFixture.h"

using KidsAppPlugin::SceneTransitionEventHandler;
using KidsAppPlugin::Modules::SceneLoadingHandler::LoadingSceneHandler;
using KidsAppPlugin::Modules::SceneLoadingHandler::LoadingTransitionType;

namespace {

class SceneSwitch : public Fixtures::RoadTest {
protected:
    Engine::Object* cover() { return Find("PluginManager/Canvas/Cover/Default"); }
    bool Logged(const std::string& text) { return std::find(lines.begin(), lines.end(), text) != lines.end(); }
};

TEST_F(SceneSwitch, TheFacadeIsOneAndKeepsItsHandlersAcrossScenes) {
    Launch();
    PluginManager* first = PluginManager::Instance();
    // The whole configuration is one log entry with line breaks inside, so it is compared as a
    // single string; a count of 1 shows that it was written once.
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "Plugin Manager: App configuration\nBackground thread priority: HIGH\nTarget frame rate: MAX\n"
                         "Multitouch enabled: FALSE\nSleep mode: NEVER SLEEP"),
              1);
    // A second copy of the root destroys itself.
    Engine::Loader::Instantiate(Engine::ParseYaml("{use: fixtures/Root}", "copy.yaml"), nullptr,
                                Engine::Loader::DefaultEnvironment());
    for (int scene : {1, 2, 1}) {
        first->SwitchScene(GameScenes(scene), nullptr);
        // Two seconds outlast a covered switch, which frees touch after about 1.5 s.
        Run(2);
    }
    EXPECT_EQ(SceneName(), "Home");
    EXPECT_EQ(PluginManager::Instance(), first);
    EXPECT_EQ(runtime.scenes().persistent().roots().size(), 1u);
    first->BlockTouch(true);  // the handlers still answer
    EXPECT_TRUE(first->IsTouchEnabled());
}

TEST_F(SceneSwitch, WithShowLogOffTheFrameworkWritesNothing) {
    Launch();
    facade().showLog = false;
    // Drops what the launch logged while showLog was still on.
    lines.clear();
    facade().SwitchScene(GameScenes::HomeScene, nullptr);
    Run(2);
    for (auto& l : lines) EXPECT_EQ(l.find("Plugin Manager: "), std::string::npos) << l;
}

TEST_F(SceneSwitch, FollowsTheTimelineOfACoveredSwitch) {
    Launch();
    // A negative time means "not seen yet", so each moment is recorded once, at its first
    // sighting.
    float start = Now(), behind = -1, loaded = -1, freed = -1;
    facade().SwitchScene(GameScenes::HomeScene, [&] { behind = Now() - start; });
    // Checked before any time passes: the block and the cover must be in place when SwitchScene
    // returns.
    EXPECT_TRUE(Blocked());
    EXPECT_TRUE(cover()->activeSelf());
    RunUntil(
        [&] {
            if (loaded < 0 && SceneName() == "Home") loaded = Now() - start;
            if (loaded >= 0 && freed < 0 && !Blocked()) freed = Now() - start;
            return freed >= 0;
        },
        5);
    EXPECT_NEAR(behind, 0.5f, 0.02f);
    EXPECT_NEAR(loaded, 1.0f, 0.05f);
    // The close had ended long before, so the reveal starts as the scene is there and frees touch 0.5 s later.
    EXPECT_NEAR(freed, 1.5f, 0.05f);
    EXPECT_TRUE(Logged("Plugin Manager: Scene Loaded."));
    EXPECT_FALSE(cover()->activeSelf());
    // The shared canvas draws with the new scene's camera.
    ASSERT_NE(Engine::Camera::main(), nullptr);
    // Two null cameras would compare equal, which is why the main camera is asserted first.
    EXPECT_EQ(KidsAppPlugin::CommonCanvasHandler::Instance()->CommonCanvas()->worldCamera.get(),
              Engine::Camera::main());
}

TEST_F(SceneSwitch, AWaitingSwitchStaysCoveredUntilTheNewScreenReveals) {
    Launch();
    facade().SwitchSceneAndWait(GameScenes::SelectionScene, true, nullptr);
    // Twice the length of an ordinary covered switch, so a cover still up means waiting and not
    // slowness.
    Run(3);
    EXPECT_EQ(SceneName(), "Selection");
    EXPECT_TRUE(Blocked());
    EXPECT_TRUE(cover()->activeSelf());
    float asked = Now();
    facade().RevealScene();
    RunUntil([&] { return !Blocked(); }, 2);
    EXPECT_NEAR(Now() - asked, 0.5f, 0.05f);

    // Without the cover, the pauses stay and touch is never blocked.
    float start = Now();
    facade().SwitchSceneAndWait(GameScenes::HomeScene, false, nullptr);
    EXPECT_FALSE(Blocked());
    RunUntil([&] { return SceneName() == "Home"; }, 3);
    // The scene arrives after the same 1.0 s as in a covered switch.
    EXPECT_NEAR(Now() - start, 1.0f, 0.05f);
    EXPECT_FALSE(Blocked());
}

TEST_F(SceneSwitch, TheRevealWaitsForTheCloseToEndAndRunsItsEndEventBeforeHidingTheCover) {
    Launch();
    LoadingSceneHandler& loading = *LoadingSceneHandler::Instance();
    EXPECT_FALSE(SceneTransitionEventHandler::IsLoadAnimationComplete());  // false at launch
    loading.StartLoading(LoadingTransitionType::DefaultTransition);
    Run(0.1f);
    auto end = std::make_shared<Engine::Event<>>();
    // Both start as the opposite of what is expected, so a listener that never ran cannot pass.
    bool blockedAtEnd = true, coverAtEnd = false;
    int ends = 0;
    // The states are copied inside the listener because the cover is hidden soon afterwards; the
    // event falls between freeing touch and hiding the cover.
    end->AddListener([&] {
        ++ends;
        blockedAtEnd = Blocked();
        coverAtEnd = cover()->activeSelf();
    });
    float asked = Now();
    loading.StopLoading(end);
    // Asked 0.1 s into a 0.5 s close: the reveal starts at its end, and 0.5 s later touch is free.
    RunUntil([&] { return ends > 0; }, 3);
    // 0.4 s of the close remain, and the reveal adds 0.5 s: 0.9 s.
    EXPECT_NEAR(Now() - asked, 0.9f, 0.05f);
    EXPECT_FALSE(blockedAtEnd);
    EXPECT_TRUE(coverAtEnd);
    Run(0.1f);
    EXPECT_FALSE(cover()->activeSelf());
    EXPECT_TRUE(SceneTransitionEventHandler::IsLoadAnimationComplete());  // kept until the next close begins
}

TEST_F(SceneSwitch, ATypeWithoutACoverLeavesTouchFreeAndALaterRevealCopes) {
    Launch();
    LoadingSceneHandler& loading = *LoadingSceneHandler::Instance();
    loading.StartLoading(LoadingTransitionType::CustomTransition3);
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(loading.transitionObject(), nullptr);
    bool ended = false;
    auto end = std::make_shared<Engine::Event<>>();
    end->AddListener([&] { ended = true; });
    loading.StopLoading(end);
    // Longer than a 0.5 s reveal; the end event must come even with no cover object to remove, or
    // a caller waiting for it would hang.
    Run(0.6f);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(Blocked());
}

TEST_F(SceneSwitch, TouchBlockingIsOneStateAndIsTouchEnabledMeansBlocked) {
    Launch();
    struct Case {
        std::vector<bool> calls;
        bool blocked;
    };
    for (const Case& c : std::vector<Case>{{{true}, true},
                                           {{true, true, false}, false},
                                           {{false, true}, true},
                                           {{true, false, true, false}, false}}) {
        // The last call decides. After true, true, false a counter would stand at 1 and still
        // block, but a single state is free. The facade is shared, so each case starts from the
        // state the one before it left.
        for (bool b : c.calls) facade().BlockTouch(b);
        EXPECT_EQ(facade().IsTouchEnabled(), c.blocked);
        EXPECT_EQ(Find("PluginManager/Canvas/TouchBlock")->activeSelf(), c.blocked);
    }
}

}  // namespace
