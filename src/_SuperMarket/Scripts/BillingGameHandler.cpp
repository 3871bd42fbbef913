/*
 * Plays the checkout: items laid in a cart are matched one at a time with the picture on a
 * monitor, scanned and removed. Start prepares the list, fills the cart and shows the first
 * picture; from then on the round is a loop of callbacks, from TweenTrollyObject through
 * ShowLightEffect and SendOut back to ShowDisplayImage. BillingMoveOut enters that loop by handing
 * over its own object when it starts. The shared list in GameDataManager drives both cart and
 * monitor, and _trackingIndex marks the next entry to show. CheckOutHandler and MoveObject vary
 * the details through virtual methods.
 */
#include "_SuperMarket/Scripts/BillingGameHandler.h"

#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Scene/Loader.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"
#include "_SuperMarket/Scripts/SceneSearchInternal.h"

namespace SuperMarket {
namespace {

using VexoBase::GameUtils::Scripts::Basic::Draggable;
namespace Tweens = Engine::Tweens;

constexpr int kTiltMin = -30, kTiltMax = 30;  // degrees, upper bound exclusive
constexpr float kCartOffsetX = 0.5f;

glm::quat AboutZ(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }

}  // namespace

void BillingGameHandler::Start() {
    if (scanningLight) scanningLight->SetActive(false);
    _trackingIndex = 0;
    if (AddsDownPicks()) {
        // Picks are erased from this copy, so no pool entry is drawn twice and the shared pool
        // stays whole. With 2 pictures in the pool and 3 wanted, the error is logged and the loop
        // ends after 2.
        SpriteList working = GameDataManager::allDownItemSprites;
        if (int(working.size()) < noOfDownobjects)
            Engine::Log::Error("{}: the down pool holds {} pictures, fewer than the {} to pick", object().name(),
                               working.size(), noOfDownobjects);
        for (int k = 0; k < noOfDownobjects && !working.empty(); ++k) {
            int at = Engine::Random::Shared().Range(0, int(working.size()));
            auto picked = working[size_t(at)];
            working.erase(working.begin() + at);
            Engine::Log::Info("Down {}", picked->name());
            selectedObjectSprites.push_back(picked);
            selectedObjectNames.push_back(ListString(*picked));
        }
        // The picks must join the shared list before FillCart and ShowDisplayImage read it, or
        // they would be missing from the cart and the monitor. Pictures and strings are appended
        // in the same order.
        GameDataManager::listItemSprites.insert(GameDataManager::listItemSprites.end(), selectedObjectSprites.begin(),
                                                selectedObjectSprites.end());
        GameDataManager::listItemStrings.insert(GameDataManager::listItemStrings.end(), selectedObjectNames.begin(),
                                                selectedObjectNames.end());
    }
    if (listPanel) listPanel->transform().SetLocalPosition(glm::vec3(0, -10, 0));
    FillCart();
    ShowDisplayImage();
}

void BillingGameHandler::FillCart() {
    const SpriteList& list = GameDataManager::listItemSprites;
    if (!trolly || !itemPrefab || !itemPrefab->data) return;
    // The place is chosen with a modulo by the size of refList, which must therefore not be zero.
    if (refList.empty()) {
        Engine::Log::Error("{}: the cart has no places (refList is empty)", object().name());
        return;
    }
    int count = int(list.size());
    for (int i = 0; i < count; ++i) {
        Engine::Object* item =
            Engine::Loader::Instantiate(*itemPrefab->data, trolly.get(), Engine::Loader::DefaultEnvironment());
        if (auto* r = item->GetComponent<Engine::SpriteRenderer>()) {
            r->sprite = list[size_t(i)];
            r->sortingOrder = 0;
            r->sortingLayerName = "Midground";
        }
        // Places are reused in turn when there are more items than places: with 3 places, item 4
        // goes to place 1. An empty handle counts as the origin.
        const auto& place = refList[size_t(i) % refList.size()];
        glm::vec3 at = place ? place->transform().localPosition() : glm::vec3(0);
        // The z runs from -count to -1, so items that share a place still differ in depth: 4 items
        // get -4, -3, -2 and -1.
        item->transform().SetLocalPosition(glm::vec3(at.x + kCartOffsetX, at.y, float(i - count)));
        item->transform().SetLocalRotation(AboutZ(float(Engine::Random::Shared().Range(kTiltMin, kTiltMax))));
        // The same picture name becomes the counter's tag in ShowDisplayImage, which is how the
        // asked item is recognised.
        if (auto* d = item->GetComponent<Draggable>()) d->SetTagToCompare(list[size_t(i)]->name());
    }
}

void BillingGameHandler::ShowDisplayImage() {
    const SpriteList& list = GameDataManager::listItemSprites;
    // Past the last entry the counter is not opened again; it stays as TweenTrollyObject left it,
    // refusing drops.
    if (_trackingIndex >= int(list.size())) {
        Engine::Log::Info("Game Complete");
        return;
    }
    const auto& picture = list[size_t(_trackingIndex)];
    _currentSprite = picture->name();
    if (displaySprite) {
        displaySprite->sprite = picture;
        Tweens::Scale(displaySprite->transform(), MonitorScale(), 0.2f);
    }
    if (CounterRefPoint) {
        // The tag is set before the counter opens, so a drop is not compared with the previous
        // item's name.
        if (SetsCounterTag()) CounterRefPoint->SetTagToCompare(_currentSprite);
        CounterRefPoint->SetAcceptObjects(true);
    }
    // From here the index points to the next entry, not to the one on the monitor.
    ++_trackingIndex;
}

void BillingGameHandler::TweenTrollyObject(Engine::Object* go) {
    if (!go) return;
    // The counter holds this item until the next one is on the monitor.
    if (CounterRefPoint) CounterRefPoint->SetAcceptObjects(false);
    Engine::Transform& t = go->transform();
    Tweens::Scale(t, ItemScaleOnTheWay(), 0.1f);
    glm::vec3 spot = CounterRefPoint ? CounterRefPoint->transform().position() : t.position();
    Engine::Handle<BillingGameHandler> self(this);
    Engine::Handle<Engine::Object> item(go);
    // Turning to zero undoes the random tilt from FillCart. It runs together with the move, and
    // both take 0.4 s; the end of the move starts the scan.
    Tweens::Rotate(t, glm::vec3(0), 0.4f);
    Tweens::Move(t, glm::vec3(glm::vec2(spot), t.position().z), 0.4f).OnComplete([self, item] {
        if (self && item) self->ShowLightEffect(item.get());
    });
}

void BillingGameHandler::ShowLightEffect(Engine::Object* go) {
    Engine::Handle<BillingGameHandler> self(this);
    Engine::Handle<Engine::Object> item(go);
    auto beep = [self] {
        if (self) self->Beep();
    };
    // Only the handler is tested here. If the item has gone in the meantime, SendOut still runs,
    // so the monitor can move on.
    auto done = [self, item] {
        if (self) self->SendOut(item.get());
    };
    Engine::SpriteRenderer* light = scanningLight ? scanningLight->GetComponent<Engine::SpriteRenderer>() : nullptr;
    // Without a light the beep and the next step follow at once, so the round does not stall.
    if (!light) {
        beep();
        done();
        return;
    }
    // Start switches the light off, so it has to be active before its fade can be seen.
    if (!scanningLight->activeSelf()) scanningLight->SetActive(true);
    Engine::Sequence& s = Tweens::CreateSequence(object());
    s.AppendInterval(0.2f);
    // The fade in begins after 0.2 s and ends at 0.6 s, and the fade out ends at 1.0 s. The beep
    // therefore comes at 0.2 s or at 0.6 s, depending on BeepAsLightStarts.
    auto& up = Tweens::Fade(*light, 1, 0.4f);
    if (BeepAsLightStarts())
        up.OnStart(beep);
    else
        up.OnComplete(beep);
    s.Append(up);
    s.Append(Tweens::Fade(*light, 0, 0.4f));
    s.OnComplete(done);
}

void BillingGameHandler::Beep() {
    if (miniGameAudioHandlerl && beepSound) miniGameAudioHandlerl->PlaySound(beepSound);
}

void BillingGameHandler::SendOut(Engine::Object* go) {
    Engine::Handle<BillingGameHandler> self(this);
    Engine::Handle<Engine::Object> item(go);
    Engine::Sequence& s = Tweens::CreateSequence(object());
    s.AppendInterval(0.5f);
    // The old picture shrinks to zero, from where ShowDisplayImage scales the next one up again.
    if (displaySprite) {
        auto& shrink = Tweens::Scale(displaySprite->transform(), 0.0f, 0.2f);
        shrink.SetDelay(0.2f);
        s.Append(shrink);
    }
    s.OnComplete([self, item] {
        if (!self) return;
        self->ShowDisplayImage();
        // The next picture is shown even when the item is already gone. Otherwise the item is
        // destroyed 0.1 s later, behind a handle that is tested again at that moment.
        if (item) {
            Engine::Handle<Engine::Object> later = item;
            self->Invoke(
                [later] {
                    if (later) Engine::Object::Destroy(later.get());
                },
                0.1f);
        }
    });
}

void BillingGameHandler::payments() { StartRoutine(payement()); }

// Runs as a routine, so the wait does not block the frame; the handle is tested after the wait,
// when the object may have gone.
Engine::Routine BillingGameHandler::payement() {
    co_await Engine::Seconds(kPaymentDelay);
    if (payementPrefab) payementPrefab->SetActive(true);
}

void BillingGameHandler::beltReset() {
    if (!belt) return;
    Engine::Transform& t = belt->transform();
    // Each run begins from the same spot, and the end callback puts the belt back there. The x
    // goes from -107.75 to -100.75, which is 7 units in 1.5 s, and the linear ease keeps the speed
    // even.
    t.SetLocalPosition(glm::vec3(kBeltStartX, kBeltStartY, 0));
    Engine::Handle<Engine::Object> b = belt;
    auto& run = Tweens::MoveX(t, kBeltEndX, 1.5f);
    run.SetDelay(0.2f).SetEase(Engine::Ease::Linear).OnComplete([b] {
        if (b) b->transform().SetLocalPosition(glm::vec3(kBeltStartX, kBeltStartY, 0));
    });
}

void BillingGameHandler::Describe(Engine::Type<BillingGameHandler>& type) {
    type.Field("trolly", &BillingGameHandler::trolly)
        .Field("listPanel", &BillingGameHandler::listPanel)
        .Field("itemPrefab", &BillingGameHandler::itemPrefab)
        .Field("displaySprite", &BillingGameHandler::displaySprite)
        .Field("scanningLight", &BillingGameHandler::scanningLight)
        .Field("CounterRefPoint", &BillingGameHandler::CounterRefPoint)
        .Field("refList", &BillingGameHandler::refList)
        .Field("beepSound", &BillingGameHandler::beepSound)
        .Field("miniGameAudioHandlerl", &BillingGameHandler::miniGameAudioHandlerl)
        .Field("payementPrefab", &BillingGameHandler::payementPrefab)
        .Field("belt", &BillingGameHandler::belt)
        .Field("beltSpriteRenderer", &BillingGameHandler::beltSpriteRenderer)
        .Field("noOfDownobjects", &BillingGameHandler::noOfDownobjects)
        .Field("displayImageVal", &BillingGameHandler::displayImageVal)
        .Operation("ShowDisplayImage", &BillingGameHandler::ShowDisplayImage)
        .Operation("ShowLightEffect", &BillingGameHandler::ShowLightEffect)
        .Operation("TweenTrollyObject", &BillingGameHandler::TweenTrollyObject)
        .Operation("payments", &BillingGameHandler::payments)
        .Operation("beltReset", &BillingGameHandler::beltReset);
}

void CheckOutHandler::Start() {
    // The scroll is set up before the base start, which then runs the common preparation with this
    // class's overrides.
    if (beltSpriteRenderer && beltSpriteRenderer->material)
        beltSpriteRenderer->material->SetVector("scrollSpreed", glm::vec4(1, 0, 0, 0));
    BillingGameHandler::Start();
}

void CheckOutHandler::Describe(Engine::Type<CheckOutHandler>& type) { type.Base<BillingGameHandler>(); }

// A CheckOutHandler is also a BillingGameHandler, so it is ruled out by the cast; that checkout is
// served by MoveObject.
BillingGameHandler* BillingMoveOut::ControllerOn(Engine::Object& o) const {
    auto* c = o.GetComponent<BillingGameHandler>();
    return c && !dynamic_cast<CheckOutHandler*>(c) ? c : nullptr;
}

BillingGameHandler* MoveObject::ControllerOn(Engine::Object& o) const { return o.GetComponent<CheckOutHandler>(); }

void BillingMoveOut::Start() {
    Engine::Object* manager = FindObjectNamed(ManagerName());
    BillingGameHandler* controller = manager ? ControllerOn(*manager) : nullptr;
    // Without a matching checkout nothing is scheduled: the item is neither scanned nor destroyed
    // from here.
    if (!controller) return;
    checkout = Engine::Handle<BillingGameHandler>(controller);
    controller->TweenTrollyObject(&object());
    Engine::Handle<BillingGameHandler> c = checkout;
    Invoke(
        [c] {
            if (c) c->beltReset();
        },
        kBeltDelay);
    Engine::Handle<Engine::Object> self(&object());
    // The timer runs on the checkout, not on the item. SendOut may have destroyed the item long
    // before the 5 s are over, and the handle test then makes this a no-op.
    controller->Invoke(
        [self] {
            if (self) Engine::Object::Destroy(self.get());
        },
        kLifetime);
}

void BillingMoveOut::Update() {
    // Scaling by the frame time keeps the speed independent of the frame rate: a frame of 0.02 s
    // moves the item 10 * 0.02 = 0.2 units.
    if (moveObject)
        transform().SetPosition(transform().position() +
                                glm::vec3(kSpeed * Engine::Runtime::Current().deltaTime(), 0, 0));
}

void BillingMoveOut::Describe(Engine::Type<BillingMoveOut>& type) {
    type.Field("moveObject", &BillingMoveOut::moveObject);
}

void MoveObject::Describe(Engine::Type<MoveObject>& type) { type.Base<BillingMoveOut>(); }

}  // namespace SuperMarket
