#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/ScrollRect.h"
#include "Road.h"
#include "VexoBase/GameTemplates/PaymentGame/Scripts/CardPaymentHandler.h"
#include "VexoBase/GameUtils/Scripts/Basic/Container.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"
#include "_SuperMarket/Scripts/BillingGameHandler.h"
#include "_SuperMarket/Scripts/MarcketSceme2.h"
#include "_SuperMarket/Scripts/OddOneOut/OddOutHandler.h"

namespace Driver {
namespace {

using VexoBase::GameUtils::Scripts::Basic::Container;
using VexoBase::GameUtils::Scripts::Basic::Draggable;

constexpr int kDragSteps = 20;         // frames of the move
constexpr int kHoldSteps = 15;         // frames held over the target, so that the lagging item arrives
constexpr float kScrollShare = 0.35f;  // of the screen's width, one drag of a scroll view
constexpr float kScrollSettle = 0.5f;  // seconds for the view's glide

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

bool OnScreen(const glm::vec4& r) {
    glm::vec2 c = Middle(r), size = glm::vec2(Engine::Screen::size());
    return c.x >= 0 && c.y >= 0 && c.x <= size.x && c.y <= size.y;
}

/// Drags a scroll view by part of the screen's width towards a point outside it, pressing between its rows.
void ScrollTowards(Engine::ScrollRect& view, glm::vec2 point, const Pointer& pointer) {
    auto rect = ScreenRect(view.object());
    float width = float(Engine::Screen::size().x);
    glm::vec2 from = rect ? Middle(*rect) : glm::vec2(width / 2, float(Engine::Screen::size().y) / 2);
    float step = std::clamp(width / 2 - point.x, -kScrollShare * width, kScrollShare * width);
    pointer.Drag(from, from + glm::vec2(step, 0), kDragSteps);
    pointer.step(kScrollSettle);
}

/// The list shelf: drags a shelf item in view whose tag an open cart slot still wants into the cart, scrolling the
/// shelf when every such item is out of view.
bool PlayListShelf(VexoBase::Core::Scripts::MiniGame& game, const Pointer& pointer) {
    auto* shelf = dynamic_cast<SuperMarket::MarcketSceme2*>(&game);
    if (!shelf || !shelf->bannerOpen()) return false;
    std::map<std::string, Container*> wanted;
    for (auto& slot : shelf->refpoints)
        if (slot && slot->acceptObjects && !wanted.count(slot->tagToCompare)) wanted[slot->tagToCompare] = slot.get();
    Draggable* hidden = nullptr;
    for (Draggable* d : game.object().GetComponentsInChildren<Draggable>()) {
        if (!Takeable(*d)) continue;
        auto it = wanted.find(d->tagToCompare);
        if (it == wanted.end()) continue;
        auto from = ScreenRect(d->object());
        auto to = ScreenRect(it->second->object());
        if (!from || !to) continue;
        if (!OnScreen(*from)) {
            if (!hidden) hidden = d;
            continue;
        }
        SlowDrag(pointer, Middle(*from), Middle(*to));
        return true;
    }
    auto* view = hidden ? hidden->object().GetComponentInParent<Engine::ScrollRect>() : nullptr;
    if (!view) return false;
    ScrollTowards(*view, Middle(*ScreenRect(hidden->object())), pointer);
    return true;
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

/// The shelf games: drags a good in view onto a place in view that takes it now; waits while the shelves slide.
bool PlayShelfPlaces(VexoBase::Core::Scripts::MiniGame& game, const Pointer& pointer) {
    for (auto* row : game.object().GetComponentsInChildren<SuperMarket::MoveShelves>())
        if (row->moveObject || row->moveRight) return false;
    std::vector<Draggable*> items = game.object().GetComponentsInChildren<Draggable>();
    for (Container* place : game.object().GetComponentsInChildren<Container>()) {
        if (!place->acceptObjects || place->tagToCompare.empty()) continue;
        auto to = ScreenRect(place->object());
        if (!to || !OnScreen(*to)) continue;
        for (Draggable* d : items) {
            if (!Takeable(*d) || d->tagToCompare != place->tagToCompare) continue;
            auto from = ScreenRect(d->object());
            if (!from || !OnScreen(*from)) continue;
            SlowDrag(pointer, Middle(*from), Middle(*to));
            return true;
        }
    }
    return false;
}

}  // namespace

void RegisterShoppingStrategies() {
    PlayStrategies::Register("VexoBase.GameTemplates.PaymentGame.Scripts.CardPaymentHandler", PlayCardPayment);
    PlayStrategies::Register("VexoBase.GameTemplates.PaymentGame.Scripts.CashPaymentHandler", PlayMatchingPlaces);
    for (const char* shelfGame :
         {"ShelfSpawnMove", "ShelfCleaningHandler", "FinalShelfHandler", "ShelfSetUp", "ShelfArrangmentHandler",
          "ShelfColorSorting", "SizeSortingHandler", "ShelfSortingHandler"})
        PlayStrategies::Register(shelfGame, PlayShelfPlaces);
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
