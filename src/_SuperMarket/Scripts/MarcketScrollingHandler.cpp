/*
 * Builds the row of shelves, recycles them as they scroll, moves tapped goods into the cart and
 * list panel, and closes the round by timer or button. The cart is spread over selectedSprites,
 * _cartGoods, _landed and listItems, where one position means the same good, so removals must
 * erase from all four. Update refills array each frame, and the halt and speed methods reach the
 * shelves through it. IncreaseIndex has to run before onTap, and tags before ItemRemove, because
 * the second call works from state the first one left. stopSpawn marks the closing phase, in which
 * taps and shelf recycling end.
 */
#include "_SuperMarket/Scripts/MarcketScrollingHandler.h"

#include <algorithm>
#include <charconv>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Loader.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"
#include "_SuperMarket/Scripts/Moveshelfs.h"

namespace SuperMarket {
namespace {

using VexoBase::GameUtils::Scripts::Basic::Draggable;
namespace Tweens = Engine::Tweens;

constexpr const char* kShelfTag = "Target";
constexpr const char* kFlyingLayer = "Cart";

Engine::SpriteRenderer* RendererOf(Engine::Object* o) {
    return o ? o->GetComponent<Engine::SpriteRenderer>() : nullptr;
}

Engine::Object* FirstChild(Engine::Object* o) { return o && o->childCount() > 0 ? o->child(0) : nullptr; }

/// A text read as a whole number; 0 when it is not one.
int NumberOf(const std::string& text) {
    int n = 0;
    // The end check refuses trailing text: "3" gives 3, but "3x" gives 0, which callers cannot
    // tell from a real "0". A minus sign is accepted, so the result can be negative.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    return error == std::errc() && end == text.data() + text.size() ? n : 0;
}

}  // namespace

void MarcketScrollingHandler::Start() {
    // Lowering numShelves to what is available keeps the loop below inside shelfPrefab. The
    // recycling step in Update then uses the lowered count too.
    if (int(shelfPrefab.size()) < numShelves) {
        Engine::Log::Error("{}: shelfPrefab has {} shelves, {} are needed", object().name(), shelfPrefab.size(),
                           numShelves);
        numShelves = int(shelfPrefab.size());
    }
    if (int(refsPoints.size()) < kCartSlots)
        Engine::Log::Error("{}: refsPoints has {} cart slots, {} are needed", object().name(), refsPoints.size(),
                           kCartSlots);
    for (int i = 0; i < numShelves; ++i) {
        const auto& prefab = shelfPrefab[size_t(i)];
        if (!prefab || !prefab->data) continue;
        Engine::Object* shelf =
            Engine::Loader::Instantiate(*prefab->data, &object(), Engine::Loader::DefaultEnvironment());
        // The width is measured from the instance's own renderer. A shelf without one, or with
        // flat bounds, keeps the last width found, which starts at 1.
        if (auto* r = shelf->GetComponent<Engine::Renderer>()) {
            auto [lo, hi] = r->bounds();
            if (hi.x > lo.x) _shelfWidth = hi.x - lo.x;
        }
        // The position uses i rather than the number of shelves made, so a skipped prefab leaves a
        // gap one shelf wide.
        shelf->transform().SetPosition(glm::vec3(_shelfWidth * float(i), 0, 0));
        _shelves.emplace_back(shelf);
    }
    _timeRemaining = totalTime;
    if (rapidScrollButton) {
        Engine::Handle<MarcketScrollingHandler> self(this);
        rapidScrollButton->onClick.AddListener(
            [self] {
                if (self) self->RapidScroll();
            },
            lifetime());
    }
}

void MarcketScrollingHandler::Update() {
    const float dt = Engine::Runtime::Current().deltaTime();
    // Despite its name, _stopped is true while the shelves glide, so scrollPos stands still
    // whenever they are halted.
    if (_stopped) scrollPos += scrollSpeed * dt;
    // Once the row has scrolled one width, the front shelf goes to the back of the row.
    // Subtracting the width instead of zeroing scrollPos keeps the overshoot: with a width of 5, a
    // position of 5.1 becomes 0.1. With 6 shelves the moved one shifts by 30, landing behind the
    // last. The list is rotated even if that shelf has been destroyed, so the order stays in step.
    if (scrollPos > _shelfWidth && !stopSpawn && !_shelves.empty()) {
        scrollPos -= _shelfWidth;
        Engine::Handle<Engine::Object> first = _shelves.front();
        _shelves.erase(_shelves.begin());
        _shelves.push_back(first);
        if (first) {
            glm::vec3 p = first->transform().position();
            first->transform().SetPosition(glm::vec3(p.x + _shelfWidth * float(numShelves), p.y, p.z));
        }
    }
    _timeRemaining -= dt;
    if (timeSlider) timeSlider->SetNormalizedValue(totalTime > 0 ? std::max(_timeRemaining, 0.0f) / totalTime : 0);
    // This branch runs on every frame after the time is up, so shelves that were set moving again
    // are halted once more. Clearing tasksCompleted keeps the next frame from spawning another
    // counter. If the panel is down at that moment the flag is already false, and the counter
    // waits until ListMoveBack sets it.
    if (_timeRemaining <= 0) {
        stopSpawn = true;
        maxSpeed();
        if (tasksCompleted) {
            FinalshelfSpawn(kTimeOutX, kCounterY);
            if (cart) cart->SetActive(false);
            tasksCompleted = false;
        }
    }
    // The refill comes before the full-cart check so that PanelDown halts the shelves present in
    // this frame.
    array.clear();
    if (Engine::Scene* scene = object().scene())
        for (Engine::Object* o : scene->FindWithTag(kShelfTag)) array.emplace_back(o);
    // The count reaches eight only through boxes made by onTapVal, so with fewer than eight
    // refsPoints the panel does not drop from here. Clearing tasksCompleted stops the panel from
    // being dropped again each frame.
    if (_itemcount == kCartSlots && tasksCompleted && !stopSpawn) {
        PanelDown();
        ShowHurryButton(true);
        tasksCompleted = false;
    }
}

void MarcketScrollingHandler::IncreaseIndex() {
    _indexBefore = index;
    _isStartBefore = isStart;
    // The first tap uses slot 0 and later ones count up from there. The old values are saved first
    // because onTap may still refuse the tap and need them back.
    if (isStart) {
        index = 0;
        isStart = false;
    } else {
        index += 1;
    }
}

void MarcketScrollingHandler::onTap(Engine::Object* Item) {
    const bool taken =
        std::any_of(_cartGoods.begin(), _cartGoods.end(), [&](const auto& g) { return g.get() == Item; });
    const bool full = selectedSprites.size() >= std::min(refsPoints.size(), size_t(kCartSlots));
    if (!Item || taken || full || stopSpawn || !RendererOf(Item)) {
        // The tap is ignored, and so is the count that came with it.
        index = _indexBefore;
        isStart = _isStartBefore;
        return;
    }
    // Until the first removal, index names the slot just claimed. cartSetup leaves it equal to the
    // number of goods instead, so later taps are one ahead: with 3 goods left, IncreaseIndex makes
    // it 4 and the free slot is 3.
    if (_deleted) {
        Engine::Log::Info("l");
        onTapVal(index - 1, Item);
    } else {
        Engine::Log::Info("ll");
        onTapVal(index, Item);
    }
}

void MarcketScrollingHandler::onTapVal(int Index, Engine::Object* Item) {
    Engine::SpriteRenderer* picture = RendererOf(Item);
    if (!picture) return;
    // The slot must be exactly the next free one, since the entries are appended below and a
    // different index would pair this good with another's position.
    if (Index < 0 || size_t(Index) >= refsPoints.size() || size_t(Index) != selectedSprites.size()) {
        Engine::Log::Error("{}: a tap asked for cart slot {} with {} goods in a cart of {}", object().name(), Index,
                           selectedSprites.size(), refsPoints.size());
        return;
    }
    selectedSprites.push_back(picture->sprite);
    _cartGoods.emplace_back(Item);
    _landed.push_back(false);

    Engine::Handle<MarcketScrollingHandler> self(this);
    Engine::Handle<Engine::Object> good(Item);
    picture->sortingLayerName = kFlyingLayer;
    glm::vec3 slot = refsPoints[size_t(Index)] ? refsPoints[size_t(Index)]->transform().position() : glm::vec3(0);
    Engine::Sequence& s = Tweens::CreateSequence(*Item);
    s.AppendInterval(kFlyDelay);
    s.Append(Tweens::Move(Item->transform(), glm::vec3(glm::vec2(slot), Item->transform().position().z), kFlyTime)
                 .SetEase(Engine::Ease::OutBack));
    // The good is looked up by identity because its position may have changed in flight: if it
    // left for slot 3 and slot 1 was emptied meanwhile, its entry is now 2. Both handles are
    // checked since either object may be gone when the flight ends.
    s.OnComplete([self, good] {
        if (good) good->SetActive(false);
        if (!self) return;
        for (size_t k = 0; k < self->_cartGoods.size(); ++k)
            if (self->_cartGoods[k].get() == good.get()) self->_landed[k] = true;
        self->ShowCart();
    });

    if (!ItemBox || !ItemBox->data) {
        Engine::Log::Error("{}: ItemBox has no template", object().name());
        return;
    }
    Engine::Object* box = Engine::Loader::Instantiate(*ItemBox->data, &object(), Engine::Loader::DefaultEnvironment());
    listItems.emplace_back(box);
    _itemcount += 1;
    Engine::Object* first = FirstChild(box);
    // The box's tag is its position in the list, starting at "0". ItemRemove later reads it back
    // as an index.
    if (auto* d = first ? first->GetComponent<Draggable>() : nullptr) d->SetTagToCompare(std::to_string(val));
    val += 1;
    if (list) box->SetParent(list.get(), false);
    if (auto* r = RendererOf(first)) r->sprite = selectedSprites[size_t(Index)];
    PlaceBoxes();
}

// Remembers which box is being dragged. ItemRemove picks its entry by this stored tag and not by
// the object it receives, so this must have run for the same good.
void MarcketScrollingHandler::tags(Engine::Object* Item) {
    auto* d = Item ? Item->GetComponent<Draggable>() : nullptr;
    if (!d) return;
    tagToCompare = d->GetTagToCompare();
    if (container) container->SetTagToCompare(tagToCompare);
}

void MarcketScrollingHandler::ItemRemove(Engine::Object* Item) {
    if (auto* r = RendererOf(Item)) r->sprite = nullptr;
    const int n = NumberOf(tagToCompare);
    Engine::Log::Info("{}", n);
    // The range check comes before any erasing, so a tag with no matching entry leaves the cart
    // and its counts untouched, though the picture has already been cleared.
    if (n < 0 || size_t(n) >= selectedSprites.size() || size_t(n) >= listItems.size()) return;
    selectedSprites.erase(selectedSprites.begin() + n);
    _cartGoods.erase(_cartGoods.begin() + n);
    _landed.erase(_landed.begin() + n);
    Engine::Object* box = listItems[size_t(n)].get();
    if (box) Engine::Object::Destroy(box);
    // A good dragged out to another parent does not belong to the box any more and has to be
    // destroyed separately.
    if (Item && Item->parent() != box) Engine::Object::Destroy(Item);
    listItems.erase(listItems.begin() + n);
    // Erasing shifts the later entries down, so their tags must be written afresh: after removing
    // 1 from 0, 1, 2, 3, the boxes tagged 2 and 3 become 1 and 2.
    cartSetup();
    _deleted = true;
    _itemcount -= 1;
}

void MarcketScrollingHandler::cartSetup() {
    val = 0;
    index = 0;
    for (size_t k = 0; k < listItems.size(); ++k) {
        Engine::Object* first = FirstChild(listItems[k].get());
        if (auto* d = first ? first->GetComponent<Draggable>() : nullptr) d->SetTagToCompare(std::to_string(val));
        index += 1;
        val += 1;
    }
    ShowCart();
    PlaceBoxes();
}

void MarcketScrollingHandler::ShowCart() {
    for (size_t k = 0; k < refsPoints.size(); ++k) {
        Engine::SpriteRenderer* r = RendererOf(refsPoints[k].get());
        if (!r) continue;
        // A good still in flight leaves its slot blank, so its picture does not appear in the cart
        // before it arrives.
        r->sprite = k < selectedSprites.size() && landed(k) ? selectedSprites[k] : nullptr;
    }
}

void MarcketScrollingHandler::PlaceBoxes() {
    // Boxes are centred on eight places, however many there are, so a short list fills from the
    // left. The middle is 3.5, which puts box 0 at -6.475 and box 7 at 6.475.
    const float middle = float(kCartSlots - 1) / 2;
    for (size_t k = 0; k < listItems.size(); ++k)
        if (listItems[k]) listItems[k]->transform().SetLocalPosition(glm::vec2((float(k) - middle) * kBoxStep, 0));
}

void MarcketScrollingHandler::ShowHurryButton(bool shown) {
    if (rapidScrollButton) rapidScrollButton->object().SetActive(shown);
}

void MarcketScrollingHandler::MoveList(float listY, float containerY) {
    if (!list) return;
    Engine::Handle<MarcketScrollingHandler> self(this);
    Engine::Sequence& s = Tweens::CreateSequence(object());
    s.AppendInterval(kPanelDelay);
    s.Append(Tweens::LocalMoveY(list->transform(), listY, kPanelTime)
                 .SetEase(Engine::Ease::OutBack)
                 .OnStart([self, containerY] {
                     if (self && self->container)
                         Tweens::LocalMoveY(self->container->transform(), containerY, kContainerTime);
                 }));
}

void MarcketScrollingHandler::PanelDown() {
    MoveList(kListDownY, kContainerDownY);
    ToGetAlltheshelfObjects(false);
}

void MarcketScrollingHandler::ListMoveBack() {
    // A full cart keeps the panel down until a good is removed, unless the round is closing.
    if (selectedSprites.size() == size_t(kCartSlots) && !stopSpawn) return;
    tasksCompleted = true;
    if (rapidScrollButton && rapidScrollButton->object().activeSelf()) ShowHurryButton(false);
    MoveList(kListUpY, kContainerUpY);
    ToGetAlltheshelfObjects(true);
}

// Drops the panel on request, whatever the cart holds. It does nothing while tasksCompleted is
// false, as it is after an earlier drop.
void MarcketScrollingHandler::panelSetUp() {
    if (!tasksCompleted || stopSpawn) return;
    PanelDown();
    ShowHurryButton(true);
    tasksCompleted = false;
}

void MarcketScrollingHandler::RapidScroll() {
    tasksCompleted = true;
    // stopSpawn has to be set before ListMoveBack, which would otherwise return early on a full
    // cart.
    stopSpawn = true;
    ListMoveBack();
    FinalshelfSpawn(kHurryX, kCounterY);
    if (cart) cart->SetActive(false);
    // This comes last because ListMoveBack sets the shelves gliding again, and maxSpeed ends by
    // halting them.
    maxSpeed();
}

void MarcketScrollingHandler::maxSpeed() {
    for (auto& o : array)
        if (auto* m = o ? o->GetComponent<Moveshelfs>() : nullptr) m->speed = maxScrollSpeed;
    ToGetAlltheshelfObjects(false);
}

void MarcketScrollingHandler::increaseSpeed() {
    // The limit is tested before the step, so 7.5 rises to 8 and stays there, while a shelf
    // already at maxScrollSpeed's default of 10 is left alone.
    for (auto& o : array)
        if (auto* m = o ? o->GetComponent<Moveshelfs>() : nullptr; m && m->speed < kFastest) m->speed += kSpeedStep;
}

void MarcketScrollingHandler::decreaseSpeed() {
    // A speed of exactly 2 still passes the test and drops to 1.5, which is where steps down from
    // 4 end.
    for (auto& o : array)
        if (auto* m = o ? o->GetComponent<Moveshelfs>() : nullptr; m && m->speed >= kSlowest) m->speed -= kSpeedStep;
}

void MarcketScrollingHandler::FinalshelfSpawn(float adjustX, float adjustY) {
    if (!counterPrefab || !counterPrefab->data) {
        Engine::Log::Error("{}: counterPrefab has no template", object().name());
        return;
    }
    const auto& env = Engine::Loader::DefaultEnvironment();
    finalshelf = Engine::Handle<Engine::Object>(Engine::Loader::Instantiate(*counterPrefab->data, &object(), env));
    Engine::Object* second = Engine::Loader::Instantiate(*counterPrefab->data, &object(), env);
    // A larger adjustX places the counter further left. With 6 shelves of width 5, the timer's
    // 12.5 gives x 17.5 and the hurry button's 20.5 gives 9.5. The first instance keeps the
    // position from its template.
    second->transform().SetPosition(glm::vec3(_shelfWidth * float(numShelves) - adjustX, adjustY, 0));
    _shelves.emplace_back(second);
}

void MarcketScrollingHandler::timeup() {
    if (!_isTimeUp) return;
}

void MarcketScrollingHandler::ToGetAlltheshelfObjects(bool moveObject) {
    for (auto& o : array) {
        auto* m = o ? o->GetComponent<Moveshelfs>() : nullptr;
        if (!m) continue;
        // _stopped changes only when a shelf is found, which keeps scrollPos in step with shelves
        // that really received the new state.
        _stopped = moveObject;
        m->moveObject = moveObject;
    }
}

void MarcketScrollingHandler::Describe(Engine::Type<MarcketScrollingHandler>& type) {
    // numShelves is not registered, so it stays at 6 unless Start lowers it.
    type.Base<MiniGame>()
        .Field("shelfPrefab", &MarcketScrollingHandler::shelfPrefab)
        .Field("refsPoints", &MarcketScrollingHandler::refsPoints)
        .Field("counterPrefab", &MarcketScrollingHandler::counterPrefab)
        .Field("scrollSpeed", &MarcketScrollingHandler::scrollSpeed)
        .Field("maxScrollSpeed", &MarcketScrollingHandler::maxScrollSpeed)
        .Field("timeSlider", &MarcketScrollingHandler::timeSlider)
        .Field("totalTime", &MarcketScrollingHandler::totalTime)
        .Field("rapidScrollButton", &MarcketScrollingHandler::rapidScrollButton)
        .Field("tasksCompleted", &MarcketScrollingHandler::tasksCompleted)
        .Field("list", &MarcketScrollingHandler::list)
        .Field("counter", &MarcketScrollingHandler::counter)
        .Field("container", &MarcketScrollingHandler::container)
        .Field("ItemBox", &MarcketScrollingHandler::ItemBox)
        .Field("cart", &MarcketScrollingHandler::cart)
        .Operation("IncreaseIndex", &MarcketScrollingHandler::IncreaseIndex)
        .Operation("onTap", &MarcketScrollingHandler::onTap)
        .Operation("tags", &MarcketScrollingHandler::tags)
        .Operation("ItemRemove", &MarcketScrollingHandler::ItemRemove)
        .Operation("cartSetup", &MarcketScrollingHandler::cartSetup)
        .Operation("PanelDown", &MarcketScrollingHandler::PanelDown)
        .Operation("ListMoveBack", &MarcketScrollingHandler::ListMoveBack)
        .Operation("panelSetUp", &MarcketScrollingHandler::panelSetUp)
        .Operation("RapidScroll", &MarcketScrollingHandler::RapidScroll)
        .Operation("maxSpeed", &MarcketScrollingHandler::maxSpeed)
        .Operation("increaseSpeed", &MarcketScrollingHandler::increaseSpeed)
        .Operation("decreaseSpeed", &MarcketScrollingHandler::decreaseSpeed)
        .Operation("timeup", &MarcketScrollingHandler::timeup);
}

}  // namespace SuperMarket
