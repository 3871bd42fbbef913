/*
 * Carries one object at a time between containers, with the draggable's tag following the state:
 * the pick tag while empty, the drop tag once something is held. A drag step over a container
 * takes that container's own object and hangs it on the tool; release hands it to the accepting
 * container or sends it back, in both cases by a tween. The two variants at the end differ in how
 * they place the held object and in whether its sorting layer is lifted.
 */
#include "VexoBase/GameUtils/Scripts/Basic/HoverAction/ForcepsTool.h"

#include "Engine/Tween/TransformTweens.h"
#include "VexoBase/GameUtils/Scripts/Basic/Container.h"
#include "VexoBase/GameUtils/Scripts/Basic/SortingLayers.h"

namespace VexoBase::GameUtils::Scripts::Basic::HoverAction {
namespace {

constexpr float kPutDownDuration = 0.5f;
constexpr float kToolResetDuration = 0.5f;

// The column (-1 left, 0 centre, 1 right) and row (1 top, 0 middle, -1 bottom) of an anchor.
glm::ivec2 Cell(AnchorDirection direction) {
    // Reads the anchors as rows of three from the top left: 5 gives column 5 % 3 - 1 = 1 and row 1
    // - 5 / 3 = 0, the middle right.
    int i = int(direction);
    return {i % 3 - 1, 1 - i / 3};
}

std::pair<glm::vec2, glm::vec2> TouchBounds(Engine::Object& o) {
    auto* entity = o.GetComponent<Entity>();
    Engine::Collider2D* c = entity ? entity->GetTouchCollider() : o.GetComponent<Engine::Collider2D>();
    if (!c) return {glm::vec2(0), glm::vec2(0)};
    return c->bounds();
}

}  // namespace

void ForcepsTool::OnPointerDown(Draggable& draggable) { draggable.SetTagToCompare(pickContainerTag); }

void ForcepsTool::OnDrag(Draggable& draggable, Container& container) {
    if (_holdingObjectTransform) return;  // one at a time
    draggable.SetTagToCompare(dropContainerTag);
    Engine::Object& held = container.object();
    _holdingObjectTransform = &held;
    // Parent and world position are noted before SetParent changes the parent, since a release
    // without a container needs both to undo the pick.
    _holdingObjectParentTransform = held.parent();
    _holdingObjectInitialPosition = held.transform().position();
    held.SetParent(&draggable.object(), true);
    glm::vec2 at = HoldingOffset(draggable, held);
    held.transform().SetLocalPosition(glm::vec3(at.x + followOffset.x, at.y + followOffset.y, followOffset.z));
    if (!LiftsSortingLayer()) return;
    auto* group = held.GetComponent<SpriteRendererGroup>();
    if (!group) {
        group = held.AddComponent<SpriteRendererGroup>();
        group->PopulateSpriteRenderersWithChildren();
    }
    _spriteRendererGroup = group;
    // Read before the lift, so that OnPointerUp can put the old layer back.
    _prevSortingLayer = group->SortingLayer();
    group->SetSortingLayer(SortingLayers::Selection);
}

void ForcepsTool::OnPointerUp(Draggable& draggable, Container* container) {
    Engine::Object* held = _holdingObjectTransform.get();
    if (!held) {
        // Holding nothing there is nothing to put down: an accepting place only sends the tool back.
        if (container) draggable.ResetPosition(ObjectResetType::ResetPosition, kToolResetDuration);
        draggable.SetTagToCompare(pickContainerTag);
        return;
    }
    if (LiftsSortingLayer() && _spriteRendererGroup) _spriteRendererGroup->SetSortingLayer(_prevSortingLayer);
    // The tween ends after this call has returned, so its callback keeps handles and checks them
    // instead of trusting `this` and the reference.
    Engine::Handle<ForcepsTool> self(this);
    Engine::Handle<Draggable> tool(&draggable);
    if (container) {
        held->SetParent(&container->object(), true);
        // The target is local because the object is by now a child of the container, which makes
        // `dropOffset` relative to it.
        Engine::Tweens::LocalMove(held->transform(), dropOffset, kPutDownDuration)
            .SetEase(Engine::Ease::InOutSine)
            .OnComplete([self, tool] {
                if (!self) return;
                // The hold lasts until the tween is done; up to then OnDrag picks up nothing else.
                self->_holdingObjectTransform = nullptr;
                if (tool) tool->SetTagToCompare(self->pickContainerTag);
            });
        draggable.ResetPosition(ObjectResetType::ResetPosition, kToolResetDuration);
    } else {
        draggable.SetTagToCompare(pickContainerTag);
        held->SetParent(_holdingObjectParentTransform.get(), true);
        // The stored start is a world position, hence Move here and not LocalMove.
        Engine::Tweens::Move(held->transform(), _holdingObjectInitialPosition, kPutDownDuration)
            .SetEase(Engine::Ease::InOutSine)
            .OnComplete([self] {
                if (self) self->_holdingObjectTransform = nullptr;
            });
    }
}

void ForcepsTool::Describe(Engine::Type<ForcepsTool>& type) {
    type.Field("pickContainerTag", &ForcepsTool::pickContainerTag)
        .Field("dropContainerTag", &ForcepsTool::dropContainerTag)
        .Field("followOffset", &ForcepsTool::followOffset)
        .Field("dropOffset", &ForcepsTool::dropOffset)
        .Field("anchorDirection", &ForcepsTool::anchorDirection);
}

glm::vec2 ForcepsHoverAction::HoldingOffset(Draggable& tool, Engine::Object& held) const {
    auto [tmin, tmax] = TouchBounds(tool.object());
    auto [omin, omax] = TouchBounds(held);
    glm::vec2 toolAt(tool.transform().position()), heldAt(held.transform().position());
    // Taking off each object's position leaves its edges relative to its own origin, so a collider
    // that is off centre still lines up.
    tmin -= toolAt;
    tmax -= toolAt;
    omin -= heldAt;
    omax -= heldAt;
    glm::ivec2 cell = Cell(anchorDirection);
    // With a tool from -1 to 1 and an object from -0.5 to 0.5, the right side gives 1 + 0.5 = 1.5
    // and the left -1 - 0.5 = -1.5.
    float x = cell.x < 0 ? tmin.x - omax.x : cell.x > 0 ? tmax.x - omin.x : 0;
    float y = cell.y > 0 ? tmax.y - omin.y : cell.y < 0 ? tmin.y - omax.y : 0;
    return {x, y};
}

}  // namespace VexoBase::GameUtils::Scripts::Basic::HoverAction

namespace VexoBase::GameUtils::Scripts {

glm::vec2 Forceps::HoldingOffset(Basic::Draggable& tool, Engine::Object& held) const {
    auto [tmin, tmax] = Basic::HoverAction::TouchBounds(tool.object());
    auto [omin, omax] = Basic::HoverAction::TouchBounds(held);
    // Half of both sizes together is the distance between centres at which two boxes touch: widths
    // 2 and 1 give 1.5. Collider offsets play no part.
    glm::vec2 half = ((omax - omin) + (tmax - tmin)) * 0.5f;
    glm::ivec2 cell = Basic::HoverAction::Cell(anchorDirection);
    return {float(cell.x) * half.x, float(cell.y) * half.y};
}

}  // namespace VexoBase::GameUtils::Scripts
