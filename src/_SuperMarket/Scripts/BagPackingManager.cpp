/*
 * Runs two drag-and-drop games over the shared shopping list in GameDataManager: packing a bag in
 * an asked order, and putting the items away at home. In the first, Start dresses the scene and
 * shuffles its own copy of the list, AskNext opens the bag for one picture, and RightAnswer packs
 * the accepted item and, when its animation ends, leads back to AskNext or on to GameComplete. The
 * second game is laid out from the same list by SceneSetup. Both use a picture's name as the tag
 * that pairs an item with its target, so the list must be filled before either starts.
 */
#include "_SuperMarket/Scripts/BagPackingManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"
#include "KidsAppPlugin/Modules/AudioHandler/AudioHandler.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"
#include "_SuperMarket/Scripts/CTODataStorage.h"

namespace SuperMarket {
namespace {

using VexoBase::GameUtils::Scripts::Basic::Container;
using VexoBase::GameUtils::Scripts::Basic::Draggable;
namespace Tweens = Engine::Tweens;

// Does nothing for an empty handle or an object without a sprite renderer, so callers need no
// check of their own.
void Show(const Engine::Handle<Engine::Object>& o, const std::shared_ptr<Engine::Sprite>& picture) {
    if (!o) return;
    if (auto* r = o->GetComponent<Engine::SpriteRenderer>()) r->sprite = picture;
}

/// Whether every list of places has an entry for each list item; logs the first that has not.
bool Fits(const Engine::Component& game, size_t count,
          std::initializer_list<std::pair<const char*, const std::vector<Engine::Handle<Engine::Object>>*>> lists) {
    // Longer lists pass and their extra entries stay untouched: for 5 items, 6 entries pass and 4
    // fail. The callers index these lists by item number, so this test has to come first.
    for (auto [name, list] : lists)
        if (list->size() < count) {
            Engine::Log::Error("{}: {} has {} entries for a list of {}", game.object().name(), name, list->size(),
                               count);
            return false;
        }
    return true;
}

}  // namespace

void BagPackingManager::Start() {
    _index = 0;
    if (!bags.empty()) {
        const BagSprites& design = bags[size_t(Engine::Random::Shared().Range(0, int(bags.size())))];
        if (bagFront) bagFront->sprite = design.front;
        if (bagBack) bagBack->sprite = design.back;
    }
    // This is a copy, so the shuffle below leaves the shared list in its order.
    _itemSpriteList = GameDataManager::listItemSprites;
    if (_itemSpriteList.empty()) {
        Engine::Log::Error("{}: the shopping list is empty", object().name());
        return;
    }
    if (!Fits(*this, _itemSpriteList.size(),
              {{"allObjectList", &allObjectList}, {"allObjectListOnBag", &allObjectListOnBag}})) {
        _itemSpriteList.clear();
        return;
    }
    // Runs before the shuffle, so entry i on the counter and entry i on the bag show the same
    // item; only the order of asking is random.
    for (size_t i = 0; i < _itemSpriteList.size(); ++i) {
        Show(allObjectList[i], _itemSpriteList[i]);
        if (allObjectList[i])
            if (auto* d = allObjectList[i]->GetComponent<Draggable>()) d->SetTagToCompare(_itemSpriteList[i]->name());
        Show(allObjectListOnBag[i], _itemSpriteList[i]);
    }
    CTODataStorage::ShuffleList(_itemSpriteList);
    AskNext();
}

// _index counts the items asked for so far, so it is one past the item on display. With 3 items
// the calls show entries 0, 1 and 2 and leave it at 3, which sends the end of RightAnswer to
// GameComplete.
void BagPackingManager::AskNext() {
    if (_index >= int(_itemSpriteList.size())) return;
    const auto& picture = _itemSpriteList[size_t(_index)];
    if (displayObject) {
        displayObject->transform().SetLocalScale(glm::vec3(0));
        displayObject->sprite = picture;
        Tweens::Scale(displayObject->transform(), kAskScale, 0.2f);
    }
    // The tag changes before the bag opens, so no drop is compared with the previous item's name.
    if (bag) {
        bag->SetTagToCompare(picture->name());
        bag->SetAcceptObjects(true);
    }
    ++_index;
}

void BagPackingManager::RightAnswer(Engine::Object* objToTween) {
    if (!objToTween) return;
    Engine::Log::Info("Correct Answer");
    // Until the next item is asked for, the bag takes nothing more.
    if (bag) bag->SetAcceptObjects(false);
    if (auto* d = objToTween->GetComponent<Draggable>()) d->SetIsDraggable(false);
    Engine::Transform& t = objToTween->transform();
    Tweens::Scale(t, 1.0f, 0.5f);
    Engine::Handle<BagPackingManager> self(this);
    Engine::Handle<Engine::Object> item(objToTween);
    // Without a reference object a leg aims at the item's position at the time of the call, so the
    // sequence keeps its steps and callbacks.
    glm::vec3 over = heightRef ? heightRef->transform().position() : t.position();
    glm::vec3 into = displayObject ? displayObject->transform().position() : t.position();
    Engine::Sequence& s = Tweens::CreateSequence(object());
    // The scaling above runs alongside this first leg, both for 0.5 s. Only x and y come from the
    // target; the item keeps its own z. The callbacks test their handles because the manager or
    // the item may be gone by then.
    s.Append(Tweens::Move(t, glm::vec3(glm::vec2(over), t.position().z), 0.5f).OnComplete([self, item] {
        if (!self || !item) return;
        // Changed between the two legs, so the whole drop into the bag is drawn in the new layer.
        if (auto* r = item->GetComponent<Engine::SpriteRenderer>()) {
            r->sortingLayerName = "Default";
            r->sortingOrder = 2;
        }
        if (auto* audio = KidsAppPlugin::Modules::AudioHandler::AudioHandler::Instance();
            audio && self->_itemInBagSound)
            audio->PlaySound(self->_itemInBagSound);
    }));
    s.Append(Tweens::Move(t, glm::vec3(glm::vec2(into), t.position().z), 0.5f));
    if (displayObject) s.Append(Tweens::Scale(displayObject->transform(), 0.0f, 0.2f));
    // With the display present this comes after 0.5 + 0.5 + 0.2 = 1.2 s, and the bag stays closed
    // until then.
    s.OnComplete([self] {
        if (!self) return;
        if (self->_index < int(self->_itemSpriteList.size()))
            self->AskNext();
        else
            self->GameComplete();
    });
}

void BagPackingManager::GameComplete() {
    for (auto& o : allObjectListOnBag) {
        if (!o) continue;
        // Starting from zero makes each packed picture grow to kPackedScale, whatever size it had
        // before.
        o->transform().SetLocalScale(glm::vec3(0));
        Tweens::Scale(o->transform(), kPackedScale, 0.2f);
    }
}

void BagPackingManager::Describe(Engine::Type<BagPackingManager>& type) {
    type.Field("bags", &BagPackingManager::bags)
        .Field("bagFront", &BagPackingManager::bagFront)
        .Field("bagBack", &BagPackingManager::bagBack)
        .Field("bag", &BagPackingManager::bag)
        .Field("displayObject", &BagPackingManager::displayObject)
        .Field("heightRef", &BagPackingManager::heightRef)
        .Field("allObjectList", &BagPackingManager::allObjectList)
        .Field("allObjectListOnBag", &BagPackingManager::allObjectListOnBag)
        .Field("_itemInBagSound", &BagPackingManager::_itemInBagSound)
        .Operation("RightAnswer", &BagPackingManager::RightAnswer)
        .Operation("GameComplete", &BagPackingManager::GameComplete);
}

void MarKetToHomeHandler::SceneSetup() {
    const SpriteList& list = GameDataManager::listItemSprites;
    if (!Fits(*this, list.size(),
              {{"refsPoints", &refsPoints}, {"listBackSprites", &listBackSprites}, {"listobjects", &listobjects}}))
        return;
    // An empty list passes the check above and leaves the scene as it is.
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string& tag = list[i]->name();
        Show(refsPoints[i], list[i]);
        Show(listBackSprites[i], list[i]);
        if (listBackSprites[i])
            if (auto* r = listBackSprites[i]->GetComponent<Engine::SpriteRenderer>())
                r->color = Engine::Color(1, 1, 1, 0.5f);
        Show(listobjects[i], list[i]);
        // The place and the item with the same index get the same tag, which is what pairs them
        // for the drop.
        if (refsPoints[i])
            if (auto* c = refsPoints[i]->GetComponent<Container>()) c->SetTagToCompare(tag);
        if (listobjects[i])
            if (auto* d = listobjects[i]->GetComponent<Draggable>()) d->SetTagToCompare(tag);
    }
}

void MarKetToHomeHandler::matChange(Engine::Object* Itemobject) {
    if (!Itemobject) return;
    if (auto* r = Itemobject->GetComponent<Engine::SpriteRenderer>()) r->color = Engine::Color(0.7f, 0.7f, 0.7f, 1);
}

void MarKetToHomeHandler::Describe(Engine::Type<MarKetToHomeHandler>& type) {
    type.Field("refsPoints", &MarKetToHomeHandler::refsPoints)
        .Field("listBackSprites", &MarKetToHomeHandler::listBackSprites)
        .Field("listobjects", &MarKetToHomeHandler::listobjects)
        .Operation("SceneSetup", &MarKetToHomeHandler::SceneSetup)
        .Operation("matChange", &MarKetToHomeHandler::matChange);
}

}  // namespace SuperMarket
