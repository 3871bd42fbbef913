#include <map>
#include <string>
#include <vector>

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/Object.h"
#include "Road.h"
#include "VexoBase/GameTemplates/PaymentGame/Scripts/CardPaymentHandler.h"
#include "VexoBase/GameUtils/Scripts/Basic/Container.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"
#include "_SuperMarket/Scripts/BillingGameHandler.h"
#include "_SuperMarket/Scripts/MarcketSceme2.h"

namespace Driver {
namespace {

using VexoBase::GameUtils::Scripts::Basic::Container;
using VexoBase::GameUtils::Scripts::Basic::Draggable;

constexpr int kDragSteps = 20;  // frames of the move
constexpr int kHoldSteps = 15;  // frames held over the target, so that the lagging item arrives

glm::vec2 Middle(const glm::vec4& r) { return glm::vec2(r.x + r.z / 2, r.y + r.w / 2); }

/// Drags from one point to another slowly enough for an item that follows the finger with a lag.
void SlowDrag(const Pointer& pointer, glm::vec2 from, glm::vec2 to) {
    pointer.down(from);
    for (int i = 1; i <= kDragSteps; ++i) pointer.move(from + (to - from) * (float(i) / float(kDragSteps)));
    for (int i = 0; i < kHoldSteps; ++i) pointer.move(to);
    pointer.up();
}

bool Takeable(Draggable& d) {
    auto* box = d.object().GetComponent<Engine::Collider2D>();
    return d.object().activeInHierarchy() && d.isDraggable && box && box->enabled();
}

/// A place that would take a drop now: shown, open, and with its collider on.
bool Open(Container& place) {
    auto* box = place.object().GetComponent<Engine::Collider2D>();
    return place.object().activeInHierarchy() && place.acceptObjects && !place.tagToCompare.empty() && box &&
           box->enabled();
}

/// The list shelf: drags a shelf item whose tag an open cart slot still wants into the cart.
bool PlayListShelf(VexoBase::Core::Scripts::MiniGame& game, const Pointer& pointer) {
    auto* shelf = dynamic_cast<SuperMarket::MarcketSceme2*>(&game);
    if (!shelf || !shelf->bannerOpen()) return false;
    std::map<std::string, Container*> wanted;
    for (auto& slot : shelf->refpoints)
        if (slot && slot->acceptObjects && !wanted.count(slot->tagToCompare)) wanted[slot->tagToCompare] = slot.get();
    for (Draggable* d : game.object().GetComponentsInChildren<Draggable>()) {
        if (!Takeable(*d)) continue;
        auto it = wanted.find(d->tagToCompare);
        if (it == wanted.end()) continue;
        auto from = ScreenRect(d->object());
        auto to = ScreenRect(it->second->object());
        if (!from || !to) continue;
        SlowDrag(pointer, Middle(*from), Middle(*to));
        return true;
    }
    return false;
}

/// Drags the draggable of `tag` among `items` onto `place`, when both are on screen.
bool DragTagTo(const std::vector<Draggable*>& items, const std::string& tag, Engine::Object& place,
               const Pointer& pointer) {
    for (Draggable* d : items) {
        if (!Takeable(*d) || d->tagToCompare != tag) continue;
        auto from = ScreenRect(d->object());
        auto to = ScreenRect(place);
        if (!from || !to) return false;
        SlowDrag(pointer, Middle(*from), Middle(*to));
        return true;
    }
    return false;
}

/// A checkout: puts the good on the monitor on the counter while the counter takes one.
bool PlayCheckout(VexoBase::Core::Scripts::MiniGame& game, const Pointer& pointer) {
    for (auto* checkout : game.object().GetComponentsInChildren<SuperMarket::BillingGameHandler>()) {
        Container* counter = checkout->CounterRefPoint.get();
        if (!counter || !counter->acceptObjects) return false;
        return DragTagTo(game.object().GetComponentsInChildren<Draggable>(), counter->tagToCompare, counter->object(),
                         pointer);
    }
    return false;
}

/// Packing and putting away: drags a good onto a place that still takes goods of its tag.
bool PlayMatchingPlaces(VexoBase::Core::Scripts::MiniGame& game, const Pointer& pointer) {
    std::vector<Draggable*> items = game.object().GetComponentsInChildren<Draggable>();
    for (Container* place : game.object().GetComponentsInChildren<Container>())
        if (Open(*place) && DragTagTo(items, place->tagToCompare, place->object(), pointer)) return true;
    return false;
}

/// Card payment: once the keypad is on, taps the key of the symbol to tap next.
bool PlayCardPayment(VexoBase::Core::Scripts::MiniGame& game, const Pointer& pointer) {
    using VexoBase::GameTemplates::PaymentGame::Scripts::CardPaymentHandler;
    auto* card = game.object().GetComponentInChildren<CardPaymentHandler>();
    if (!card || card->IsComplete()) return false;
    const auto& symbol = card->patternSpritesList[size_t(card->_counter)];
    for (auto& key : card->buttonObjects) {
        auto* picture = key ? key->GetComponent<Engine::SpriteRenderer>() : nullptr;
        if (!picture || !picture->sprite || !symbol ||
            CardPaymentHandler::KeyOf(picture->sprite->name()) != symbol->name())
            continue;
        auto at = ReachableMiddle(*key);
        if (!at) return false;  // the keypad is still off
        pointer.Tap(*at);
        return true;
    }
    return false;
}

}  // namespace

void RegisterShoppingStrategies() {
    PlayStrategies::Register("VexoBase.GameTemplates.PaymentGame.Scripts.CardPaymentHandler", PlayCardPayment);
    PlayStrategies::Register("VexoBase.GameTemplates.PaymentGame.Scripts.CashPaymentHandler", PlayMatchingPlaces);
    PlayStrategies::Register("BagPackingManager", PlayMatchingPlaces);
    PlayStrategies::Register("MarKetToHomeHandler", PlayMatchingPlaces);
    PlayStrategies::Register("CashCounterThemeManager", PlayMatchingPlaces);
    // The produce games are all fruit to be dragged onto the places that want them.
    for (const char* produce : {"FruitCollectHandler", "FruitPackingHandler", "FruitSortHandler",
                                "WeighingScaleHandler", "EggPackingHandler"})
        PlayStrategies::Register(produce, PlayMatchingPlaces);
    PlayStrategies::Register("MarcketSceme2", PlayListShelf);
    PlayStrategies::Register("BillingGameHandler", PlayCheckout);
}

}  // namespace Driver
