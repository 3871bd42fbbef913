/*
 * Turns a short press on a keypad button into a question to the live card game, and raises the
 * right or the wrong events from its answer.
 */
#include "VexoBase/GameTemplates/PaymentGame/Scripts/PaymentButtonClickHandler.h"

#include "Engine/Core/Runtime.h"
#include "VexoBase/GameTemplates/PaymentGame/Scripts/CardPaymentHandler.h"

namespace VexoBase::GameTemplates::PaymentGame::Scripts {

void PaymentButtonClickHandler::OnPointerUp(Engine::PointerEventData&) {
    float held = Engine::Runtime::Current().time() - _pointerDownTime;
    CardPaymentHandler* game = CardPaymentHandler::Instance();
    // `CheckPattern` also refuses taps on a finished pattern, so `IsComplete` is tested first to
    // keep those from playing the wrong sound. A press of exactly `MaxTapDuration` is already too
    // long.
    if (!isTappable || held >= MaxTapDuration || !game || game->IsComplete()) return;
    if (!game->CheckPattern(object())) {
        playWrongSoundEvent();
        return;
    }
    onTap();
    playCorrectSoundEvent();
}

void PaymentButtonClickHandler::Describe(Engine::Type<PaymentButtonClickHandler>& type) {
    type.Base<VexoBase::GameUtils::Scripts::Tappable>()
        .Event("playCorrectSoundEvent", &PaymentButtonClickHandler::playCorrectSoundEvent)
        .Event("playWrongSoundEvent", &PaymentButtonClickHandler::playWrongSoundEvent);
}

}  // namespace VexoBase::GameTemplates::PaymentGame::Scripts
