/*
 * Runs mini-games one after another by passing control between asset loads, timed routines and the
 * completion event of the running game. Begin starts the chain, and OnGameLoaded hooks
 * _LoadNextMiniGame to the new game's onGameComplete, which leads through EndOfGame back to
 * LoadNextGame. _currentPrefabIndex goes up once a game has been made, so during play it already
 * points to the following position. Callbacks hold handles and check stopped_, because an answer
 * can arrive after the scene has begun to be left.
 */
#include "VexoBase/Core/GameSequenceHandler.h"

#include <algorithm>
#include <cctype>

#include "Engine/Assets/Catalogue.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Loader.h"
#include "KidsAppPlugin/Modules/Ads/AdsHandler.h"
#include "KidsAppPlugin/Modules/AnalyticsService/AnalyticsHandler.h"
#include "KidsAppPlugin/Modules/AudioHandler/AudioHandler.h"
#include "KidsAppPlugin/Modules/SceneLoadingHandler/LoadingSceneHandler.h"
#include "KidsAppPlugin/PluginManager.h"
#include "Library/Extensions/Extensions.h"
#include "QRV/AssetAddressHelper/AssetAddressHelper.h"
#include "QRV/GameUtils/GameUtils.h"
#include "VexoBase/Core/MiniGameAudioHandler.h"
#include "VexoBase/Core/SceneObjectPool.h"
#include "VexoBase/Core/SequenceGate.h"
#include "VexoBase/Core/TimeGroupsInternal.h"
#include "VexoBase/MainApp/GameLoader.h"
#include "VexoBase/MainApp/ScenePreferences.h"

