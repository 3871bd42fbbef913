/*
 * Shows a shuffled row of symbols and has the player tap them in order on a keypad. `Start`
 * shuffles, fills the places and builds a paused sequence, so it has to run before `StartGame`,
 * which shows the places and plays that sequence. When the sequence ends, the buttons come on and
 * the current place begins to pulse. `CheckPattern` then compares each tap with the symbol at
 * `_counter`, which moves on only for a right one, and after the last symbol raises the game's end
 * with a delay.
 */
#include "VexoBase/GameTemplates/PaymentGame/Scripts/CardPaymentHandler.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"
#include "VexoBase/GameTemplates/PaymentGame/Scripts/Utility.h"

namespace VexoBase::GameTemplates::PaymentGame::Scripts {
namespace {

/// Each position in turn swapped with a position drawn from it to the end.
template <class T>
void ForwardShuffle(std::vector<T>& list) {
    for (int i = 0; i < int(list.size()); ++i)
        std::swap(list[size_t(i)], list[size_t(Engine::Random::Shared().Range(i, int(list.size())))]);
}

// Switches whether the object can be hit, not whether it is seen.
void SetColliders(Engine::Object& object, bool enabled) {
    for (auto* collider : object.GetComponents<Engine::Collider2D>()) collider->SetEnabled(enabled);
}

}  // namespace

// The first handler to wake becomes the shared instance; a later one does not replace it while it
// exists.
void CardPaymentHandler::Awake() {
    if (!_instance) _instance = Engine::Handle<CardPaymentHandler>(this);
}

// The number of places that really have a symbol: 5 places and 3 symbols give 3. Loops and index
// checks use it so that neither list is read past its end.
int CardPaymentHandler::PlaceCount() const {
    return int(std::min(patternSequenceList.size(), patternSpritesList.size()));
}

void CardPaymentHandler::Start() {
    if (patternSpritesList.size() < patternSequenceList.size())
        Engine::Log::Error("card payment \"{}\": {} pattern places but only {} symbols; the places beyond are left out",
                           object().name(), patternSequenceList.size(), patternSpritesList.size());
    // Reports pictures whose name yields no key while the game starts, rather than leaving a
    // button that silently fails to match.
    for (auto& button : buttonObjects) {
        auto* picture = button ? button->GetComponent<Engine::SpriteRenderer>() : nullptr;
        if (picture && picture->sprite && KeyOf(picture->sprite->name()).empty())
            Engine::Log::Error("card payment \"{}\": the keypad picture \"{}\" has no \"_\" before its key",
                               object().name(), picture->sprite->name());
    }
    _counter = 0;
    // The keypad stays off while the symbols appear; the end of the sequence turns it on.
    SetButtons(false);
    // Has to come before the sprites are handed out, because `CheckPattern` reads this same list
    // and the places must show its order.
    ForwardShuffle(patternSpritesList);
    Engine::Sequence& sequence = Engine::Tweens::CreateSequence(object());
    // Paused at once, so nothing plays until `StartGame`.
    sequence.Pause();
    _setScales.clear();
    for (int k = 0; k < int(patternSequenceList.size()); ++k) {
        Engine::SpriteRenderer* place = patternSequenceList[size_t(k)].get();
        // Taken before the tween below touches the scale. An empty place gets a 1, which keeps the
        // indices in step with `patternSequenceList`.
        _setScales.push_back(place ? place->transform().localScale() : glm::vec3(1));
        if (!place || k >= PlaceCount()) continue;
        place->sprite = patternSpritesList[size_t(k)];
        // The callbacks hold a handle instead of `this` and test it, as a tween may outlast the
        // component.
        Engine::Handle<CardPaymentHandler> self(this);
        // Each tween is appended, so the symbols grow from nothing one after another, each with
        // its sound at its own start.
        sequence.Append(Engine::Tweens::Scale(place->transform(), glm::vec3(0), kAppearDuration)
                            .From()
                            .SetEase(Engine::Ease::InOutElastic)
                            .OnStart([self] {
                                if (self && self->miniGameAudioHandler && self->appearingAudioClip)
                                    self->miniGameAudioHandler->PlaySound(self->appearingAudioClip);
                            }));
    }
    Engine::Handle<CardPaymentHandler> self(this);
    sequence.OnComplete([self] {
        if (!self) return;
        self->SetButtons(true);
        self->StartPulse(self->_counter);
    });
    _sequence = Engine::TweenHandle(sequence);
    // Hides all places, with or without a symbol, and the first child of each. `StartGame` shows
    // again just those counted by `PlaceCount`, so the surplus ones stay hidden.
    for (auto& place : patternSequenceList) {
        if (!place) continue;
        place->object().SetActive(false);
        if (place->object().childCount() > 0) place->object().child(0)->SetActive(false);
    }
}

void CardPaymentHandler::StartGame() {
    for (int k = 0; k < PlaceCount(); ++k)
        if (auto& place = patternSequenceList[size_t(k)]) place->object().SetActive(true);
    _sequence.Play();
}

// The first child of a button may carry colliders of its own, so it is switched along with its
// parent.
void CardPaymentHandler::SetButtons(bool visible) {
    for (auto& button : buttonObjects) {
        if (!button) continue;
        SetColliders(*button, visible);
        if (button->childCount() > 0) SetColliders(*button->child(0), visible);
    }
}

// Ignores an index without a place. The pulse has no end of its own and runs until `CheckPattern`
// kills it.
void CardPaymentHandler::StartPulse(int index) {
    if (index < 0 || index >= PlaceCount() || !patternSequenceList[size_t(index)]) return;
    Engine::Tweens::Scale(patternSequenceList[size_t(index)]->transform(), glm::vec3(kPulseScale), kPulseDuration)
        .SetLoops(Engine::kInfiniteLoops, Engine::LoopType::Yoyo);
}

// Returns true only when the tap matches the current symbol. A wrong tap changes neither
// `_counter` nor the pulse, so the player can simply try again.
bool CardPaymentHandler::CheckPattern(Engine::Object& button) {
    // Past the last symbol there is nothing left to match: the tap is not read against the pattern at all.
    if (IsComplete()) return false;
    // Comes before the comparison, so right and wrong taps give the same nudge.
    Engine::Tweens::PunchScale(button.transform(), glm::vec3(0.05f, 0.05f, 0), 0.2f, 2, 0.2f);
    auto* picture = button.GetComponent<Engine::SpriteRenderer>();
    const auto& symbol = patternSpritesList[size_t(_counter)];
    // The key within the picture's name has to equal the symbol's whole name: a picture
    // `key_7_big` matches a symbol named `7`.
    if (!picture || !picture->sprite || !symbol || KeyOf(picture->sprite->name()) != symbol->name()) return false;
    if (auto& place = patternSequenceList[size_t(_counter)]) {
        // The endless pulse has to stop first, or it would go on overwriting the scale set in the
        // next line.
        Engine::Tweens::Kill(place->transform(), true);
        place->transform().SetLocalScale(glm::vec3(kDoneScale, kDoneScale, 0));
    }
    ++_counter;
    // `_counter` has already moved on, so this asks whether that was the last symbol; if not, the
    // next place starts to pulse.
    if (IsComplete())
        Utility::Invoke(
            *this, [this] { RaiseGameOver(); }, kGameOverDelay);
    else
        StartPulse(_counter);
    return true;
}

// Returns the part between the first and second underscore, or up to the end if there is just one.
// For `key_7_big` the underscores are at 3 and 5, so it takes 5 - 3 - 1 = 1 character from
// position 4, `7`. `key_7` gives `7` as well, and a name without an underscore gives an empty
// string.
std::string CardPaymentHandler::KeyOf(const std::string& spriteName) {
    size_t first = spriteName.find('_');
    if (first == std::string::npos) return "";
    size_t next = spriteName.find('_', first + 1);
    return spriteName.substr(first + 1, next == std::string::npos ? std::string::npos : next - first - 1);
}

// Registers the lists, the sound members, the counter and the two operations by name; the sequence
// and the saved scales are built in `Start` and left out.
void CardPaymentHandler::Describe(Engine::Type<CardPaymentHandler>& type) {
    type.Event("gameOverEvent", &CardPaymentHandler::gameOverEvent)
        .Field("buttonObjects", &CardPaymentHandler::buttonObjects)
        .Field("patternSpritesList", &CardPaymentHandler::patternSpritesList)
        .Field("patternSequenceList", &CardPaymentHandler::patternSequenceList)
        .Field("miniGameAudioHandler", &CardPaymentHandler::miniGameAudioHandler)
        .Field("appearingAudioClip", &CardPaymentHandler::appearingAudioClip)
        .Field("_counter", &CardPaymentHandler::_counter)
        .Operation("StartGame", &CardPaymentHandler::StartGame)
        .Operation("SetButtons", &CardPaymentHandler::SetButtons);
}

}  // namespace VexoBase::GameTemplates::PaymentGame::Scripts
