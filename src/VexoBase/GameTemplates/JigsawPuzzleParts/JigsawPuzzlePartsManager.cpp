/*
 * Wires ready-made drag parts and slots into a puzzle and counts the placements. `Start`
 * configures the pairs and fills `_parts`, so it has to run before `OnGameInit`, which moves those
 * parts to their start places and grows them. From then on control comes through listeners: a drop
 * locks the slot and the part at once, and the end of the settling tween raises the event and
 * advances `_counter`. The last placement calls `Finish`, which swaps the pictures and ends the
 * game.
 */
#include "VexoBase/GameTemplates/JigsawPuzzleParts/JigsawPuzzlePartsManager.h"

#include "Engine/Scene/Object.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"
#include "KidsAppPlugin/Modules/AudioHandler/AudioHandler.h"
#include "VexoBase/GameUtils/Scripts/Basic/Container.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"

namespace VexoBase::Core::GameTemplates::JigsawPuzzleParts {
namespace {

using GameUtils::Scripts::Basic::AnimationType;
using GameUtils::Scripts::Basic::Container;
using GameUtils::Scripts::Basic::Draggable;

constexpr glm::vec3 kPunch{0.1f, 0.1f, 0.1f};
constexpr const char* kPlacedLayer = "Default";

}  // namespace

void LocalPositionRotationAndScale::Describe(Engine::Record<LocalPositionRotationAndScale>& record) {
    record.Field("LocalPosition", &LocalPositionRotationAndScale::LocalPosition)
        .Field("LocalRotation", &LocalPositionRotationAndScale::LocalRotation)
        .Field("LocalScale", &LocalPositionRotationAndScale::LocalScale);
}

void JigsawPuzzlePartsManager::Start() {
    if (!_splitArea) return;
    // Placing a part moves it below its slot, so the pairs are read before any can be placed.
    std::vector<Engine::Object*> children;
    // A copy of the child list, which the setup can walk by index with parts at even places and
    // slots at odd ones.
    for (const auto& child : _splitArea->object().children()) children.push_back(child.get());
    for (std::size_t k = 0; k < children.size(); ++k) {
        if (k % 2 == 0)
            SetUpPart(*children[k], k);
        else
            SetUpSlot(*children[k], k - 1);
    }
}

// A child without a `Draggable` is skipped and does not enter `_parts`.
void JigsawPuzzlePartsManager::SetUpPart(Engine::Object& part, std::size_t k) {
    auto* draggable = part.GetComponent<Draggable>();
    if (!draggable) return;
    draggable->SetTagToCompare(TagPrefix + std::to_string(k));
    draggable->SetIsDraggable(true);
    auto owner = lifetime();
    // The listeners hold a handle and test it, so a call that comes after this component has gone
    // does nothing.
    Engine::Handle<JigsawPuzzlePartsManager> self(this);
    draggable->onPointerDownEvent.AddListener(
        [self] {
            if (self) self->OnPointerDown();
        },
        owner);
    draggable->onPointerUpEvent.AddListener(
        [self] {
            if (self) self->OnPointerUp();
        },
        owner);
    draggable->onIncorrectHandledEvent.AddListener(
        [self] {
            if (self) self->OnIncorrectPlacement();
        },
        owner);
    // The order here matters: `OnGameInit` matches `_parts` to `_partsData` by index. With every
    // part draggable, child 4 becomes entry 2 and takes the third record.
    _parts.emplace_back(&part);
}

// Sets the slot to take the part as its own child at local position 0, rotation 0 and scale 1, so
// the slot's own transform decides where the part ends up.
void JigsawPuzzlePartsManager::SetUpSlot(Engine::Object& slot, std::size_t k) {
    auto* container = slot.GetComponent<Container>();
    if (!container) return;
    container->SetTagToCompare(TagPrefix + std::to_string(k));
    container->acceptObjects = true;
    container->storageParent = Engine::Handle<Engine::Object>(&slot);
    container->setPositionOnHandle = true;
    container->useFixedPositions = true;
    container->fixedPositions = {glm::vec3(0)};
    // The placement is animated, which is why the work is split over two listeners: one for the
    // drop, one for the end of the tween.
    container->animate = true;
    container->animationType = AnimationType::Linear;
    container->setSortingLayer = true;
    container->sortingLayer = kPlacedLayer;
    container->setRotationOnHandle = true;
    container->childLocalRotation = glm::vec3(0);
    container->setScaleOnHandle = true;
    container->childLocalScale = 1;
    auto owner = lifetime();
    Engine::Handle<JigsawPuzzlePartsManager> self(this);
    Engine::Handle<Container> placedOn(container);
    container->onHandleInteraction.AddListener(
        [placedOn](Engine::Object* part) {
            // The slot is taken at once, so no second part can come to it while the first settles.
            if (placedOn) placedOn->SetAcceptObjects(false);
            // The part is frozen at the drop, so it cannot be picked up again while it is still
            // settling.
            if (auto* draggable = part ? part->GetComponent<Draggable>() : nullptr) {
                draggable->SetIsDraggable(false);
                draggable->SetColliderActive(false);
            }
        },
        owner);
    container->onHandleTweenCompletion.AddListener(
        [self, placedOn] {
            if (!self || !placedOn) return;
            // Raised when the part has settled, not when it is dropped, so sounds or effects bound
            // to it come with the part in place.
            self->OnCorrectPlacement();
            placedOn->SetAcceptObjects(false);
            placedOn->SetColliderActive(false);
            // The target is the number of records, not of parts: each record needs a part that can
            // be placed. With 3 records the third settled part makes the counter 3 and ends the
            // puzzle.
            if (++self->_counter == int(self->_partsData.size())) self->Finish();
        },
        owner);
}

void JigsawPuzzlePartsManager::OnGameInit() {
    Engine::Handle<JigsawPuzzlePartsManager> self(this);
    // Stops at the shorter list, so surplus parts stay as they are and surplus records are unused.
    for (std::size_t i = 0; i < _parts.size() && i < _partsData.size(); ++i) {
        if (!_parts[i]) continue;
        Engine::Transform& t = _parts[i]->transform();
        const LocalPositionRotationAndScale& data = _partsData[i];
        t.SetLocalPosition(data.LocalPosition);
        t.SetLocalEulerAngles(data.LocalRotation);
        // A part taken while it grows would go back to that size after a wrong drop: it waits until it has grown.
        Engine::Handle<Draggable> part(_parts[i]->GetComponent<Draggable>());
        if (part) part->SetIsDraggable(false);
        // Grows from whatever scale the part has now. With a 0.25 s stagger, part 0 starts at 0.25
        // s and part 2 at 0.75 s, ready to be taken at 1.25 s.
        Engine::Tweens::Scale(t, data.LocalScale, kEnterDuration)
            .SetEase(Engine::Ease::OutBack)
            .SetDelay(kEnterStagger * float(i + 1))
            .OnStart([self] {
                // Runs after the delay, so the clip sounds once for each part as it pops in and
                // not for all together.
                if (!self || !self->_partsEnterClip) return;
                if (auto* audio = KidsAppPlugin::Modules::AudioHandler::AudioHandler::Instance())
                    audio->PlaySound(self->_partsEnterClip);
            })
            .OnComplete([part] {
                if (part) part->SetIsDraggable(true);
            });
    }
}

// Plays the ending once, however often it is called. The picture swap comes after 0.25 s and the
// bounce takes 0.5 s, so `OnGameOver` follows at 0.75 s, or at 0.25 s when there is no outline to
// bounce.
void JigsawPuzzlePartsManager::Finish() {
    if (_finished) return;
    _finished = true;
    Engine::Handle<JigsawPuzzlePartsManager> self(this);
    Engine::Sequence& s = Engine::Tweens::CreateSequence(object());
    s.AppendInterval(kFinishDelay);
    s.AppendCallback([self] {
        if (!self || !self->_dottedLine) return;
        if (self->_finalImage) self->_finalImage->SetActive(true);
        // Only the renderer is switched off, not the object: the final picture may be its child
        // and would vanish with it.
        if (auto* outline = self->_dottedLine->GetComponent<Engine::SpriteRenderer>()) outline->SetEnabled(false);
        // Hides whatever else hangs under the outline and spares the final picture switched on
        // just above.
        for (const auto& child : self->_dottedLine->children())
            if (child.get() != self->_finalImage.get()) child->SetActive(false);
    });
    // The bounce is on the outline's transform, so a final picture below it bounces too.
    if (_dottedLine) s.Append(Engine::Tweens::PunchScale(_dottedLine->transform(), kPunch, kPunchDuration, 1, 0));
    s.OnComplete([self] {
        if (self) self->OnGameOver();
    });
}

// `_counter` and `_parts` are left out because they are built up while the game runs. `OnGameInit`
// is listed as an operation, which lets the mini-game's event be bound to it.
void JigsawPuzzlePartsManager::Describe(Engine::Type<JigsawPuzzlePartsManager>& type) {
    type.Field("_splitArea", &JigsawPuzzlePartsManager::_splitArea)
        .Field("_spriteToSplit", &JigsawPuzzlePartsManager::_spriteToSplit)
        .Field("_partsData", &JigsawPuzzlePartsManager::_partsData)
        .Field("_dottedLine", &JigsawPuzzlePartsManager::_dottedLine)
        .Field("_finalImage", &JigsawPuzzlePartsManager::_finalImage)
        .Field("_partsEnterClip", &JigsawPuzzlePartsManager::_partsEnterClip)
        .Field("_savePath", &JigsawPuzzlePartsManager::_savePath)
        .Event("OnPointerDown", &JigsawPuzzlePartsManager::OnPointerDown)
        .Event("OnPointerUp", &JigsawPuzzlePartsManager::OnPointerUp)
        .Event("OnCorrectPlacement", &JigsawPuzzlePartsManager::OnCorrectPlacement)
        .Event("OnIncorrectPlacement", &JigsawPuzzlePartsManager::OnIncorrectPlacement)
        .Event("OnGameOver", &JigsawPuzzlePartsManager::OnGameOver)
        .Field("_sprite", &JigsawPuzzlePartsManager::_sprite)
        .Operation("OnGameInit", &JigsawPuzzlePartsManager::OnGameInit);
}

}  // namespace VexoBase::Core::GameTemplates::JigsawPuzzleParts
