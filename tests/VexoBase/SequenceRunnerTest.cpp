#include <gtest/gtest.h>

#include "KidsAppPlugin/Modules/Ads/AdsHandler.h"
#include "KidsAppPlugin/Modules/Ads/InterstitialAdViewer.h"
#include "KidsAppPlugin/Modules/AnalyticsService/AnalyticsInitializer.h"
#include "KidsAppPlugin/Modules/SceneLoadingHandler/LoadingSceneHandler.h"
#include "KidsAppPlugin/RateUsDialogHandler.h"
#include "VexoBase/Core/GameSequenceHandler.h"
#include "VexoBase/Core/MiniGame.h"
#include "VexoBase/Core/SceneObjectPool.h"
#include "VexoBase/MainApp/GameLoader.h"
#include "VexoBase/RoadFixture.h"

using VexoBase::Core::Scripts::GameSequenceHandler;
using VexoBase::Core::Scripts::MiniGame;
using VexoBase::MainApp::SelectionScenePreference;
using VexoBase::MainApp::SubSelectionScenePreference;

namespace {

/// The game scene with a chosen sequence, and a journal of what the runner does, stamped with the time.
class SequenceRunner : public Fixtures::RoadTest {
protected:
    SequenceRunner() {
        RegisterScene(4, "Game", R"(
objects:
  - {name: Main Camera, tag: MainCamera, components: {Camera: {}}}
  - {name: Game, components: {GameLoader: {}}}
  - {name: Services, components: {AdsHandler: {hasInterstitialAds: true, TimeBetweenInterstitialAdInSecs: 0}, AnalyticsInitializer: {}}}
)");
    }

    /// Opens the game scene on `sequence` (chosen on the selection screen) and runs until its first game has begun.
    void Open(const std::string& sequence, bool expectStart = true) {
        Launch();
        SelectionScenePreference::Category().categoryName = sequence;
        SubSelectionScenePreference::GameIndex = -1;
        facade().SwitchSceneAndWait(GameScenes::GameScene, true, nullptr);
        if (!expectStart) return;
        ASSERT_TRUE(RunUntil([&] { return Current() && Current()->hasBegun(); }, 5));
        Watch();
    }
    GameSequenceHandler* Runner() { return GameSequenceHandler::Instance(); }
    MiniGame* Current() { return Runner() ? Runner()->currentGame() : nullptr; }

    /// Notes the events of the current game and the cover, with their times from `origin`.
    void Watch() {
        MiniGame* game = Current();
        std::string name = game->object().name();
        game->onGameUnload.AddListener([this, name] {
            Note(name + " unload");
            adsAskedAtUnload = std::count(lines.begin(), lines.end(), "Inside ShowInterstitialAd");
        });
        game->onGameComplete.AddListener([this, name] { Note(name + " complete"); });
    }
    void Note(const std::string& what) { journal.push_back({what, Now() - origin}); }

    /// Ends the current game and runs until the next has begun (or `limit`), noting the moments between.
    void EndAndFollow(float limit = 10) {
        origin = Now();
        // A handle, not a pointer: the next game may take the finished one's memory.
        Engine::Handle<MiniGame> ended(Current());
        bool covered = false, interstitial = false;
        auto asked = [&] { return std::count(lines.begin(), lines.end(), "Inside ShowInterstitialAd"); };
        auto askedBefore = asked();
        ended->EndGame();
        RunUntil(
            [&] {
                if (!covered && Blocked()) {
                    Note("covered");
                    auto* cover = KidsAppPlugin::Modules::SceneLoadingHandler::LoadingSceneHandler::Instance();
                    coverUsed = cover && cover->transitionObject() ? cover->transitionObject()->name() : "none";
                    covered = true;
                }
                if (!interstitial && asked() > askedBefore) {
                    Note("interstitial");
                    interstitial = true;
                }
                MiniGame* now = Current();
                if (now && now != ended.get() && now->hasBegun()) {
                    Note(now->object().name() + " init");
                    return true;
                }
                return false;
            },
            limit);
        if (Current() && Current() != ended.get()) Watch();
    }

