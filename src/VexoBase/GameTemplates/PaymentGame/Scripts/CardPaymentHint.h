#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "VexoBase/Core/Hand_Tutorial/Scripts/HandTutorialHandler.h"
#include "VexoBase/GameTemplates/PaymentGame/Scripts/CardPaymentHandler.h"

namespace VexoBase::GameTemplates::PaymentGame::Scripts {

/// The card payment's hint: the hand taps the key of the symbol to tap next, which only the shuffled pattern knows.
class CardPaymentHint : public Engine::Component {
public:
    Engine::Handle<CardPaymentHandler> cardPayment;
    Engine::Handle<VexoBase::Core::Hand_Tutorial::Scripts::HandTutorialHandler> handTutorialHandler;

    /// Shows the hand on the next symbol's key; nothing once the pattern is complete.
    void ShowNextKey();

    static void Describe(Engine::Type<CardPaymentHint>& type);
};

}  // namespace VexoBase::GameTemplates::PaymentGame::Scripts
