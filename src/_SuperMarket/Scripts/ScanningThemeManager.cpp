/*
 * Fills the scanning cart from the shared shopping list and clears goods away once they are sent
 * out. FillCart makes one draggable item for each listed good and, if there is a panel, a fixed
 * copy for display, so the list has to be complete before it runs. SendOut shrinks the item and
 * the display on separate timings, then asks for the next image. MonitorTag keeps a drop place's
 * tag in step with the monitor's picture.
 */
#include "_SuperMarket/Scripts/ScanningThemeManager.h"

#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/Loader.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"
#include "KidsAppPlugin/Modules/Behaviours/DragDropHandler.h"
#include "KidsAppPlugin/PluginManager.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"
#include "_SuperMarket/Scripts/ShelfPicksInternal.h"

namespace SuperMarket {
namespace {

using VexoBase::GameUtils::Scripts::Basic::Draggable;
namespace Tweens = Engine::Tweens;

constexpr int kTiltMin = -30, kTiltMax = 30;  // degrees, upper bound exclusive
constexpr float kSendWait = 0.5f, kBlankTime = 0.2f;
constexpr float kListStep = 1.9f;  // between the list's goods, in the panel's units

glm::quat AboutZ(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }

void Place(Engine::Object& item, const std::shared_ptr<Engine::Sprite>& picture, const std::string& layer, int order) {
    if (auto* r = item.GetComponent<Engine::SpriteRenderer>()) {
        r->sprite = picture;
        r->sortingLayerName = layer;
        r->sortingOrder = order;
    }
}

}  // namespace

void ScanningThemeManager::Beep() {
    if (auto* facade = PluginManager::Instance(); facade && beepSound) facade->PlaySound(beepSound);
}

void ScanningThemeManager::FillCart() {
    const SpriteList& list = GameDataManager::listItemSprites;
    if (!trolly || !itemPrefab || !itemPrefab->data) return;
    // The remainder taken below needs at least one place; with an empty refList it would divide by
    // zero.
    if (!WithinLimit(*this, !refList.empty(), "the cart has no places (refList is empty)")) return;
    Engine::SpriteRenderer* panel = listPanel ? listPanel->GetComponent<Engine::SpriteRenderer>() : nullptr;
    int count = int(list.size());
    for (int i = 0; i < count; ++i) {
        Engine::Object* item =
            Engine::Loader::Instantiate(*itemPrefab->data, trolly.get(), Engine::Loader::DefaultEnvironment());
        Place(*item, list[size_t(i)], "Cart", kCartOrder);
        // Places are reused in turn: with five places, the sixth good shares the first one.
        const auto& place = refList[size_t(i) % refList.size()];
        glm::vec3 at = place ? place->transform().localPosition() : glm::vec3(0);
        // Four goods get the depths -4, -3, -2 and -1. They all share one sorting order, so this
        // keeps goods on the same place at different depths.
        item->transform().SetLocalPosition(glm::vec3(at.x, at.y, float(i - count)));
        item->transform().SetLocalRotation(AboutZ(float(Engine::Random::Shared().Range(kTiltMin, kTiltMax))));
        auto* drag = item->GetComponent<Draggable>();
        if (!item->GetComponent<Engine::Collider2D>()) {
            item->AddComponent<Engine::BoxCollider2D>();
            // The kit's item finds its partner collider only once it has a touch collider.
            if (drag) drag->Entity::Awake();
        }
        if (!item->GetComponent<DragDropHandler>()) item->AddComponent<DragDropHandler>();
        if (!item->GetComponent<MoveObject>()) item->AddComponent<MoveObject>();
        // The tag is the picture's name, the same value MonitorTag gives its place from the
        // monitor's picture.
        if (drag) drag->SetTagToCompare(list[size_t(i)]->name());

        if (!listPanel) continue;
        // The list: a copy of each good, to look at only.
        Engine::Object* copy =
            Engine::Loader::Instantiate(*itemPrefab->data, listPanel.get(), Engine::Loader::DefaultEnvironment());
        // One step above the panel's own order, so that the copy is drawn over the panel and not
        // behind it.
        Place(*copy, list[size_t(i)], panel ? panel->sortingLayerName : "Cart",
              panel ? panel->sortingOrder + 1 : kCartOrder);
        copy->transform().SetLocalScale(glm::vec3(kListScale, kListScale, 1));
        // Centres the row on the panel: three goods stand at -1.9, 0 and 1.9, four at -2.85,
        // -0.95, 0.95 and 2.85.
        copy->transform().SetLocalPosition(glm::vec3(kListStep * (float(i) - float(count - 1) / 2), 0, -0.1f));
        if (auto* d = copy->GetComponent<Draggable>()) {
            d->SetIsDraggable(false);
            d->SetColliderActive(false);
        }
    }
}

// Two timelines run side by side. The sequence waits 0.5 seconds, shrinks the display for 0.2 and
// calls ShowDisplayImage at about 0.7; without a display that call comes at 0.5. The item shrinks
// during the first 0.5 seconds and is destroyed after kSentLifetime.
void ScanningThemeManager::SendOut(Engine::Object* go) {
    // Handles are captured because the manager or the item may be gone before the callbacks run.
    Engine::Handle<ScanningThemeManager> self(this);
    Engine::Handle<Engine::Object> item(go);
    Engine::Sequence& s = Tweens::CreateSequence(object());
    s.AppendInterval(kSendWait);
    if (displaySprite) s.Append(Tweens::Scale(displaySprite->transform(), 0.0f, kBlankTime));
    if (item) Tweens::Scale(item->transform(), 0.0f, kSendWait);
    s.OnComplete([self] {
        if (self) self->ShowDisplayImage();
    });
    if (item)
        Invoke(
            [item] {
                if (item) Engine::Object::Destroy(item.get());
            },
            kSentLifetime);
}

void ScanningThemeManager::Describe(Engine::Type<ScanningThemeManager>& type) { type.Base<CheckOutHandler>(); }

void MonitorTag::Update() {
    if (!monitor || !place || !monitor->sprite) return;
    // Compared every frame but written only on a change; while the monitor has no picture, the
    // last tag stays.
    if (place->tagToCompare != monitor->sprite->name()) place->SetTagToCompare(monitor->sprite->name());
}

void MonitorTag::Describe(Engine::Type<MonitorTag>& type) {
    type.Field("monitor", &MonitorTag::monitor).Field("place", &MonitorTag::place);
}

void Scanning_OnItemClick::Onclick() { Engine::Log::Info("Item Clicked = {}", object().name()); }

}  // namespace SuperMarket
