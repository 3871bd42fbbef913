/*
 * Runs a jigsaw from entry to finish through listeners on its pieces, targets and counter. Start
 * collects the lists and subscribes; OnGameInit slides the pieces in and relies on those lists. A
 * drop goes from a target's event to OnPlaced, which raises the counter, and the counter's event
 * leads to OnAllPlaced. The index is the link between a piece and its outline, so neither list may
 * be reordered or thinned.
 */
#include "VexoBase/GameTemplates/JigsawPuzzleRandom/JigsawRandomGameManager.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tween/TransformTweens.h"
#include "Library/Extensions/Extensions.h"
#include "VexoBase/Core/MiniGame.h"
#include "VexoBase/GameUtils/Scripts/Basic/Container.h"
#include "VexoBase/GameUtils/Scripts/Basic/Counter.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"

namespace VexoBase::Core::GameTemplates::JigsawPuzzleRandom {
namespace {

using GameUtils::Scripts::Counter;
using GameUtils::Scripts::Basic::Container;
using GameUtils::Scripts::Basic::Draggable;

}  // namespace

void JigsawRandomGameManager::Start() {
    for (Draggable* d : object().GetComponentsInChildren<Draggable>(true)) _pieces.emplace_back(d);
    for (Container* c : object().GetComponentsInChildren<Container>(true)) _targets.emplace_back(c);
    auto owner = lifetime();
    Engine::Handle<JigsawRandomGameManager> self(this);
    auto* counter = object().GetComponent<Counter>();
    if (counter) {
        // The goal is the number of targets, not of pieces, because OnPlaced adds one for each
        // target filled.
        counter->targetValue = int(_targets.size());
        counter->onTargetReached.AddListener(
            [self](int) {
                if (self) self->OnAllPlaced();
            },
            owner);
    }
    for (auto& target : _targets) {
        Engine::Handle<Container> placedOn = target;
        target->onHandleInteraction.AddListener(
            [self, placedOn](Engine::Object* piece) {
                if (self && placedOn) self->OnPlaced(*placedOn, piece);
            },
            owner);
    }
    // The listeners capture the index rather than the piece, since ShowOutline needs it to find
    // the target at the same position.
    for (std::size_t i = 0; i < _pieces.size(); ++i) {
        Draggable& piece = *_pieces[i];
        piece.onPointerDownEvent.AddListener(
            [self, i] {
                if (self) self->ShowOutline(i, true);
            },
            owner);
        piece.onPointerUpEvent.AddListener(
            [self, i] {
                if (self) self->ShowOutline(i, false);
            },
            owner);
        Engine::Handle<Draggable> hidden = _pieces[i];
        // The hide comes at 0.1 s and no slide begins before 1 s, so a piece is off to the side
        // before it enters even if OnGameInit follows Start at once.
        Library::Extensions::BehaviourExtensions::Invoke(
            *this,
            [hidden] {
                if (hidden) Engine::Tweens::LocalMoveX(hidden->transform(), kHiddenX, 0);
            },
            kHideDelay);
    }
}

void JigsawRandomGameManager::OnGameInit() {
    for (std::size_t i = 0; i < _pieces.size(); ++i) {
        if (!_pieces[i]) continue;
        // A piece taken on its way in would go back there after a wrong drop: it waits until it has arrived.
        Engine::Handle<Draggable> piece = _pieces[i];
        piece->SetIsDraggable(false);
        // Piece i sets off after 1 + 0.2 * i seconds: the first at 1 s, the fourth at 1.6 s,
        // arriving at 2.26 s. A missing piece is skipped but its time slot remains.
        Engine::Tweens::LocalMoveX(piece->transform(), 0, kEnterDuration)
            .SetEase(Engine::Ease::OutBack)
            .SetDelay(kEnterDelay + kEnterStagger * float(i))
            .OnComplete([piece] {
                if (piece) piece->SetIsDraggable(true);
            });
    }
}

void JigsawRandomGameManager::ShowOutline(std::size_t i, bool shown) {
    // A piece with no target at its index simply shows no outline.
    if (i >= _targets.size() || !_targets[i]) return;
    if (auto* outline = _targets[i]->object().GetComponent<Engine::SpriteRenderer>()) outline->SetEnabled(shown);
}

void JigsawRandomGameManager::OnPlaced(Container& target, Engine::Object* piece) {
    // The target is filled for good: no second piece can come to it, and its piece stays.
    target.SetAcceptObjects(false);
    if (auto* draggable = piece ? piece->GetComponent<Draggable>() : nullptr) draggable->SetIsDraggable(false);
    // The count goes up even if `piece` is null or has no Draggable, as the target is closed
    // either way.
    if (auto* counter = object().GetComponent<Counter>()) counter->IncreaseValueBy(1);
}

void JigsawRandomGameManager::OnAllPlaced() {
    // The flag is set before anything else happens, so a repeated event from the counter cannot
    // end the game twice.
    if (_complete) return;
    _complete = true;
    if (auto* picture = object().GetComponent<Engine::SpriteRenderer>()) picture->color = Engine::Color(1.0f);
    for (auto& piece : _pieces)
        if (piece) piece->object().SetActive(false);
    if (auto* game = object().GetComponent<Scripts::MiniGame>()) game->EndGame(kEndDelay);
}

void JigsawRandomGameManager::Describe(Engine::Type<JigsawRandomGameManager>& type) {
    type.Operation("OnGameInit", &JigsawRandomGameManager::OnGameInit);
}

}  // namespace VexoBase::Core::GameTemplates::JigsawPuzzleRandom
