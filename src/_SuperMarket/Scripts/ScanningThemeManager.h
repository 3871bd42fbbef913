#pragma once

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "VexoBase/GameUtils/Scripts/Basic/Container.h"
#include "_SuperMarket/Scripts/BillingGameHandler.h"

namespace SuperMarket {

/// The earlier checkout: the list lies in the cart on the "Cart" layer and again, smaller, on the list panel;
/// the belt's picture scrolls; an item keeps its size on the way to the scanner, the beep goes through the app's
/// sound, and the scanned item is gone 5 s after it was sent. It leaves the counter's tag to the data
/// (`MonitorTag`), and its items' movers find no plain checkout to hand them to.
class ScanningThemeManager : public CheckOutHandler {
public:
    static constexpr int kCartOrder = 3;
    static constexpr float kListScale = 0.8f;
    static constexpr float kSentLifetime = 5;  // seconds

    static void Describe(Engine::Type<ScanningThemeManager>& type);

protected:
    bool SetsCounterTag() const override { return false; }
    float ItemScaleOnTheWay() const override { return 1; }
    float MonitorScale() const override { return 0.7f; }
    void Beep() override;
    void FillCart() override;
    void SendOut(Engine::Object* go) override;
};

/// Keeps a place's tag equal to the name of the picture on a monitor, so that only the good shown there fits.
class MonitorTag : public Engine::Component {
public:
    Engine::Handle<Engine::SpriteRenderer> monitor;
    Engine::Handle<VexoBase::GameUtils::Scripts::Basic::Container> place;

    void Update() override;

    static void Describe(Engine::Type<MonitorTag>& type);
};

/// Bound to a good of the checkout: names it in the log when it is pressed.
class Scanning_OnItemClick : public Engine::Component {
public:
    void Onclick();

    static void Describe(Engine::Type<Scanning_OnItemClick>& type) {
        type.Operation("Onclick", &Scanning_OnItemClick::Onclick);
    }
};

}  // namespace SuperMarket
