#pragma once

#include <vector>

#include "Engine/Scene/Object.h"
#include "VexoBase/GameUtils/Scripts/Basic/Container.h"

namespace VexoBase::GameTemplates::PaymentGame::Scripts {

/// The cash payment's target: it takes a piece of its own tag and shows the next of its inner pictures for it,
/// leaving the piece where it was dropped. It needs an inner picture for every piece that it can take; one taken
/// beyond them is logged as an error naming the target and shows nothing.
class CashContainer : public VexoBase::GameUtils::Scripts::Basic::Container {
public:
    static constexpr float kShowDuration = 1;  // seconds of an inner picture's scale-in

    std::vector<Engine::Handle<Engine::Object>> innerObjectList;
    int _innerIndexCount = 0;  // the inner pictures shown so far

    bool OnHandlingObject(VexoBase::GameUtils::Scripts::Basic::Draggable& draggable) override;

    static void Describe(Engine::Type<CashContainer>& type);
};

}  // namespace VexoBase::GameTemplates::PaymentGame::Scripts
