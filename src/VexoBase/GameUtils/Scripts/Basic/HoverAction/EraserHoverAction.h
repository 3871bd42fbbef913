#pragma once

#include <memory>

#include "Engine/Assets/Catalogue.h"
#include "Engine/Core/Event.h"
#include "Engine/Input/Pointer.h"
#include "Engine/Physics/Collider2D.h"
#include "VexoBase/GameUtils/Scripts/Basic/HoverAction/HoverAction.h"

namespace VexoBase::GameUtils::Scripts {
class SpriteRendererGroup;
}

namespace VexoBase::GameUtils::Scripts::Basic::HoverAction {

/// Rubs out the sprites of the containers the tool passes over. In rub mode one step of `AlphaChangePerSecond`
/// goes each time the tool comes onto an item; in hold mode (`HoldToErase`) the alpha goes at that rate, each
/// physics step, while the two touch. An item is erased once its alpha is 0 or below.
class EraserHoverAction : public HoverAction, public Engine::DragHandler {
public:
    float AlphaChangePerSecond = 0.2f;
    bool HoldToErase = false;
    std::shared_ptr<Engine::Template> PrefabToInstantiate;  // made under each erased container, if set
    int NumItemsToErase = 0;
    bool AutoResetPosition = false;
    Engine::Event<Engine::Object*> OnItemErase;  // with the erased container's object
    Engine::Event<> OnAllItemsErased;

    void Start() override;
    void FixedUpdate() override;

    void OnPointerDown(Draggable&) override {}
    void OnDrag(Draggable& draggable, Container& container) override;
    void OnPointerUp(Draggable& draggable, Container* container) override;
    /// Its own object's drag: the tool may rub again once it has left the item.
    void OnDrag(Engine::PointerEventData& eventData) override;

    int ItemsErased() const { return _itemsErased; }

    static void Describe(Engine::Type<EraserHoverAction>& type);

private:
    void Erase(float amount);

    Engine::Handle<Container> _container;
    Engine::Handle<Engine::Collider2D> _containerInteractionCollider;
    Engine::Handle<Engine::Collider2D> _draggableInteractionCollider;
    Engine::Handle<SpriteRendererGroup> _spriteRendererGroup;
    bool _erase = true;
    int _itemsErased = 0;
};

}  // namespace VexoBase::GameUtils::Scripts::Basic::HoverAction
