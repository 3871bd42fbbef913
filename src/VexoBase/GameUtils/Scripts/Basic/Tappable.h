#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Input/Pointer.h"
#include "VexoBase/GameUtils/Scripts/Basic/Entity.h"

namespace VexoBase::GameUtils::Scripts {

/// An item that the child taps: a release less than 0.2 s after the press raises `onTap`.
class Tappable : public Entity, public Engine::PointerDownHandler, public Engine::PointerUpHandler {
public:
    static constexpr float MaxTapDuration = 0.2f;  // seconds; a press held this long is no tap

    Engine::Event<> onTap;
    bool isTappable = true;

    /// Raises `onTap` whatever the time; the engine does not call it, subclasses and data may.
    virtual void OnPointerClick(Engine::PointerEventData& eventData);
    /// Records the press time.
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    /// The tap test; an override replaces it.
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    void SetIsTappable(bool value) { isTappable = value; }
    void IsTappable(bool value) { isTappable = value; }

    static void Describe(Engine::Type<Tappable>& type);

protected:
    float _pointerDownTime = 0;  // seconds of game time at the last press

private:
    void Click();
};

}  // namespace VexoBase::GameUtils::Scripts
