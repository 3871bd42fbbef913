/*
 * Scatters pieces of money around shuffled places and counts them. Start shuffles the places,
 * pairs each picture with the place at the same index and calls MakePiece one or more times for
 * the pair. MakePiece creates a piece from the template, sets its position, turn, scale, box and
 * name, and passes the running total to the counter as its target. That target is final only once
 * Start has finished.
 */
#include "_SuperMarket/Scripts/CashCounterThemeManager.h"

#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/Loader.h"
#include "Engine/Scene/Object.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"
#include "_SuperMarket/Scripts/CTODataStorage.h"

namespace SuperMarket {

void CashCounterThemeManager::Start() {
    CTODataStorage::ShuffleList(cashRefArray);
    if (cashRefArray.size() < cashSpritesArray.size())
        Engine::Log::Error("{}: cashRefArray has {} places for {} kinds of money", object().name(), cashRefArray.size(),
                           cashSpritesArray.size());
    for (size_t i = 0; i < cashSpritesArray.size() && i < cashRefArray.size(); ++i) {
        // An empty slot in either array skips the pair, so MakePiece can read the picture's name
        // without a test.
        if (!cashSpritesArray[i] || !cashRefArray[i]) continue;
        int made = 0;
        // The limit is drawn afresh at every check, from 1 to 3, so with even odds one piece comes
        // up in 3 of 9 cases, two in 4 of 9 and three in 2 of 9. The body runs before the check,
        // so a pair gets at least one call.
        do {
            MakePiece(cashSpritesArray[i], *cashRefArray[i]);
            ++made;
        } while (made < Engine::Random::Shared().Range(1, kMostOfAKind + 1));
    }
    if (_canvas) {
        _canvas->renderMode = Engine::RenderMode::ScreenSpaceCamera;
        _canvas->worldCamera = Engine::Handle<Engine::Camera>(Engine::Camera::main());
    }
}

void CashCounterThemeManager::MakePiece(const std::shared_ptr<Engine::Sprite>& picture, Engine::Object& place) {
    if (!cashParent || !itemPrefab || !itemPrefab->data) return;
    Engine::Random& random = Engine::Random::Shared();
    Engine::Object* piece =
        Engine::Loader::Instantiate(*itemPrefab->data, cashParent.get(), Engine::Loader::DefaultEnvironment());
    // These local numbers are reused under cashParent, so a piece lands by its place only if both
    // parents share one space. A place at x 2 gives an x from 1.5 to 2.5.
    glm::vec3 at = place.transform().localPosition();
    piece->transform().SetLocalPosition(
        glm::vec3(at.x + random.Range(-kSpreadX, kSpreadX), at.y + random.Range(-kSpreadY, kSpreadY), 0));
    float turn = float(random.Range(kTurnMin, kTurnMax));
    piece->transform().SetLocalRotation(glm::angleAxis(glm::radians(turn), glm::vec3(0, 0, 1)));
    piece->transform().SetLocalScale(glm::vec3(kPieceScale, kPieceScale, 0));
    // The template's own box, when it has one, is the one that the drag and drop already uses.
    auto* box = piece->GetComponent<Engine::BoxCollider2D>();
    if (!box) box = piece->AddComponent<Engine::BoxCollider2D>();
    box->size = glm::vec2(kPieceBox);
    piece->SetName(picture->name());
    if (auto* d = piece->GetComponent<VexoBase::GameUtils::Scripts::Basic::Draggable>())
        d->SetTagToCompare(picture->name());
    if (auto* r = piece->GetComponent<Engine::SpriteRenderer>()) {
        r->sprite = picture;
        r->sortingOrder = 0;
    }
    // The early return above skips this step, so the total counts only pieces that were made.
    ++target;
    if (counter) counter->targetValue = target;
}

void CashCounterThemeManager::Describe(Engine::Type<CashCounterThemeManager>& type) {
    type.Field("cashParent", &CashCounterThemeManager::cashParent)
        .Field("itemPrefab", &CashCounterThemeManager::itemPrefab)
        .Field("cashRefArray", &CashCounterThemeManager::cashRefArray)
        .Field("cashSpritesArray", &CashCounterThemeManager::cashSpritesArray)
        .Field("_canvas", &CashCounterThemeManager::_canvas)
        .Field("target", &CashCounterThemeManager::target)
        .Field("counter", &CashCounterThemeManager::counter);
}

}  // namespace SuperMarket
