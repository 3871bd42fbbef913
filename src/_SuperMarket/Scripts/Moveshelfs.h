#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UIImage.h"

namespace SuperMarket {

/// On every shelf of the scrolling market: glides the shelf sideways while `moveObject` is set.
class Moveshelfs : public Engine::Component {
public:
    static constexpr float kSpeedStep = 0.5f;  // units a second
    static constexpr float kFastest = 8, kSlowest = 2;

    bool moveObject = true;
    bool moveright = false;
    float speed = 4;       // units a second
    float startspeed = 4;  // what `speednormal` restores

    void Update() override;
    /// Half a unit a second faster while below 8.
    void increaseSpeed();
    /// Half a unit a second slower while at least 2.
    void decreaseSpeed();

    static void Describe(Engine::Type<Moveshelfs>& type);

private:
    void speednormal() { speed = startspeed; }
};

/// On the checkout counter of the scrolling market: drives in like a shelf and stops once it stands in the left
/// half of the view, raising `onArrived` then (the game's end is bound to it).
class MovingCounter : public Engine::Component {
public:
    bool moveObject = true;
    bool moveright = false;
    float speed = 4;  // units a second
    Engine::Event<> onArrived;

    void Update() override;

    static void Describe(Engine::Type<MovingCounter>& type);
};

/// On every shelf of the scrolling market: when made, each of its goods shows a picture drawn from `allSprite`
/// (repeats allowed) and its tap carries that picture's name.
class ShelfItemHandler : public Engine::Component {
public:
    std::vector<Engine::Handle<Engine::SpriteRenderer>> itemsOnShelf;  // each with a `Tappable`
    std::vector<std::shared_ptr<Engine::Sprite>> allSprite;

    void Awake() override;

    static void Describe(Engine::Type<ShelfItemHandler>& type);
};

/// Destroys every object tagged "Target" that touches it.
class ShelfDeleter : public Engine::Component {
public:
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

    static void Describe(Engine::Type<ShelfDeleter>& type);
};

/// Fills a slider with the time played, up to a minute.
class TimeKeeper : public Engine::Component {
public:
    static constexpr float kMaxTime = 60;  // seconds

    Engine::Handle<Engine::Slider> slider;
    Engine::Handle<Engine::UIImage> fill;  // not read

    void Start() override;
    void Update() override;
    void SetMaxTime();
    void SetValue();

    static void Describe(Engine::Type<TimeKeeper>& type);
};

}  // namespace SuperMarket
