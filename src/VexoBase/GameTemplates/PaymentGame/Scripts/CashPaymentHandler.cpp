/*
 * Draws one or two pieces of each kind of money and fades them in when the game begins. `Start`
 * must run before `StartGame`, because it draws the numbers from which `ShownPieces` derives both
 * the counter's target and the pieces to reveal. The mat fades in after the pieces, and the end of
 * its fade calls for the hand's first move; without a mat, a delayed call does that.
 */
#include "VexoBase/GameTemplates/PaymentGame/Scripts/CashPaymentHandler.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Tween/TransformTweens.h"
#include "VexoBase/GameTemplates/PaymentGame/Scripts/Utility.h"
#include "VexoBase/GameUtils/Scripts/Basic/Counter.h"

namespace VexoBase::GameTemplates::PaymentGame::Scripts {

// An `n` other than 0 or 1 gives the third list, so callers must keep to 0 to 2.
const std::vector<Engine::Handle<Engine::Object>>& CashPaymentHandler::Kind(int n) const {
    return n == 0 ? currencyObjectList1 : n == 1 ? currencyObjectList2 : currencyObjectList3;
}

std::vector<Engine::Object*> CashPaymentHandler::ShownPieces(int n) const {
    std::vector<Engine::Object*> shown;
    const auto& pieces = Kind(n);
    // The drawn number is the last index to show, hence `<=`: 0 gives one piece and 1 gives two. A
    // short list ends sooner, and null entries are left out.
    for (int i = 0; i <= _randomCashNumbers[size_t(n)] && i < int(pieces.size()); ++i)
        if (pieces[size_t(i)]) shown.push_back(pieces[size_t(i)].get());
    return shown;
}

void CashPaymentHandler::Start() {
    _counterSum = 0;
    for (int n = 0; n < kKinds; ++n) {
        if (Kind(n).size() < size_t(kPiecesOfAKind))
            Engine::Log::Error("cash payment \"{}\": kind {} of money has {} pieces, not {}", object().name(), n + 1,
                               Kind(n).size(), kPiecesOfAKind);
        _randomCashNumbers[size_t(n)] = Engine::Random::Shared().Range(0, 2);
        // Adds the pieces really found, not the number drawn, so the target can be reached: draws
        // of 0, 1 and 1 from full lists give 1 + 2 + 2 = 5, but a list with a single piece adds
        // just 1.
        _counterSum += int(ShownPieces(n).size());
        for (auto& piece : Kind(n))
            if (piece) piece->SetActive(false);
    }
    if (auto* counter = object().GetComponent<VexoBase::GameUtils::Scripts::Counter>())
        counter->targetValue = _counterSum;
    // Only the renderer is switched off: the mat shares this component's object, and deactivating
    // that would stop its routines.
    if (auto* mat = object().GetComponent<Engine::SpriteRenderer>()) mat->SetEnabled(false);
}

void CashPaymentHandler::StartGame() {
    for (int n = 0; n < kKinds; ++n)
        for (Engine::Object* piece : ShownPieces(n)) {
            piece->SetActive(true);
            for (auto* picture : piece->GetComponentsInChildren<Engine::SpriteRenderer>())
                Engine::Tweens::Fade(*picture, 0, kFadeDuration).From();
        }
    auto* mat = object().GetComponent<Engine::SpriteRenderer>();
    // The hint runs later, when this component may be gone, so it holds a handle and tests it
    // first.
    Engine::Handle<CashPaymentHandler> self(this);
    auto hint = [self] {
        if (self && self->handTutorialHandler) self->handTutorialHandler->PlayNextTutorial();
    };
    if (!mat) {
        Utility::Invoke(*this, hint, kFadeDuration);
        return;
    }
    mat->SetEnabled(true);
    // The delay equals the pieces' fade, so the mat begins at 1 s and the hint follows at 2 s.
    Engine::Tweens::Fade(*mat, 0, kFadeDuration).From().SetDelay(kFadeDuration).OnComplete(hint);
}

void CashPaymentHandler::Describe(Engine::Type<CashPaymentHandler>& type) {
    type.Event("gameOverEvent", &CashPaymentHandler::gameOverEvent)
        .Field("handTutorialHandler", &CashPaymentHandler::handTutorialHandler)
        .Field("currencyObjectList1", &CashPaymentHandler::currencyObjectList1)
        .Field("currencyObjectList2", &CashPaymentHandler::currencyObjectList2)
        .Field("currencyObjectList3", &CashPaymentHandler::currencyObjectList3)
        .Field("_counterSum", &CashPaymentHandler::_counterSum)
        .Operation("StartGame", &CashPaymentHandler::StartGame)
        .Operation("GameOver", &CashPaymentHandler::GameOver);
}

}  // namespace VexoBase::GameTemplates::PaymentGame::Scripts
