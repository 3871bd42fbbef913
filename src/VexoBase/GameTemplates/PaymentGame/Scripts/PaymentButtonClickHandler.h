#pragma once

#include "Engine/Core/Event.h"
#include "VexoBase/GameUtils/Scripts/Basic/Tappable.h"

namespace VexoBase::GameTemplates::PaymentGame::Scripts {

/// A key of the card terminal's keypad. A release within 0.2 s of its press asks the card game whether it was the
/// next symbol's key: a right tap raises `onTap` and then `playCorrectSoundEvent`, a wrong one
/// `playWrongSoundEvent`. A longer press does nothing, and so does any tap once the pattern is complete.
class PaymentButtonClickHandler : public VexoBase::GameUtils::Scripts::Tappable {
public:
    Engine::Event<> playCorrectSoundEvent, playWrongSoundEvent;

    void OnPointerUp(Engine::PointerEventData& eventData) override;

    static void Describe(Engine::Type<PaymentButtonClickHandler>& type);
};

}  // namespace VexoBase::GameTemplates::PaymentGame::Scripts
