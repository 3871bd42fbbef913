#include "MarketPlay.h"

#include <cmath>
#include <optional>

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Object.h"
#include "Road.h"
#include "VexoBase/Core/MiniGame.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"
#include "VexoBase/GameUtils/Scripts/Basic/Tappable.h"
#include "_SuperMarket/Scripts/MarcketScrollingHandler.h"

namespace Driver {
namespace {

using SuperMarket::MarcketScrollingHandler;
using VexoBase::Core::Scripts::MiniGame;
using VexoBase::GameUtils::Scripts::Tappable;

constexpr float kMargin = 0.15f;         // of the screen's width kept clear at each side when choosing a good
constexpr float kSettled = 0.05f;        // units from its resting place at which the list panel counts as down
constexpr int kDragSteps = 20;           // frames of a drag
constexpr int kHoldSteps = 15;           // frames held at the end of a drag, so that the lagging box arrives
constexpr const char* kFlying = "Cart";  // the sorting layer of a good on its way to the cart

/// The screen point at the middle of the object's rectangle when a press there reaches the object itself.
std::optional<glm::vec2> Reachable(Engine::Object& target) {
    auto rect = ScreenRect(target);
    if (!rect) return std::nullopt;
    const glm::vec2 at(rect->x + rect->z / 2, rect->y + rect->w / 2);
    const glm::ivec2 screen = Engine::Screen::size();
    if (at.x < kMargin * float(screen.x) || at.x > (1 - kMargin) * float(screen.x) || at.y < 0 ||
        at.y > float(screen.y))
        return std::nullopt;
    for (Engine::Object* picked = Engine::Input::Get().Pick(at); picked; picked = picked->parent())
        if (picked == &target) return at;
    return std::nullopt;
}

void SlowDrag(const Pointer& pointer, glm::vec2 from, glm::vec2 to) {
    pointer.down(from);
    for (int i = 1; i <= kDragSteps; ++i) pointer.move(from + (to - from) * (float(i) / float(kDragSteps)));
    for (int i = 0; i < kHoldSteps; ++i) pointer.move(to);
    pointer.up();
}

/// The market dash: taps goods into the cart; with the cart full, takes one back out once and fills it again, and
/// then presses the hurry button. Once the shelves have stopped for good it waits for the counter.
bool PlayMarketDash(MiniGame& game, const Pointer& pointer) {
    auto* market = dynamic_cast<MarcketScrollingHandler*>(&game);
    if (!market || market->stopSpawn) return false;
    if (market->selectedSprites.size() < size_t(MarcketScrollingHandler::kCartSlots)) {
        if (market->list &&
            std::abs(market->list->transform().localPosition().y - MarcketScrollingHandler::kListUpY) > kSettled)
            return false;  // the panel is still going up
        for (Tappable* good : game.object().GetComponentsInChildren<Tappable>()) {
            auto* picture = good->object().GetComponent<Engine::SpriteRenderer>();
            if (!picture || !picture->sprite || picture->sortingLayerName == kFlying) continue;
            if (auto at = Reachable(good->object())) {
                pointer.Tap(*at);
                return true;
            }
        }
        return false;
    }
    if (!market->list ||
        std::abs(market->list->transform().localPosition().y - MarcketScrollingHandler::kListDownY) > kSettled)
        return false;  // the panel is still coming down
    if (!market->_deleted && market->listItems.size() > 2 && market->listItems[2] && market->container) {
        Engine::Object* box = market->listItems[2].get();
        Engine::Object* good = box->childCount() > 0 ? box->child(0) : nullptr;
        auto from = good ? ScreenRect(*good) : std::nullopt;
        auto to = ScreenRect(market->container->object());
        if (!from || !to) return false;
        SlowDrag(pointer, glm::vec2(from->x + from->z / 2, from->y + from->w / 2),
                 glm::vec2(to->x + to->z / 2, to->y + to->w / 2));
        return true;
    }
    if (!market->rapidScrollButton || !market->rapidScrollButton->object().activeInHierarchy()) return false;
    auto hurry = ScreenRect(market->rapidScrollButton->object());
    if (!hurry) return false;
    pointer.Tap(glm::vec2(hurry->x + hurry->z / 2, hurry->y + hurry->w / 2));
    return true;
}

}  // namespace

void RegisterMarketStrategies() { PlayStrategies::Register("MarcketScrollingHandler", PlayMarketDash); }

}  // namespace Driver
