/*
 * Checks items dropped on the cart against the strings still to be collected and animates the
 * verdict. OnItemClick keeps two lists apart: the full shopping list finds the banner entry, while
 * the shrinking tempStringList decides what still counts. A rejected item goes to GoBack, an
 * accepted one to FlyToCart, whose sequence calls CheckCompletion when it ends. The list is thus
 * shortened at the drop, but the game is completed only after an animation.
 */
#include "_SuperMarket/Scripts/CollectTheObjects/CTOMoveObjectToTarget.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"
#include "KidsAppPlugin/Modules/AudioHandler/AudioHandler.h"
#include "_SuperMarket/Scripts/CollectTheObjects/CTOGamePlaySetup.h"
#include "_SuperMarket/Scripts/CollectTheObjects/CTOSetupListItem.h"
#include "_SuperMarket/Scripts/CollectTheObjects/GameFlowManager.h"
#include "_SuperMarket/Scripts/CollectTheObjects/PicturesInternal.h"
#include "_SuperMarket/Scripts/CollectTheObjects/SceneLoader.h"
#include "_SuperMarket/Scripts/GameDataManager.h"
#include "_SuperMarket/Scripts/ObjectsData.h"

namespace SuperMarket::CollectTheObjects {
namespace {

namespace Tweens = Engine::Tweens;
using KidsAppPlugin::Modules::AudioHandler::AudioHandler;

// Gives the index of the first match, or -1 when the string is not in the list.
int Position(const std::vector<std::string>& list, const std::string& s) {
    auto it = std::find(list.begin(), list.end(), s);
    return it == list.end() ? -1 : int(it - list.begin());
}

}  // namespace

void CTOMoveObjectToTarget::Start() {
    Instance = Engine::Handle<CTOMoveObjectToTarget>(this);
    _index = 0;
    _copyList = false;
    if (refList.empty()) Engine::Log::Error("CTOMoveObjectToTarget: the cart has no slot; it needs one at least");
}

void CTOMoveObjectToTarget::OnItemClick(std::vector<Engine::Object*> hitObjectsList, Engine::Object* target) {
    const auto& strings = GameDataManager::listItemStrings;
    for (Engine::Object* item : hitObjectsList) {
        if (!item || !target) continue;
        Engine::Log::Info("hitObject = {}", item->name());
        Engine::Log::Info("target = {}", target->name());
        item->SetParent(target);
        // The working copy is taken at the first judged item, so the shopping list must be
        // complete by then; later changes to it do not reach the copy.
        if (!_copyList) {
            tempStringList = strings;
            _copyList = true;
        }
        Engine::Log::Info("tempStringList = {}", tempStringList.size());
        Engine::Log::Info("GameDataManager.CTOALLDATA.listItemStrings = {}", strings.size());
        auto picture = PictureOf(item);
        std::string s = picture ? ListString(*picture) : std::string();
        // The two indices drift apart as goods are collected. With apple, milk and egg listed and
        // apple already in, egg is at 2 in the full list, which is its banner entry, but at 1 in
        // tempStringList.
        int idx = Position(strings, s);
        int j = Position(tempStringList, s);
        // This covers goods that were never listed as well as listed ones whose string has already
        // been used up.
        if (j < 0) {
            GoBack(*item);
            continue;
        }
        Engine::Log::Info("target.name = {}", target->name());
        Engine::Log::Info("index2");
        tempStringList.erase(tempStringList.begin() + j);
        CTOSetupListItem* banner = CTOSetupListItem::Instance.get();
        // A missing banner or entry only skips the tick; the item still counts as collected.
        if (banner && idx >= 0 && size_t(idx) < banner->itemsBannerList.size())
            if (Engine::Object* entry = banner->itemsBannerList[size_t(idx)].get()) {
                if (entry->children().size() > 1) entry->child(1)->SetActive(true);
                if (!entry->children().empty()) Tint(entry->child(0), Engine::Color(kGrey, kGrey, kGrey, 1));
                Tint(entry, Engine::Color(kGrey, kGrey, kGrey, 1));
            }
        Engine::Log::Info("hitobject = {}", item->name());
        item->SetParent(target);
        FlyToCart(*item);
        if (CTOGamePlaySetup* shelf = CTOGamePlaySetup::Instance.get()) shelf->EndTutorial();
    }
}

// The return itself is left to the item's ObjectsData record; an item without one gets just the
// sound and the shake. The shake turns about z alone, so the flat picture does not tilt out of its
// plane.
void CTOMoveObjectToTarget::GoBack(Engine::Object& item) {
    if (auto* record = item.GetComponent<ObjectsData>()) record->ResetObjectStats(true);
    if (auto* audio = AudioHandler::Instance()) audio->PlayWrongSound();
    Tweens::ShakeRotation(item.transform(), kShakeTime, glm::vec3(0, 0, kShakeStrength), kShakeVibrato,
                          kShakeRandomness, true);
}

void CTOMoveObjectToTarget::FlyToCart(Engine::Object& item) {
    Engine::Transform& t = item.transform();
    if (_starParticleSystem) {
        _starParticleSystem->transform().SetPosition(glm::vec2(t.position()));
        _starParticleSystem->Play();
    }
    if (auto* r = item.GetComponent<Engine::SpriteRenderer>()) {
        r->sortingLayerName = kCartLayer;
        r->sortingOrder = kCartOrder;
    }
    glm::vec3 p = t.position();
    t.SetPosition(glm::vec3(p.x, p.y, 0));
    Engine::Handle<CTOMoveObjectToTarget> self(this);
    Engine::Sequence& s = Tweens::CreateSequence(item);
    // The steps run one after the other: 0.5 s up by 1.5 units, the right sound, then 0.5 s to the
    // slot. Without a usable slot the item only rises, and the completion check still follows.
    s.Append(Tweens::MoveY(t, p.y + kRise, kRiseTime).OnComplete([] {
        if (auto* audio = AudioHandler::Instance()) audio->PlayRightSound();
    }));
    if (!refList.empty() && refList[size_t(_index)]) {
        glm::vec3 slot = refList[size_t(_index)]->transform().position();
        s.Append(Tweens::Move(t, glm::vec3(glm::vec2(slot), 0), kFlyTime));
    }
    s.OnComplete([self] {
        if (self) self->CheckCompletion();
    });
    // The box goes off while the flight is still running, so the item cannot be picked up in
    // mid-air.
    if (auto* box = item.GetComponent<Engine::BoxCollider2D>()) box->SetEnabled(false);
    // Slots are reused in turn when there are more goods than slots: with three slots the order is
    // 0, 1, 2, 0. The empty test also avoids a remainder by zero.
    if (!refList.empty()) _index = (_index + 1) % int(refList.size());
}

void CTOMoveObjectToTarget::CheckCompletion() {
    // Each accepted item ends up here. When several are in flight as the last string is removed,
    // the first to finish completes the game, and _completed keeps the others from doing it again.
    if (!tempStringList.empty() || _completed) return;
    _completed = true;
    Engine::Log::Info("Game Completed ");
    if (GameFlowManager* flow = GameFlowManager::Instance()) flow->LoadScene(SceneLoader::CollectTheObjects_GameScene);
    onGameComplete();
}

void CTOMoveObjectToTarget::Describe(Engine::Type<CTOMoveObjectToTarget>& type) {
    type.Field("refList", &CTOMoveObjectToTarget::refList)
        .Field("_starParticleSystem", &CTOMoveObjectToTarget::_starParticleSystem)
        .Event("onGameComplete", &CTOMoveObjectToTarget::onGameComplete);
}

}  // namespace SuperMarket::CollectTheObjects
