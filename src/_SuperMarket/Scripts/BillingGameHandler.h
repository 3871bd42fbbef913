#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/Catalogue.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Routine.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "VexoBase/Core/MiniGameAudioHandler.h"
#include "VexoBase/GameUtils/Scripts/Basic/Container.h"
#include "_SuperMarket/Scripts/GameDataManager.h"

namespace SuperMarket {

/// The checkout: the list lies in the cart, the monitor shows one item at a time, and only that item fits the
/// counter. An accepted item's mover (started by the data once the counter took it) brings it to the scanner;
/// the light flashes with a beep, the item goes and the monitor shows the next. The counter refuses drops from
/// the moment an item is taken until the next is shown, so no entry is skipped. This one first adds
/// `noOfDownobjects` pictures of the down pool to the list.
class BillingGameHandler : public Engine::Component {
public:
    static constexpr float kBeltStartX = -107.75f;
    static constexpr float kBeltStartY = 0.5f;
    static constexpr float kBeltEndX = -100.75f;
    static constexpr float kPaymentDelay = 2;  // seconds

    Engine::Handle<Engine::Object> trolly;
    Engine::Handle<Engine::Object> listPanel;
    std::shared_ptr<Engine::Template> itemPrefab;
    Engine::Handle<Engine::SpriteRenderer> displaySprite;
    Engine::Handle<Engine::Object> scanningLight;
    Engine::Handle<VexoBase::GameUtils::Scripts::Basic::Container> CounterRefPoint;
    std::vector<Engine::Handle<Engine::Object>> refList;
    std::shared_ptr<Engine::AudioClip> beepSound;
    Engine::Handle<VexoBase::Core::Scripts::MiniGameAudioHandler> miniGameAudioHandlerl;
    Engine::Handle<Engine::Object> payementPrefab;
    Engine::Handle<Engine::Object> belt;
    Engine::Handle<Engine::SpriteRenderer> beltSpriteRenderer;
    int noOfDownobjects = 0;
    float displayImageVal = 0.7f;

    void Start() override;
    void ShowDisplayImage();
    void ShowLightEffect(Engine::Object* go);
    void TweenTrollyObject(Engine::Object* go);
    /// Shows the payment step 2 s later.
    void payments();
    /// The wait and the reveal that `payments` starts.
    Engine::Routine payement();
    void beltReset();

    int trackingIndex() const { return _trackingIndex; }
    const SpriteList& monitorList() const { return GameDataManager::listItemSprites; }

    static void Describe(Engine::Type<BillingGameHandler>& type);

protected:
    /// What differs between the checkouts.
    virtual bool AddsDownPicks() const { return true; }
    virtual float ItemScaleOnTheWay() const { return 0.5f; }
    virtual float MonitorScale() const { return displayImageVal; }
    virtual bool BeepAsLightStarts() const { return true; }
    virtual bool SetsCounterTag() const { return true; }
    /// The scanner's beep, through the game's sound player.
    virtual void Beep();
    /// Lays the list out in the cart.
    virtual void FillCart();
    /// After the light: the monitor goes blank and shows the next item; the scanned one goes.
    virtual void SendOut(Engine::Object* go);

    int _trackingIndex = 0;
    std::string _currentSprite;
    SpriteList selectedObjectSprites;
    std::vector<std::string> selectedObjectNames;
};

/// The checkout of the list as it is: no down picks, the belt's picture scrolls, a smaller item on the way.
class CheckOutHandler : public BillingGameHandler {
public:
    void Start() override;
    static void Describe(Engine::Type<CheckOutHandler>& type);

protected:
    bool AddsDownPicks() const override { return false; }
    float ItemScaleOnTheWay() const override { return 0.4f; }
    float MonitorScale() const override { return 0.8f; }
    bool BeepAsLightStarts() const override { return false; }
};

/// On each cart item, started by the data once the counter has taken it: hands the item to the checkout found
/// under `managerName`, then drives it out to the right.
class BillingMoveOut : public Engine::Component {
public:
    static constexpr float kSpeed = 10;  // units a second
    static constexpr float kBeltDelay = 0.8f;
    static constexpr float kLifetime = 5;

    bool moveObject = false;
    Engine::Handle<BillingGameHandler> checkout;

    void Start() override;
    void Update() override;

    static void Describe(Engine::Type<BillingMoveOut>& type);

protected:
    virtual const char* ManagerName() const { return "BillingManager"; }
    virtual BillingGameHandler* ControllerOn(Engine::Object& o) const;
};

/// The mover of the plain checkout.
class MoveObject : public BillingMoveOut {
public:
    static void Describe(Engine::Type<MoveObject>& type);

protected:
    const char* ManagerName() const override { return "Marcket3Manager"; }
    BillingGameHandler* ControllerOn(Engine::Object& o) const override;
};

}  // namespace SuperMarket
