#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Event.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "Engine/Tween/Tween.h"
#include "VexoBase/Core/MiniGameAudioHandler.h"

namespace VexoBase::GameTemplates::PaymentGame::Scripts {

/// Card payment: a short pattern of symbols comes into view on the terminal, then the child taps the same symbols
/// in order on its keypad. `StartGame` begins it (bound in data); `gameOverEvent` is raised 2 s after the last right
/// tap. A keypad button's key is the part of its picture's name between the first "_" and the next; it fits a
/// symbol whose picture is named that. The first live card game is the one that the keypad buttons report to.
///
/// Limits that its data must keep, checked when it starts: at least as many symbols as pattern places, and a "_" in
/// every keypad picture's name. A game that breaks one logs an error naming it and the limit, and shows only the
/// places that it has symbols for.
class CardPaymentHandler : public Engine::Component {
public:
    static constexpr float kAppearDuration = 0.5f;  // seconds of each symbol's scale-in
    static constexpr float kPulseDuration = 0.5f;   // seconds of each half of the current symbol's pulse
    static constexpr float kPulseScale = 1;
    static constexpr float kDoneScale = 0.8f;
    static constexpr float kGameOverDelay = 2;  // seconds after the last right tap

    Engine::Event<> gameOverEvent;
    std::vector<Engine::Handle<Engine::Object>> buttonObjects;
    std::vector<std::shared_ptr<Engine::Sprite>> patternSpritesList;
    std::vector<Engine::Handle<Engine::SpriteRenderer>> patternSequenceList;
    Engine::Handle<VexoBase::Core::Scripts::MiniGameAudioHandler> miniGameAudioHandler;
    std::shared_ptr<Engine::AudioClip> appearingAudioClip;
    int _counter = 0;  // the next symbol to tap

    /// The first live card game, or null.
    static CardPaymentHandler* Instance() { return _instance.get(); }

    void Awake() override;
    /// Shuffles the symbols, builds the paused appearance and hides the pattern and the keypad.
    void Start() override;

    void StartGame();
    /// Switches the colliders of every keypad button and of its first child.
    void SetButtons(bool visible);
    /// A keypad button's tap: true when its key is the next symbol's, which then counts. Once every symbol is
    /// tapped, nothing counts any more.
    bool CheckPattern(Engine::Object& button);
    /// Whether every symbol of the pattern has been tapped.
    bool IsComplete() const { return _counter >= PlaceCount(); }
    /// The places that show a symbol: those that the shuffled pictures reach.
    int PlaceCount() const;

    /// The key of a keypad picture's name: between the first "_" and the next (or the end); empty without "_".
    static std::string KeyOf(const std::string& spriteName);

    static void Describe(Engine::Type<CardPaymentHandler>& type);

private:
    void StartPulse(int index);
    void RaiseGameOver() { gameOverEvent(); }

    static inline Engine::Handle<CardPaymentHandler> _instance;
    Engine::TweenHandle _sequence;
    std::vector<glm::vec3> _setScales;  // each place's scale as the data set it
};

}  // namespace VexoBase::GameTemplates::PaymentGame::Scripts