    struct Entry {
        std::string what;
        float at;
    };
    std::vector<Entry> journal;
    float origin = 0;
    long adsAskedAtUnload = -1;
    std::string coverUsed;

    float At(const std::string& what) {
        for (auto& e : journal)
            if (e.what == what) return e.at;
        return -1;
    }
    std::vector<std::string> Order() {
        std::vector<std::string> order;
        for (auto& e : journal) order.push_back(e.what);
        return order;
    }
};

TEST_F(SequenceRunner, PlaysItsGamesOnTheTimelineWithTheVictoryPauseCoverAndInterstitialBetween) {
    Open("SeqTwo");
    EXPECT_EQ(Current()->object().name(), "GameA");
    EXPECT_FALSE(Blocked());                        // InitGame runs with touch free
    ASSERT_NE(Runner()->victoryAnimator, nullptr);  // Confetti_1, under the camera

    EndAndFollow();
    // Victory for 5 s, then the cover; 0.5 s later the game is unloaded; the next begins after the reveal.
    EXPECT_NEAR(At("GameA complete"), 0, 1e-4);
    EXPECT_NEAR(At("covered"), 5.0f, 0.05f);
    EXPECT_NEAR(At("interstitial"), 5.5f, 0.05f);
    EXPECT_NEAR(At("GameA unload"), 5.5f, 0.05f);
    // The close ended at 5.5 s, so the reveal starts as GameB arrives, and 0.5 s later GameB begins.
    EXPECT_NEAR(At("GameB init"), 5.5f + 0.5f, 0.1f);
    EXPECT_EQ(adsAskedAtUnload, 1);  // the interstitial is asked for before the unload, in the same frame
    EXPECT_EQ(Order(),
              (std::vector<std::string>{"GameA complete", "covered", "GameA unload", "interstitial", "GameB init"}));
    EXPECT_EQ(Runner()->victoryAnimator->currentState(), "Celebrate");
    EXPECT_EQ(coverUsed, "Default");

    // GameB has no victory pause: the cover starts closing in the frame of its end; it uses the fade cover.
    journal.clear();
    EndAndFollow();
    EXPECT_NEAR(At("covered"), 0, 0.02f);
    EXPECT_NEAR(At("GameB unload"), 0.5f, 0.05f);
    EXPECT_EQ(coverUsed, "Fade");
    EXPECT_EQ(Current()->object().name(), "GameC");
    EXPECT_EQ(Runner()->currentPrefabIndex(), 3);
}

TEST_F(SequenceRunner, TheLastGameEndsTheSequenceWithoutACoverAndAsksForTheRating) {
    Open("SeqOne");
    auto* rating = PluginManager::Instance()->object().GetComponent<RateUsDialogHandler>();
    bool over = false;
    Runner()->onSequenceComplete.AddListener([&] { over = true; });
    Run(2.5f);  // the held analytics events have gone out by now
    TakeEvents();
    MiniGame* last = Current();
    last->EndGame();
    last->EndGame();  // only the first end counts
    Run(5.1f);
    EXPECT_TRUE(over);
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(Current(), last);  // stays on screen
    EXPECT_EQ(rating->requests(), 0);
    Run(0.5f);
    EXPECT_EQ(rating->requests(), 1);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"mini_game_completed", "game_sequence_completed"}));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Sequence Over"), lines.end());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Game Ended: GameA"), 1);
}

TEST_F(SequenceRunner, BackDuringTheVictoryPauseStopsTheRunner) {
    Open("SeqTwo");
    Current()->EndGame();
    Run(3);  // inside the 5 s pause, touch is free
    ASSERT_FALSE(Blocked());
    VexoBase::MainApp::GameLoader::Instance()->OnBackButtonPressed();
    EXPECT_TRUE(Runner()->stopped());
    // The switch to the selection screen runs; the runner must not close a second cover, start a game or free touch.
    bool freedEarly = false;
    RunUntil(
        [&] {
            if (!Blocked() && SceneName() == "Game") freedEarly = true;
            return SceneName() == "Selection";
        },
        5);
    EXPECT_FALSE(freedEarly);
    EXPECT_EQ(SceneName(), "Selection");
    Run(3);
    EXPECT_TRUE(Blocked());  // the selection screen of these tests does not lift the cover: nobody else may
}

