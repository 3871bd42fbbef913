/*
 * Takes a dropped piece of the matching tag, reveals the next inner picture in list order, then
 * passes the piece to `onHandleInteraction`; the result says whether the piece was taken.
 */
#include "VexoBase/GameTemplates/PaymentGame/Scripts/CashContainer.h"

#include "Engine/Core/Log.h"
#include "Engine/Tween/TransformTweens.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"

namespace VexoBase::GameTemplates::PaymentGame::Scripts {

bool CashContainer::OnHandlingObject(VexoBase::GameUtils::Scripts::Basic::Draggable& draggable) {
    if (!acceptObjects || draggable.tagToCompare != tagToCompare) return false;
    Engine::Object& piece = draggable.object();
    Engine::Log::Info("Entity {} interacted with {}", piece.name(), object().name());
    // `_innerIndexCount` doubles as the index of the next picture: with two pictures, the third
    // piece finds 2 < 2 false and only logs.
    if (_innerIndexCount < int(innerObjectList.size())) {
        if (Engine::Object* inner = innerObjectList[size_t(_innerIndexCount)].get()) {
            inner->SetActive(true);
            Engine::Tweens::Scale(inner->transform(), glm::vec3(0), kShowDuration).From();
        }
    } else {
        Engine::Log::Error("cash payment target \"{}\": {} inner pictures for piece {}", object().name(),
                           innerObjectList.size(), _innerIndexCount + 1);
    }
    // Advances even when the picture is null or lacking, since the piece is accepted all the same
    // and its listeners still hear of it.
    ++_innerIndexCount;
    onHandleInteraction(&piece);
    return true;
}

void CashContainer::Describe(Engine::Type<CashContainer>& type) {
    type.Base<VexoBase::GameUtils::Scripts::Basic::Container>()
        .Field("innerObjectList", &CashContainer::innerObjectList)
        .Field("_innerIndexCount", &CashContainer::_innerIndexCount);
}

}  // namespace VexoBase::GameTemplates::PaymentGame::Scripts
