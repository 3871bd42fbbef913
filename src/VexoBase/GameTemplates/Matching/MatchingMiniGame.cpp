/*
 * Runs the matching board: hides it, starts the loading, fades it in, counts the matches and ends
 * the mini-game. Awake builds the box lists and the pair count that the loader reads, so it has to
 * run before Start launches the loader's routine. From then on the boxes report each result
 * through OnCorrectPairMatched or OnWrongPairMatched, which raise events and play clips. The end
 * of the game hangs on the event for the last pair.
 */
#include "VexoBase/GameTemplates/Matching/MatchingMiniGame.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Object.h"
#include "VexoBase/Core/MiniGame.h"
#include "VexoBase/GameTemplates/Matching/MatchingGameTypeLoader.h"

namespace VexoBase::GameTemplates::Matching::Scripts {

using GameUtils::Scripts::SpriteRendererGroup;

void MatchingMiniGame::Awake() {
    SingletonBehaviour::Awake();
    // The left column alone sets the number of pairs, empty entries included.
    TotalNumberOfPairs = int(leftColumnTransforms.size());
    correctPairMatchedEvent.AddListener([] { Engine::Log::Info("Pair matched"); }, lifetime());
    allPairsMatchedEvent.AddListener([] { Engine::Log::Info("All pairs matched"); }, lifetime());
    for (SpriteRendererGroup* group : object().GetComponentsInChildren<SpriteRendererGroup>(true)) {
        // A group with an authored list keeps it. Filling comes before the alpha is set, so that
        // the renderers just found are hidden too.
        if (group->spriteRenderers.empty()) group->PopulateSpriteRenderersWithChildren();
        group->SetAlpha(0);
        _spriteRendererGroups.emplace_back(group);
    }
    _audioSource = object().AddComponent<Engine::AudioSource>();
    _gameTypeLoader = object().GetComponent<MatchingGameTypeLoader>();
    LeftColumnBoxes.clear();
    RightColumnBoxes.clear();
    // A missing object or box still adds a null entry, which keeps each index equal to its row
    // number.
    for (auto& t : leftColumnTransforms) LeftColumnBoxes.emplace_back(t ? t->GetComponent<MatchingGameBox>() : nullptr);
    for (auto& t : rightColumnTransforms)
        RightColumnBoxes.emplace_back(t ? t->GetComponent<MatchingGameBox>() : nullptr);
}

void MatchingMiniGame::Start() {
    if (_gameTypeLoader) _gameTypeLoader->StartRoutine(_gameTypeLoader->InitializeColumnContents());
    // With a MiniGame beside it the board waits for that game's init event; without one it starts
    // the fade itself, and no end is reported.
    if (auto* game = object().GetComponent<Core::Scripts::MiniGame>()) {
        Engine::Handle<Core::Scripts::MiniGame> g(game);
        game->onGameInit.AddListener([this] { StartRoutine(FadeIn()); }, lifetime());
        allPairsMatchedEvent.AddListener(
            [g] {
                if (g) g->EndGame(kEndDelay);
            },
            lifetime());
    } else {
        StartRoutine(FadeIn());
    }
}

Engine::Routine MatchingMiniGame::FadeIn() {
    // Waiting on a flag lets the start signal and the loading finish in either order. If loading
    // stops early the flag stays false and the groups remain at alpha 0.
    Engine::Until loaded([this] { return AllDataLoaded; });
    co_await loaded;
    co_await Engine::Seconds(kFadeDelay);
    for (auto& group : _spriteRendererGroups)
        if (group) group->FadeIn(kFadeDuration, 0, 1);
}

void MatchingMiniGame::Play(const std::shared_ptr<Engine::AudioClip>& clip) {
    if (clip && _audioSource) _audioSource->PlayOneShot(clip);
}

void MatchingMiniGame::OnCorrectPairMatched() {
    ++_numberOfPairsMatched;
    correctPairMatchedEvent();
    // Matched boxes are disabled, so a pair is counted once and the total is met exactly. With 3
    // pairs, the third match raises the pair event and then the final one, but plays just the
    // final clip.
    if (_numberOfPairsMatched == TotalNumberOfPairs) {
        allPairsMatchedEvent();
        Play(allPairsMatchedClip);
    } else {
        Play(correctPairMatchedClip);
    }
}

// A miss leaves the count unchanged, so there is no limit on wrong tries here.
void MatchingMiniGame::OnWrongPairMatched() {
    wrongPairMatchedEvent();
    Play(wrongPairMatchedClip);
}

// The box lists and the pair count are not registered, because Awake derives them from the two
// transform lists.
void MatchingMiniGame::Describe(Engine::Type<MatchingMiniGame>& type) {
    type.Field("connectorPrefab", &MatchingMiniGame::connectorPrefab)
        .Field("correctPairMatchedClip", &MatchingMiniGame::correctPairMatchedClip)
        .Field("wrongPairMatchedClip", &MatchingMiniGame::wrongPairMatchedClip)
        .Field("allPairsMatchedClip", &MatchingMiniGame::allPairsMatchedClip)
        .Event("correctPairMatchedEvent", &MatchingMiniGame::correctPairMatchedEvent)
        .Event("wrongPairMatchedEvent", &MatchingMiniGame::wrongPairMatchedEvent)
        .Event("allPairsMatchedEvent", &MatchingMiniGame::allPairsMatchedEvent)
        .Field("leftColumnTransforms", &MatchingMiniGame::leftColumnTransforms)
        .Field("rightColumnTransforms", &MatchingMiniGame::rightColumnTransforms)
        .Operation("OnCorrectPairMatched", &MatchingMiniGame::OnCorrectPairMatched)
        .Operation("OnWrongPairMatched", &MatchingMiniGame::OnWrongPairMatched);
}

}  // namespace VexoBase::GameTemplates::Matching::Scripts