namespace VexoBase::Core::Scripts {

using KidsAppPlugin::Modules::AnalyticsService::Analytics::AnalyticsHandler;
using KidsAppPlugin::Modules::AudioHandler::AudioHandler;
using KidsAppPlugin::Modules::SceneLoadingHandler::LoadingSceneHandler;
using QRV::AssetAddressHelper::AssetAddressHelper;

namespace {

float Now() { return Engine::Runtime::Current().time(); }

// An empty string counts as blank too, since all_of is true for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative character values.
bool Blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

void GameSequenceHandler::Awake() {
    // The base version registers this object as Instance(); overriding Awake without this call
    // would leave it unset.
    SingletonBehaviour::Awake();
    if (bgMusic)
        if (auto* audio = AudioHandler::Instance()) audio->ChangeBgMusic(bgMusic);
    transform().SetPosition(glm::vec3(0));
    _currentPrefabIndex = 0;
    Engine::Object* pool = Engine::Object::Create("SceneObjectPool", &object());
    sceneObjectPool = pool->AddComponent<SceneObjectPool>();
    // The clock starts at creation, so the reported time includes the catalogue scan, the gates
    // and loading.
    sequenceStartTime = Now();
}

void GameSequenceHandler::Start() { StartRoutine(Begin()); }

Engine::Routine GameSequenceHandler::Begin() {
    AssetAddressHelper::Instance();
    Engine::Until scanned(AssetAddressHelper::WaitForInit().Done());
    co_await scanned;
    if (stopped_) co_return;
    // Any SequenceGate component on this object can hold back the first game. The condition looks
    // at all of them again each time it is evaluated, and without gates it is true at once.
    Engine::Until gatesOpen([this] {
        for (auto& c : object().components())
            if (auto* gate = dynamic_cast<SequenceGate*>(c.get()); gate && !gate->SequenceMayStart()) return false;
        return true;
    });
    co_await gatesOpen;
    if (stopped_) co_return;
    Engine::Handle<GameSequenceHandler> self(this);
    AssetAddressHelper::Instance().LoadAsset<Engine::Template>(
        VictoryPrefabName,
        [self](std::shared_ptr<Engine::Template> t) {
            if (self) self->OnVictoryLoaded(t);
        },
        false);
    // The first game does not wait for the victory effect. If a game ends before the effect has
    // loaded, victoryAnimator is still empty and EndOfGame skips the trigger.
    _LoadNextMiniGame();
}

void GameSequenceHandler::OnVictoryLoaded(std::shared_ptr<Engine::Asset> asset) {
    auto victory = std::dynamic_pointer_cast<Engine::Template>(asset);
    Engine::Camera* camera = Engine::Camera::main();
    // The effect is optional: without the template or a main camera the sequence goes on without
    // it.
    if (!victory || !victory->data || !camera) return;
    try {
        // Kept at its stored world pose under the camera.
        Engine::Object* effect =
            Engine::Loader::Instantiate(*victory->data, nullptr, Engine::Loader::DefaultEnvironment());
        effect->SetParent(&camera->object(), true);
        victoryAnimator = effect->GetComponentInChildren<Engine::Animator>(true);
    } catch (const std::exception& e) {
        Engine::Log::Error("The victory effect {} cannot be made: {}", VictoryPrefabName, e.what());
    }
}

// haveRandomGame decides which of the two lists counts; the other is ignored, even if it is
// filled.
int GameSequenceHandler::PositionCount() const {
    return int(haveRandomGame ? _miniGameGroupPrefabAddresses.size() : miniGamePrefabAddresses.size());
}

void GameSequenceHandler::_LoadNextMiniGame() {
    if (stopped_) return;
    // Index 0 means that no game has been made yet, so there is nothing to end or unload.
    if (_currentPrefabIndex == 0)
        LoadNextGame();
    else
        StartRoutine(EndOfGame());
}

std::string GameSequenceHandler::GetNextGamePrefabAddress() const {
    // A position past the end and an empty group both give an empty name, which LoadNextGame takes
    // as blank and refuses.
    if (_currentPrefabIndex >= PositionCount()) return {};
    if (!haveRandomGame) return miniGamePrefabAddresses[size_t(_currentPrefabIndex)];
    const auto& group = _miniGameGroupPrefabAddresses[size_t(_currentPrefabIndex)].miniGamesGroup;
    return group.empty() ? std::string() : QRV::GameUtils::CollectionsExtension::GetRandomElement(group);
}

void GameSequenceHandler::Refuse(const std::string& why) {
    Engine::Log::Warning("Sequence {} cannot go on: {}", object().name(), why);
    GoBack();
}

void GameSequenceHandler::LoadNextGame() {
    std::string name = GetNextGamePrefabAddress();
    if (Blank(name)) {
        Refuse(fmt::format("position {} names no mini-game", _currentPrefabIndex));
        return;
    }
    Engine::Handle<GameSequenceHandler> self(this);
    auto wait = AssetAddressHelper::Instance().LoadAsset<Engine::Template>(
        name,
        [self](std::shared_ptr<Engine::Template> t) {
            if (self) self->OnGameLoaded(t);
        },
        false);
    // The loader has logged why; without an answer to come the scene is left instead of waiting under the cover.
    if (!wait) Refuse("\"" + name + "\" cannot be loaded");
}

void GameSequenceHandler::OnGameLoaded(std::shared_ptr<Engine::Asset> asset) {
    if (stopped_) return;
    // A failed load arrives here as a null pointer, which stays null through the cast and is
    // refused below.
    auto game = std::dynamic_pointer_cast<Engine::Template>(asset);
    if (!game || !game->data) {
        Refuse("a mini-game failed to load");
        return;
    }
    Engine::Object* made = nullptr;
    try {
        made = Engine::Loader::Instantiate(*game->data, &object(), Engine::Loader::DefaultEnvironment());
    } catch (const std::exception& e) {
        Engine::Log::Error("{}", e.what());
        Refuse("a mini-game cannot be made");
        return;
    }
    MiniGame* mini = made->GetComponent<MiniGame>();
    if (!mini) {
        // The message reads the object's name, so it is built before the object is destroyed.
        Refuse("\"" + made->name() + "\" has no MiniGame");
        Engine::Object::Destroy(made);
        return;
    }
    _currentGame = mini;
    // The pose stored in the template's root is replaced. glm::quat takes w first, so (1, 0, 0, 0)
    // is no rotation.
    made->transform().SetPosition(glm::vec3(0));
    made->transform().SetLocalScale(glm::vec3(1));
    made->transform().SetRotation(glm::quat(1, 0, 0, 0));
    // Copied now so that EndOfGame can decide without asking the game, whose handle may be empty
    // by then.
    _toShowConfetti = mini->playConfettiOnEnd;
    Engine::Handle<GameSequenceHandler> self(this);
    mini->onGameComplete.AddListener(
        [self] {
            if (self) self->_LoadNextMiniGame();
        },
        lifetime());
    // The first game lifts the cover directly, while later ones go through HandleTransition, which
    // also requires a PluginManager.
    if (_currentPrefabIndex == 0)
        LiftAndStart(false);
    else
        HandleTransition(TransitionType::Out);
    // Raised only after the choice above, which needs the old value. With three positions it is 1
    // during the first game and 3 during the last, so EndOfGame then finds 3 >= 3 and finishes.
    ++_currentPrefabIndex;
}

// The game is not started here but by a listener on the event handed to the cover. The event is
// shared because it may be raised after this function has returned, and by then the sequence may
// have stopped or the game may be gone, hence the checks in the listener.
void GameSequenceHandler::LiftAndStart(bool viaFacade) {
    if (viaFacade && !PluginManager::Instance()) return;
    LoadingSceneHandler* cover = LoadingSceneHandler::Instance();
    if (!cover) return;
    auto started = std::make_shared<Engine::Event<>>();
    Engine::Handle<GameSequenceHandler> self(this);
    Engine::Handle<MiniGame> game(_currentGame);
    started->AddListener([self, game] {
        if (self && !self->stopped_ && game) game->InitGame();
    });
    cover->StopLoading(started);
}

void GameSequenceHandler::HandleTransition(TransitionType transitionType) {
    if (transitionType == TransitionType::Out) {
        LiftAndStart(true);
        return;
    }
    // The kind of cover is read from the game that is ending, so In must be requested before that
    // game is destroyed.
    if (!PluginManager::Instance() || !_currentGame) return;
    if (auto* cover = LoadingSceneHandler::Instance()) cover->StartLoading(_currentGame->nextGameTransitionType);
}

Engine::Routine GameSequenceHandler::EndOfGame() {
    // If the game turned the effect off, the pauses are skipped as well. If it is on, they are
    // waited out even when no animator was loaded.
    if (_toShowConfetti) {
        if (victoryAnimator) victoryAnimator->SetTrigger(VictoryTrigger);
        if (auto* facade = PluginManager::Instance()) facade->PlaySound(victorySoundClip);
        for (float pause : kVictoryPause) co_await Engine::Seconds(pause);
    }
    if (stopped_) co_return;
    // After the last position the routine ends here, before the cover and the unloading, so the
    // last game stays in the scene.
    if (_currentPrefabIndex >= PositionCount()) {
        OnSequenceOver();
        co_return;
    }
    HandleTransition(TransitionType::In);
    co_await Engine::Seconds(kCoverPause);
    if (stopped_) co_return;
    if (auto* ads = KidsAppPlugin::Scripts::AdsHandler::Instance()) ads->ShowInterstitialAd();
    if (MiniGame* finished = _currentGame.get()) {
        // Called while the game's object still exists; destruction is requested only afterwards.
        finished->onGameUnload();
        Engine::Object::Destroy(&finished->object());
    }
    if (auto* facade = PluginManager::Instance())
        for (size_t i = 0, n = MiniGameAudioHandler::AllInScene().size(); i < n; ++i) facade->StopSound();
    LoadNextGame();
}

void GameSequenceHandler::OnSequenceOver() {
    // Set before the event is raised, so listeners that ask sequenceOver() already get true.
    over_ = true;
    onSequenceComplete();
    Engine::Log::Info("Sequence Over");
    AnalyticsHandler::LogEvent("game_sequence_completed",
                               {{"time_taken", GetTimeGroups(Now() - sequenceStartTime)},
                                {"sequence_name", AnalyticsHandler::RemovePrefabAndCloneText(object().name())}});
    Engine::Handle<GameSequenceHandler> self(this);
    // The scene may be left during the delay, so the callback checks the handle and stopped_ again
    // before showing the prompt.
    Library::Extensions::BehaviourExtensions::Invoke(
        *this,
        [self] {
            if (self && !self->stopped_)
                if (auto* facade = PluginManager::Instance()) facade->ShowRateUsDialog();
        },
        kRatingDelay);
}

void GameSequenceHandler::GoBack() {
    if (auto* loader = VexoBase::MainApp::GameLoader::Instance())
        loader->OnBackButtonPressed(false);
    else
        StopRunning();
}

void GameSequenceHandler::LoadNextSequence(std::string sequenceName) {
    using namespace VexoBase::MainApp;
    // Only one of the two preferences is written: the category name when GameIndex is -1,
    // otherwise the name in the sub-selection's game.
    if (SubSelectionScenePreference::GameIndex == -1)
        SelectionScenePreference::Category().categoryName = sequenceName;
    else
        SubSelectionScenePreference::Game().gamePrefabName = sequenceName;
    // Stopped before the scene switch, so that no waiting routine or late load starts another game
    // meanwhile.
    StopRunning();
    if (auto* facade = PluginManager::Instance()) facade->SwitchSceneAndWait(GameScenes::GameScene, true, nullptr);
}

// Stopping the routines does not cancel a pending load or cover event; those callbacks look at the
// flag instead. Nothing in this class clears it again.
void GameSequenceHandler::StopRunning() {
    stopped_ = true;
    StopAllRoutines();
}

// Each number is the upper end of its label in seconds: 130 falls under "1-5 minutes" and 700
// under "10-15 minutes".
std::string GameSequenceHandler::GetTimeGroups(float seconds) {
    return TimeGroup(seconds,
                     {{60, "0-60 seconds"},
                      {300, "1-5 minutes"},
                      {600, "5-10 minutes"},
                      {900, "10-15 minutes"},
                      {1200, "15-20 minutes"}},
                     "20+ minutes");
}

// sequenceStartTime is registered like the settings, but Awake overwrites whatever value it was
// given.
void GameSequenceHandler::Describe(Engine::Type<GameSequenceHandler>& type) {
    type.Field("bgMusic", &GameSequenceHandler::bgMusic)
        .Field("haveRandomGame", &GameSequenceHandler::haveRandomGame)
        .Field("VictoryPrefabName", &GameSequenceHandler::VictoryPrefabName)
        .Field("victorySoundClip", &GameSequenceHandler::victorySoundClip)
        .Event("onSequenceComplete", &GameSequenceHandler::onSequenceComplete)
        .Field("miniGamePrefabAddresses", &GameSequenceHandler::miniGamePrefabAddresses)
        .Field("_miniGameGroupPrefabAddresses", &GameSequenceHandler::_miniGameGroupPrefabAddresses)
        .Field("sequenceStartTime", &GameSequenceHandler::sequenceStartTime)
        .Operation("_LoadNextMiniGame", &GameSequenceHandler::_LoadNextMiniGame)
        .Operation("GoBack", &GameSequenceHandler::GoBack)
        .Operation("LoadNextSequence", &GameSequenceHandler::LoadNextSequence);
}

}  // namespace VexoBase::Core::Scripts
