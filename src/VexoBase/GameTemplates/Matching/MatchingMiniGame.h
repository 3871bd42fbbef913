#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/Catalogue.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"
#include "QRV/GameUtils/SingletonBehaviour.h"
#include "VexoBase/GameTemplates/Matching/MatchingGameBox.h"
#include "VexoBase/GameUtils/Scripts/Basic/SpriteRendererGroup.h"

namespace VexoBase::GameTemplates::Matching::Scripts {

class MatchingGameTypeLoader;

/// The matching board: two columns of boxes, row i of one pairing with row i of the other. It starts hidden, fades
/// in once its loader has filled the boxes, counts the pairs and ends the mini-game 1 s after the last. Its clips
/// play on its own audio source.
class MatchingMiniGame : public QRV::GameUtils::SingletonBehaviour<MatchingMiniGame> {
public:
    static constexpr float kEndDelay = 1;      // seconds after the last pair
    static constexpr float kFadeDelay = 1;     // seconds
    static constexpr float kFadeDuration = 1;  // seconds

    std::shared_ptr<Engine::Template> connectorPrefab;
    std::shared_ptr<Engine::AudioClip> correctPairMatchedClip, wrongPairMatchedClip, allPairsMatchedClip;
    Engine::Event<> correctPairMatchedEvent, wrongPairMatchedEvent, allPairsMatchedEvent;
    std::vector<Engine::Handle<Engine::Object>> leftColumnTransforms, rightColumnTransforms;
    std::vector<Engine::Handle<MatchingGameBox>> LeftColumnBoxes, RightColumnBoxes;
    std::string SelectedConnectorId;
    Engine::Handle<MatchingGameBox> SelectedBox;
    int TotalNumberOfPairs = 0;
    bool AllDataLoaded = false;

    void Awake() override;
    void Start() override;

    void OnCorrectPairMatched();
    void OnWrongPairMatched();
    const std::shared_ptr<Engine::Template>& ConnectorPrefab() const { return connectorPrefab; }
    int pairsMatched() const { return _numberOfPairsMatched; }

    static void Describe(Engine::Type<MatchingMiniGame>& type);

private:
    Engine::Routine FadeIn();
    void Play(const std::shared_ptr<Engine::AudioClip>& clip);

    Engine::Handle<Engine::AudioSource> _audioSource;
    int _numberOfPairsMatched = 0;
    std::vector<Engine::Handle<GameUtils::Scripts::SpriteRendererGroup>> _spriteRendererGroups;
    Engine::Handle<MatchingGameTypeLoader> _gameTypeLoader;
};

}  // namespace VexoBase::GameTemplates::Matching::Scripts
