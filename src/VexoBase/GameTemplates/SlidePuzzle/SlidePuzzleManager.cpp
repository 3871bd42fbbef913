/*
 * Runs a puzzle of strips that are dragged between slots until they stand in order. The steps
 * share `_stripInSlot`, which gives the strip in each slot: `Start` fills it from the strips'
 * places, a press looks up the slot that the drag leaves, and a drop shifts the strips in between
 * and rewrites the map. A press must come before its drop, which reads the two indices set there.
 * When the dropped strip arrives, the map decides whether dragging resumes or the game ends.
 */
#include "VexoBase/GameTemplates/SlidePuzzle/SlidePuzzleManager.h"

#include <glm/geometric.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tween/TransformTweens.h"
#include "Library/Extensions/Extensions.h"
#include "VexoBase/Core/MiniGame.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"

namespace VexoBase::Core::GameTemplates::SlidePuzzle {
namespace {

using GameUtils::Scripts::Basic::Draggable;

constexpr glm::vec3 kPunch{0.1f, 0.1f, 0.1f};

}  // namespace

// The comparison is strict, so a point equally far from two slots goes to the lower index.
int SlidePuzzleManager::NearestSlot(glm::vec3 p) const {
    int best = 0;
    for (int s = 1; s < kSlots; ++s)
        if (glm::distance(p, _positions[std::size_t(s)]) < glm::distance(p, _positions[std::size_t(best)])) best = s;
    return best;
}

void SlidePuzzleManager::Start() {
    // The strips' places at the start say which slot each stands in.
    std::array<bool, kSlots> taken{};
    for (int i = 0; i < kSlots && i < int(_draggables.size()); ++i) {
        if (!_draggables[std::size_t(i)]) continue;
        // Two strips nearest to the same slot must not overwrite each other, so the later one
        // takes the next free slot, wrapping round: with the last slot taken, it tries slot 0. One
        // is always free, as no more than `kSlots` strips are placed.
        int s = NearestSlot(_draggables[std::size_t(i)]->transform().position());
        while (taken[std::size_t(s)]) s = (s + 1) % kSlots;
        taken[std::size_t(s)] = true;
        _stripInSlot[std::size_t(s)] = i;
    }
}

void SlidePuzzleManager::SetDraggable(bool on) {
    for (auto& d : _draggables)
        if (auto* draggable = d ? d->GetComponent<Draggable>() : nullptr) draggable->SetIsDraggable(on);
}

void SlidePuzzleManager::Draggable_OnPointerDown(int draggableIndex) {
    _draggableIndex = draggableIndex;
    // Stays 0 if the map doesn't hold the pressed strip.
    _startContainerIndex = 0;
    for (int s = 0; s < kSlots; ++s)
        if (_stripInSlot[std::size_t(s)] == draggableIndex) _startContainerIndex = s;
    // The container of the strip's own slot is off during the drag; the others are switched on
    // again, since an earlier press may have turned one off.
    for (int s = 0; s < int(_containers.size()); ++s)
        if (_containers[std::size_t(s)]) _containers[std::size_t(s)]->SetActive(s != _startContainerIndex);
}

void SlidePuzzleManager::Container_OnHandle(int containerIndex) {
    if (containerIndex < 0 || containerIndex >= kSlots || containerIndex == _startContainerIndex) return;
    // Dragging is off while the strips move, so that another drag doesn't disturb the map; the
    // dropped strip's arrival turns it on again unless the puzzle is solved.
    SetDraggable(false);
    _endContainerIndex = containerIndex;
    Engine::Log::Info("{} {}", _endContainerIndex, _startContainerIndex);
    const int step = _endContainerIndex > _startContainerIndex ? 1 : -1;
    // Walks from the emptied slot to the target and pulls each next strip one slot back. With
    // strips 0, 1, 2 in order and strip 0 dropped on slot 2, strips 1 and 2 go to slots 0 and 1,
    // and strip 0 then takes slot 2: 1, 2, 0. Slot `b + step` is read before the next turn
    // overwrites it, so no strip is lost.
    for (int b = _startContainerIndex; b != _endContainerIndex; b += step) {
        const int strip = _stripInSlot[std::size_t(b + step)];
        _stripInSlot[std::size_t(b)] = strip;
        Engine::Object* shifted = _draggables[std::size_t(strip)].get();
        if (!shifted) continue;
        // A strip may still be on its way back from a refused drop: its slot is the one it is sent to now.
        Engine::Tweens::Kill(shifted->transform());
        if (auto* draggable = shifted->GetComponent<Draggable>())
            draggable->GetSpriteRendererGroup()->SetSortingLayer("Default");
        Engine::Tweens::Move(shifted->transform(), _positions[std::size_t(b)], kMoveDuration)
            .SetEase(Engine::Ease::Linear);
    }
    // The map holds the new order from here on, though the strips are still moving; the check on
    // arrival relies on that.
    _stripInSlot[std::size_t(_endContainerIndex)] = _draggableIndex;
    Engine::Object* taken = _draggables[std::size_t(_draggableIndex)].get();
    if (!taken) return;
    // The callback runs after the move, when this manager may be gone, hence a handle that is
    // tested first.
    Engine::Handle<SlidePuzzleManager> self(this);
    Engine::Tweens::Kill(taken->transform());
    Engine::Tweens::Move(taken->transform(), _positions[std::size_t(_endContainerIndex)], kMoveDuration)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([self, taken] {
            if (!self) return;
            if (auto* draggable = taken->GetComponent<Draggable>())
                draggable->GetSpriteRendererGroup()->SetSortingLayer("Default");
            // Solved means that each strip stands in the slot of its own index; 1, 2, 0 does not,
            // so dragging comes back on.
            if (self->_stripInSlot != std::array<int, kSlots>{0, 1, 2}) {
                self->SetDraggable(true);
                return;
            }
            self->_solved = true;
            if (self->_sparkleEffect) self->_sparkleEffect->SetActive(true);
            // The punch goes to the first strip's parent, so everything under that parent scales
            // together.
            if (Engine::Object* parent = self->_draggables[0] ? self->_draggables[0]->parent() : nullptr)
                Engine::Tweens::PunchScale(parent->transform(), kPunch, kPunchDuration, 1, 0);
            Library::Extensions::BehaviourExtensions::Invoke(
                *self,
                [self] {
                    if (self && self->_finalImage) self->_finalImage->SetActive(true);
                },
                kFinalImageDelay);
            // Without a `MiniGame` on the same object, the final image still appears but no game
            // is ended.
            if (auto* game = self->object().GetComponent<Scripts::MiniGame>()) game->EndGame(kEndDelay);
        });
}

// Gives the one `_sprite` to the first child of each strip, to the shadow and to the final image,
// so that they show the same picture. A strip without a child, or whose first child has no
// renderer, is passed over.
void SlidePuzzleManager::SetupSprites() {
    for (auto& d : _draggables)
        if (d && !d->children().empty())
            if (auto* r = d->children().front()->GetComponent<Engine::SpriteRenderer>()) r->sprite = _sprite;
    if (_shadow) _shadow->sprite = _sprite;
    if (_finalImage)
        if (auto* r = _finalImage->GetComponent<Engine::SpriteRenderer>()) r->sprite = _sprite;
}

void SlidePuzzleManager::Describe(Engine::Type<SlidePuzzleManager>& type) {
    type.Field("_sprite", &SlidePuzzleManager::_sprite)
        .Field("_draggables", &SlidePuzzleManager::_draggables)
        .Field("_containers", &SlidePuzzleManager::_containers)
        .Field("_shadow", &SlidePuzzleManager::_shadow)
        .Field("_finalImage", &SlidePuzzleManager::_finalImage)
        .Field("_sparkleEffect", &SlidePuzzleManager::_sparkleEffect)
        .Operation("Draggable_OnPointerDown", &SlidePuzzleManager::Draggable_OnPointerDown)
        .Operation("Container_OnHandle", &SlidePuzzleManager::Container_OnHandle)
        .Operation("SetupSprites", &SlidePuzzleManager::SetupSprites);
}

}  // namespace VexoBase::Core::GameTemplates::SlidePuzzle
