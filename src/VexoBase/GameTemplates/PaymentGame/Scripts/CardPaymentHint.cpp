/*
 * Finds the keypad button whose picture key equals the name of the symbol at the card game's
 * `_counter`, and has the tutorial hand tap it.
 */
#include "VexoBase/GameTemplates/PaymentGame/Scripts/CardPaymentHint.h"

#include "Engine/Graphics/SpriteRenderer.h"

namespace VexoBase::GameTemplates::PaymentGame::Scripts {

void CardPaymentHint::ShowNextKey() {
    if (!cardPayment || !handTutorialHandler || cardPayment->IsComplete()) return;
    // `IsComplete` has already turned away a `_counter` at or past `PlaceCount()`, so the index
    // falls on a place that has a symbol.
    const auto& symbol = cardPayment->patternSpritesList[size_t(cardPayment->_counter)];
    for (auto& button : cardPayment->buttonObjects) {
        auto* picture = button ? button->GetComponent<Engine::SpriteRenderer>() : nullptr;
        if (!picture || !picture->sprite || !symbol) continue;
        // A picture named "key_7_up" has the key "7" and fits a symbol named "7"; the first button
        // that fits gets the hand.
        if (CardPaymentHandler::KeyOf(picture->sprite->name()) != symbol->name()) continue;
        VexoBase::Core::Hand_Tutorial::Scripts::HandAnimation tap;
        tap.fromPositionTransform = button;
        handTutorialHandler->PlayTutorial(tap);
        return;
    }
}

void CardPaymentHint::Describe(Engine::Type<CardPaymentHint>& type) {
    type.Field("cardPayment", &CardPaymentHint::cardPayment)
        .Field("handTutorialHandler", &CardPaymentHint::handTutorialHandler)
        .Operation("ShowNextKey", &CardPaymentHint::ShowNextKey);
}

}  // namespace VexoBase::GameTemplates::PaymentGame::Scripts
