#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "Engine/Assets/Catalogue.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Type.h"
#include "VexoBase/GameUtils/Scripts/Basic/Container.h"
#include "VexoBase/GameUtils/Scripts/Basic/Counter.h"
#include "_SuperMarket/Scripts/GameDataManager.h"

namespace SuperMarket {

/// Moves its object sideways at a fixed speed while a flag is set.
class MoveShelves : public Engine::Component {
public:
    static constexpr float kSpeed = 10;  // units a second

    bool moveObject = false;
    bool moveRight = false;

    void Update() override;

    static void Describe(Engine::Type<MoveShelves>& type);
};

/// Scrolls the texture of its renderer's own material while enabled; a renderer on the shared default material is
/// left alone, since scrolling that would move every picture.
class BgScroll : public Engine::Component {
public:
    Engine::Handle<Engine::SpriteRenderer> Bg;
    float speed = 0;  // texture units a second

    void Update() override;

    static void Describe(Engine::Type<BgScroll>& type);
};

/// The row of odd-one-out shelves: lays its shelf templates side by side, each its own width plus the gap apart,
/// and slides the row on by one shelf after every second counted answer below `maxCount`. It also draws six groups
/// of five same goods and one odd one from its own pool, which no step shows.
class OddOutHandler : public Engine::Component {
public:
    static constexpr int kGroups = 6;
    static constexpr int kSameInGroup = 5;
    static constexpr float kGap = 11;            // units between two shelves
    static constexpr float kSlideTime = 2.055f;  // seconds: one shelf and its gap at the mover's speed
    static constexpr float kLift = 0.1f;
    static constexpr float kLiftTime = 0.5f, kFlyTime = 0.5f;

    SpriteList allSprite;
    SpriteList selectedObjectSprites1;
    SpriteList selectedObjectSprites2;
    SpriteList FinalList;
    int index = 0;
    SpriteList selectedSprite;
    int numShelves = 0;
    std::vector<std::shared_ptr<Engine::Template>> shelfPrefab;
    std::vector<Engine::Handle<Engine::Object>> shelves;
    Engine::Handle<BgScroll> bgScroll;
    Engine::Handle<VexoBase::GameUtils::Scripts::Counter> counter;
    Engine::Handle<MoveShelves> moveShelves;
    std::vector<Engine::Handle<VexoBase::GameUtils::Scripts::Basic::Container>> refsPoints;
    int maxCount = 5;
    SpriteList storageList;

    void Start() override;

    /// Slides the row by one shelf, unless the count is 0, odd or at least `maxCount`; asked again during a slide, it
    /// slides one shelf more once that one ends.
    void moveShelf();
    void contagCompare();
    void obj(SpriteList& list);
    void SelectSprites();
    /// The forward shuffle.
    static void ShuffleList(SpriteList& list);
    void ApplyTween_RightAns(Engine::Object* objToTween, glm::vec3 startPos, glm::vec3 endPos);

    float shelfWidth() const { return _shelfWidth; }

    static void Describe(Engine::Type<OddOutHandler>& type);

private:
    void SlideFor(float seconds);
    void StopSlide();

    SpriteList availableObjectSprites;
    float _shelfWidth = 1;
    int _index = 0;
    bool _sliding = false;
    int _queuedSlides = 0;
};

}  // namespace SuperMarket
