#pragma once

#include <memory>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "VexoBase/GameUtils/Scripts/Basic/Container.h"
#include "_SuperMarket/Scripts/GameDataManager.h"

namespace SuperMarket {

/// A bag design: its front and back pictures.
struct BagSprites {
    std::shared_ptr<Engine::Sprite> front, back;
    static void Describe(Engine::Record<BagSprites>& r) {
        r.Field("front", &BagSprites::front).Field("back", &BagSprites::back);
    }
};

/// Bag packing: the list lies on the counter and a picture above the bag asks for one item at a time, in a random
/// order. The bag refuses drops from the moment it takes an item until the next is asked for.
class BagPackingManager : public Engine::Component {
public:
    static constexpr float kAskScale = 0.8f;
    static constexpr float kPackedScale = 0.28f;

    std::vector<BagSprites> bags;
    Engine::Handle<Engine::SpriteRenderer> bagFront, bagBack;
    Engine::Handle<VexoBase::GameUtils::Scripts::Basic::Container> bag;
    Engine::Handle<Engine::SpriteRenderer> displayObject;
    Engine::Handle<Engine::Object> heightRef;
    std::vector<Engine::Handle<Engine::Object>> allObjectList;
    std::vector<Engine::Handle<Engine::Object>> allObjectListOnBag;
    std::shared_ptr<Engine::AudioClip> _itemInBagSound;

    void Start() override;
    /// Packs the item that the bag has just taken.
    void RightAnswer(Engine::Object* objToTween);
    void GameComplete();

    const SpriteList& askOrder() const { return _itemSpriteList; }
    int asked() const { return _index; }

    static void Describe(Engine::Type<BagPackingManager>& type);

private:
    void AskNext();

    SpriteList _itemSpriteList;
    int _index = 0;
};

/// Putting away: each list item has its place at home, shown faintly; the child drags each item to its place.
class MarKetToHomeHandler : public Engine::Component {
public:
    std::vector<Engine::Handle<Engine::Object>> refsPoints;
    std::vector<Engine::Handle<Engine::Object>> listBackSprites;
    std::vector<Engine::Handle<Engine::Object>> listobjects;

    void Start() override { SceneSetup(); }
    void SceneSetup();
    void matChange(Engine::Object* Itemobject);

    static void Describe(Engine::Type<MarKetToHomeHandler>& type);
};

}  // namespace SuperMarket
