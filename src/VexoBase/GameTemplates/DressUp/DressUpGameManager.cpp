/*
 * Runs the dressing stages as a chain driven by drops and tween callbacks. `BeginStage` builds a
 * drop container and an icon and slides the stand in; a drop reaches `Place`, which shows the
 * clothing and calls `CompleteStage`; once the stand has slid out, that begins the next index.
 * `_stage` is the shared state that says which index is live, and `StageAt` supplies the settings
 * for it. `Start` has to push the stands out before the first stage pulls one in, because all
 * slides are relative.
 */
#include "VexoBase/GameTemplates/DressUp/DressUpGameManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Tween/TransformTweens.h"
#include "KidsAppPlugin/Modules/AudioHandler/AudioHandler.h"
#include "VexoBase/GameUtils/Scripts/Basic/Container.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"

namespace VexoBase::GameTemplates::DressUp {
namespace {

using VexoBase::GameUtils::Scripts::Basic::Container;
using VexoBase::GameUtils::Scripts::Basic::Draggable;

// Must match the cases in `StageAt`; an index that reaches this count ends the game.
constexpr int kStages = 4;
constexpr float kHeldScale = 1.15f;  // an icon grows a little while held
constexpr const char* kIconLayer = "Foreground";

/// A stand's relative slide along its axis.
Engine::FloatTween& Slide(Engine::Object& stand, DressUpGameManager::Axis axis, float by, float duration) {
    Engine::Transform& t = stand.transform();
    auto& tween = axis == DressUpGameManager::Axis::X ? Engine::Tweens::LocalMoveX(t, by, duration)
                                                      : Engine::Tweens::LocalMoveY(t, by, duration);
    // The distance is an offset from where the stand is, so each slide of -5 has to be paired with
    // one of +5. An unpaired slide would leave the stand displaced for later stages, which matters
    // most for the hanger, used twice.
    return tween.SetRelative();
}

// Gives null for an unset stand as well as for a missing child, so `BeginStage` can test both
// through one pointer.
Engine::Object* ChildOf(const Engine::Handle<Engine::Object>& stand, size_t index) {
    return stand && stand->childCount() > index ? stand->child(index) : nullptr;
}

}  // namespace

// Builds the stage afresh on every call, so its raw pointers reflect what the handles hold at that
// moment. `parts` and `placed` point into this component, and a stage is meant for immediate use,
// not for keeping across frames; callbacks capture handles and the index instead. Every index
// other than 0, 1 and 2 yields the shoes.
DressUpGameManager::Stage DressUpGameManager::StageAt(int index) {
    switch (index) {
        case 0:
            return {"Hat",   _hatIcon,  &_hatParts,  _hatPosition.get(), ChildOf(_clothStand, 0), _clothStand.get(),
                    Axis::X, _hatDelay, &OnHatPlaced};
        case 1:
            return {"Top",         _topIcon, &_topParts, _topPosition.get(), ChildOf(_hanger, 0),
                    _hanger.get(), Axis::Y,  _topDelay,  &OnTopPlaced};
        case 2:
            return {"Bottom",      _bottomIcon, &_bottomParts, _bottomPosition.get(), ChildOf(_hanger, 1),
                    _hanger.get(), Axis::Y,     _bottomDelay,  &OnBottomPlaced};
        default:
            return {"Shoes",         _shoesIcon, &_shoesParts, _shoesPosition.get(), ChildOf(_shoeRack, 0),
                    _shoeRack.get(), Axis::X,    _shoesDelay,  &OnShoesPlaced};
    }
}

// The stands are laid out in their visible places and moved from there by +5 units in a
// practically instant tween.
void DressUpGameManager::Start() {
    if (_clothStand) Slide(*_clothStand, Axis::X, kStandOffset, kHideDuration);
    if (_hanger) Slide(*_hanger, Axis::Y, kStandOffset, kHideDuration);
    if (_shoeRack) Slide(*_shoeRack, Axis::X, kStandOffset, kHideDuration);
}

void DressUpGameManager::OnGameInit() {
    if (_stage >= 0) return;  // the stages run once
    BeginStage(0);
}

// Sets `_stage` before anything else, so that even a skipped stage counts as reached. If stage 1
// lacks its position, for example, the call logs it and recurses with 2, without raising
// `OnTopPlaced`. Should all four be unusable, the recursion arrives at 4 and the game completes at
// once.
void DressUpGameManager::BeginStage(int index) {
    _stage = index;
    if (index >= kStages) {
        OnGameComplete();
        return;
    }
    Stage stage = StageAt(index);
    if (!stage.position || !stage.iconParent || !stage.stand) {
        Engine::Log::Error(
            "dress-up \"{}\": the {} stage needs its position, its stand and the stand's child for its "
            "icon; the stage is skipped",
            object().name(), stage.tag);
        BeginStage(index + 1);
        return;
    }

    // The drop target sits at the stage's position; its scale sets how generous the target is.
    Engine::Object* target = Engine::Object::Create(stage.tag + " Container", stage.position);
    target->SetLayer(stage.position->layer());
    target->AddComponent<Engine::BoxCollider2D>();
    auto* container = target->AddComponent<Container>();
    // The container and the icon made below carry the same tag, for example "Hat", which pairs
    // them.
    container->tagToCompare = stage.tag;
    // The listener holds a handle and the index, not the stage, whose pointers are only good for
    // this call.
    Engine::Handle<DressUpGameManager> self(this);
    container->onHandleInteraction.AddListener(
        [self, index](Engine::Object* icon) {
            if (self) self->Place(index, icon);
        },
        lifetime());

    Engine::Object* icon = Engine::Object::Create(stage.tag + " Draggable", stage.iconParent);
    auto* picture = icon->AddComponent<Engine::SpriteRenderer>();
    picture->sprite = stage.icon;
    picture->sortingLayerName = kIconLayer;
    icon->AddComponent<Engine::BoxCollider2D>();
    auto* draggable = icon->AddComponent<Draggable>();
    draggable->tagToCompare = stage.tag;
    draggable->shouldScale = true;
    draggable->draggingScale = kHeldScale;
    draggable->playCorrectFeedbackSound = true;
    draggable->playIncorrectFeedbackSound = true;
    draggable->onPointerDownEvent.AddListener(
        [] {
            if (auto* audio = KidsAppPlugin::Modules::AudioHandler::AudioHandler::Instance()) audio->PlayItemTapSound();
        },
        draggable->lifetime());

    // `CompleteStage` switches this child off again, so of the hanger's two children each is
    // switched on for its own stage.
    stage.iconParent->SetActive(true);
    // Undoes the +5 offset, returning the stand to its laid-out place; OutBack overshoots it
    // slightly before settling. The stage's delay applies to this slide only, not to the one going
    // out.
    Slide(*stage.stand, stage.axis, -kStandOffset, kSlideDuration).SetEase(Engine::Ease::OutBack).SetDelay(stage.delay);
}

// Drops on the container of an earlier stage are ignored, since `_stage` has moved on by then.
void DressUpGameManager::Place(int index, Engine::Object* icon) {
    if (index != _stage) return;
    Stage stage = StageAt(index);
    // The dragged icon disappears in the same step in which the clothing parts appear, so the two
    // do not show together.
    if (icon) icon->SetActive(false);
    for (auto& part : *stage.parts)
        if (part) part->SetActive(true);
    if (_particleEffect && stage.position) {
        // The one particle system serves all stages, so it is moved to the current position before
        // it plays.
        _particleEffect->transform().SetPosition(stage.position->transform().position());
        _particleEffect->Play();
    }
    CompleteStage(index);
}

// Raises the stage's own event before the stand starts to leave; the next stage waits for the end
// of the slide. That wait is needed because the top and the bottom share the hanger, which must be
// fully out before it is pulled in again.
void DressUpGameManager::CompleteStage(int index) {
    Stage stage = StageAt(index);
    (*stage.placed)();
    Engine::Handle<DressUpGameManager> self(this);
    Engine::Object* iconParent = stage.iconParent;
    // The callback runs half a second later, when the manager or the icon's parent may no longer
    // exist, so both are held by handles and tested there.
    Engine::Handle<Engine::Object> parent(iconParent);
    Slide(*stage.stand, stage.axis, kStandOffset, kSlideDuration)
        .SetEase(Engine::Ease::InBack)
        .OnComplete([self, parent, index] {
            if (!self) return;
            if (parent) parent->SetActive(false);
            self->BeginStage(index + 1);
        });
}

// The only operation registered is `OnGameInit`; advancing from stage to stage stays internal and
// follows from drops.
void DressUpGameManager::Describe(Engine::Type<DressUpGameManager>& type) {
    type.Field("_hatIcon", &DressUpGameManager::_hatIcon)
        .Field("_hatParts", &DressUpGameManager::_hatParts)
        .Field("_hatPosition", &DressUpGameManager::_hatPosition)
        .Field("_hatDelay", &DressUpGameManager::_hatDelay)
        .Field("_topIcon", &DressUpGameManager::_topIcon)
        .Field("_topParts", &DressUpGameManager::_topParts)
        .Field("_topPosition", &DressUpGameManager::_topPosition)
        .Field("_topDelay", &DressUpGameManager::_topDelay)
        .Field("_bottomIcon", &DressUpGameManager::_bottomIcon)
        .Field("_bottomParts", &DressUpGameManager::_bottomParts)
        .Field("_bottomPosition", &DressUpGameManager::_bottomPosition)
        .Field("_bottomDelay", &DressUpGameManager::_bottomDelay)
        .Field("_shoesIcon", &DressUpGameManager::_shoesIcon)
        .Field("_shoesParts", &DressUpGameManager::_shoesParts)
        .Field("_shoesPosition", &DressUpGameManager::_shoesPosition)
        .Field("_shoesDelay", &DressUpGameManager::_shoesDelay)
        .Field("_particleEffect", &DressUpGameManager::_particleEffect)
        .Event("OnHatPlaced", &DressUpGameManager::OnHatPlaced)
        .Event("OnTopPlaced", &DressUpGameManager::OnTopPlaced)
        .Event("OnBottomPlaced", &DressUpGameManager::OnBottomPlaced)
        .Event("OnShoesPlaced", &DressUpGameManager::OnShoesPlaced)
        .Event("OnGameComplete", &DressUpGameManager::OnGameComplete)
        .Field("_clothStand", &DressUpGameManager::_clothStand)
        .Field("_hanger", &DressUpGameManager::_hanger)
        .Field("_shoeRack", &DressUpGameManager::_shoeRack)
        .Operation("OnGameInit", &DressUpGameManager::OnGameInit);
}

}  // namespace VexoBase::GameTemplates::DressUp
