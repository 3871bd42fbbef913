#pragma once

#include <array>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Type.h"
#include "VexoBase/Core/Hand_Tutorial/Scripts/HandTutorialHandler.h"

namespace VexoBase::GameTemplates::PaymentGame::Scripts {

/// Cash payment: one or two pieces of each of three kinds of money come into view, and the child drags every one
/// into the payment target (`CashContainer`). It sits beside a sprite renderer (the mat under the money, shown last)
/// and a `Counter`, whose target it sets to the pieces shown; the data counts accepted pieces and binds the count's
/// end to `GameOver`.
///
/// Each kind's list must hold two pieces. A shorter one is logged as an error naming the game and the limit, and
/// shows only the pieces it has.
class CashPaymentHandler : public Engine::Component {
public:
    static constexpr int kKinds = 3;
    static constexpr int kPiecesOfAKind = 2;   // the most of one kind that can be drawn, and what each list holds
    static constexpr float kFadeDuration = 1;  // seconds of each fade-in

    Engine::Event<> gameOverEvent;
    Engine::Handle<VexoBase::Core::Hand_Tutorial::Scripts::HandTutorialHandler> handTutorialHandler;
    std::vector<Engine::Handle<Engine::Object>> currencyObjectList1, currencyObjectList2, currencyObjectList3;
    std::array<int, kKinds> _randomCashNumbers{};  // per kind, the pieces shown beyond the first (0 or 1)
    int _counterSum = 0;                           // the pieces shown in all

    /// Draws how many pieces of each kind to show, sets the counter's target and hides every piece.
    void Start() override;
    /// Fades in the drawn pieces, then the mat; then the hand shows the first move.
    void StartGame();
    void GameOver() { gameOverEvent(); }

    /// The pieces of kind `n` (0 to 2) that the game shows.
    std::vector<Engine::Object*> ShownPieces(int n) const;

    static void Describe(Engine::Type<CashPaymentHandler>& type);

private:
    const std::vector<Engine::Handle<Engine::Object>>& Kind(int n) const;
};

}  // namespace VexoBase::GameTemplates::PaymentGame::Scripts