TEST_F(SequenceRunner, ANameThatCannotBePlayedLeadsBackInsteadOfWaitingUnderTheCover) {
    struct Case {
        const char* sequence;
        bool firstGameStarts;
    };
    Launch();
    for (const Case& c : std::vector<Case>{
             {"SeqMissing", false}, {"SeqEmptyGroup", false}, {"NoSuchSequence", false}, {"SeqBroken", true}}) {
        SCOPED_TRACE(c.sequence);
        SelectionScenePreference::Category().categoryName = c.sequence;
        SubSelectionScenePreference::GameIndex = -1;
        facade().SwitchSceneAndWait(GameScenes::GameScene, true, nullptr);
        if (c.firstGameStarts) {
            ASSERT_TRUE(RunUntil([&] { return Current() && Current()->hasBegun(); }, 5));
            Current()->EndGame();  // the second position is not a mini-game
        }
        EXPECT_TRUE(RunUntil([&] { return SceneName() == "Selection"; }, 12));
    }
}

TEST_F(SequenceRunner, LoadNextSequenceReplacesTheChoiceAndOpensAFreshGameScene) {
    Open("SeqOne");
    Runner()->LoadNextSequence("SeqTwo");
    EXPECT_EQ(SelectionScenePreference::Category().categoryName, "SeqTwo");
    ASSERT_TRUE(RunUntil(
        [&] { return Runner() && Runner()->object().name() == "SeqTwo" && Current() && Current()->hasBegun(); }, 5));
    SubSelectionScenePreference::GameIndex = 2;
    Runner()->LoadNextSequence("SeqOne");
    EXPECT_EQ(SubSelectionScenePreference::Game().gamePrefabName, "SeqOne");
    EXPECT_EQ(SelectionScenePreference::Category().categoryName, "SeqTwo");
}

TEST_F(SequenceRunner, TimeGroupsTakeTheFirstBoundAboveTheTime) {
    struct Case {
        float seconds;
        const char* game;
        const char* sequence;
    };
    for (const Case& c : std::vector<Case>{{0, "0-5 seconds", "0-60 seconds"},
                                           {4.99f, "0-5 seconds", "0-60 seconds"},
                                           {5, "6-10 seconds", "0-60 seconds"},
                                           {44.9f, "41-45 seconds", "0-60 seconds"},
                                           {59, "46-60 seconds", "0-60 seconds"},
                                           {60, "1+ minute", "1-5 minutes"},
                                           {600, "1+ minute", "10-15 minutes"},
                                           {1200, "1+ minute", "20+ minutes"}}) {
        EXPECT_EQ(MiniGame::GetTimeGroups(c.seconds), c.game) << c.seconds;
        EXPECT_EQ(GameSequenceHandler::GetTimeGroups(c.seconds), c.sequence) << c.seconds;
    }
}

TEST_F(SequenceRunner, EndGameLaterWaitsAndTheObjectPoolParksByName) {
    Open("SeqOne");
    Current()->EndGame(1);
    Run(0.9f);
    EXPECT_FALSE(Current()->hasEnded());
    Run(0.2f);
    EXPECT_TRUE(Current()->hasEnded());

    auto& pool = *Runner()->sceneObjectPool;
    Engine::Object* a = Engine::Object::Create("A");
    Engine::Object* b = Engine::Object::Create("B");
    EXPECT_TRUE(pool.PutObject("thing", *a));
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->parent(), &pool.object());
    EXPECT_FALSE(pool.PutObject("thing", *b));
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(pool.GetObject("thing"), a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(pool.GetObject("thing"), nullptr);
}

}  // namespace
