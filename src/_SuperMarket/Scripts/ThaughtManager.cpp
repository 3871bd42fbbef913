/*
 * Draws a visit's goods at random from the theme's pools, publishes them in the store's shared
 * lists, shows them and plays the opening animation. Start does the picking at once and leaves
 * only the animation to a timed routine, so the lists are filled before the first wait. The pools
 * must be loaded by then, and code that reads the lists, such as WeighingScaleHandler::Awake, must
 * run later.
 */
#include "_SuperMarket/Scripts/ThaughtManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"
#include "KidsAppPlugin/PluginManager.h"

namespace SuperMarket {
namespace {

namespace Tweens = Engine::Tweens;

// Does nothing when there is no PluginManager instance.
void BlockTouch(bool value) {
    if (auto* facade = PluginManager::Instance()) facade->BlockTouch(value);
}

Engine::SpriteRenderer* RendererOf(const Engine::Handle<Engine::Object>& o) {
    return o ? o->GetComponent<Engine::SpriteRenderer>() : nullptr;
}

}  // namespace

void ThaughtManager::Start() {
    obj();
    starting();
}

// Draws without replacement: each pick is erased from `working`, so the caller passes a copy. The
// sprite and its string are pushed together, which keeps index k of both result vectors on the
// same item.
void ThaughtManager::Pick(SpriteList& working, int count, const char* pool, const char* logWord) {
    // A short pool is reported but not fatal: with 2 pictures and a count of 3, the loop stops
    // after two picks when the pool runs empty.
    if (int(working.size()) < count)
        Engine::Log::Error("{}: the {} pool holds {} pictures, fewer than the {} to pick", object().name(), pool,
                           working.size(), count);
    for (int k = 0; k < count && !working.empty(); ++k) {
        int at = Engine::Random::Shared().Range(0, int(working.size()));
        // The pointer is copied out first, because the erase shifts later entries into this
        // position.
        auto picked = working[size_t(at)];
        working.erase(working.begin() + at);
        Engine::Log::Info("{} {}", logWord, picked->name());
        selectedObjectSprites.push_back(picked);
        selectedObjectNames.push_back(ListString(*picked));
    }
}

void ThaughtManager::obj() {
    _main = GameDataManager::allItemSprites;
    _shadow = GameDataManager::shadowAllItemSprites;
    _inner = GameDataManager::allInnerItemSprites;
    _outer = GameDataManager::allOuterItemSprites;
    _down = GameDataManager::allDownItemSprites;
    // The picks shrink these local copies; the member pools stay whole.
    SpriteList inner = _inner, outer = _outer, down = _down;
    // The order matters, because only the first `numObjectsToSpawn` picks are shown. With 3 inner,
    // 4 outer and 2 down picks and 8 to show, all nine enter the shopping list but the last down
    // pick gets no object.
    Pick(inner, noOfInnerObjects, "inner", "inner");
    Pick(outer, noOfOuterObjects, "outer", "outer");
    if (DownObjects) Pick(down, noOfDownobjects, "down", "Down");
    GameDataManager::listItemSprites.insert(GameDataManager::listItemSprites.end(), selectedObjectSprites.begin(),
                                            selectedObjectSprites.end());
    GameDataManager::listItemStrings.insert(GameDataManager::listItemStrings.end(), selectedObjectNames.begin(),
                                            selectedObjectNames.end());

    int shown = numObjectsToSpawn;
    // The smallest supply sets the number shown, which keeps the indexes below in range: 8 wanted
    // with 6 picks, 8 objects and 7 backgrounds gives 6.
    if (int(selectedObjectSprites.size()) < shown || int(objects.size()) < shown || int(backgrounds.size()) < shown) {
        Engine::Log::Error("{}: {} items are to be shown, but there are {} picks, {} objects and {} backgrounds",
                           object().name(), numObjectsToSpawn, selectedObjectSprites.size(), objects.size(),
                           backgrounds.size());
        shown = std::min({shown, int(selectedObjectSprites.size()), int(objects.size()), int(backgrounds.size())});
    }
    // Pick k goes to object k and, faintly, to background k. The white colour leaves the picture's
    // own colours unchanged, so only the alpha of 0.4 shows.
    for (int k = 0; k < shown; ++k) {
        const auto& pick = selectedObjectSprites[size_t(k)];
        if (auto* r = RendererOf(objects[size_t(k)])) r->sprite = pick;
        if (auto* r = RendererOf(backgrounds[size_t(k)])) {
            r->sprite = pick;
            r->color = Engine::Color(1, 1, 1, kFaintAlpha);
        }
    }

    // Silhouettes are found by exact name, at most one per pick. A pick without a match adds
    // nothing, so this list can be shorter than the picks and its indexes need not line up with
    // theirs.
    for (const std::string& name : selectedObjectNames)
        for (const auto& silhouette : _shadow)
            if (silhouette && silhouette->name() == name) {
                selectedBackGroundSprites.push_back(silhouette);
                break;
            }
    GameDataManager::shadowListItemSprites.insert(GameDataManager::shadowListItemSprites.end(),
                                                  selectedBackGroundSprites.begin(), selectedBackGroundSprites.end());
}

void ThaughtManager::starting() { StartRoutine(Starting()); }

Engine::Routine ThaughtManager::Starting() {
    co_await Engine::Seconds(kStartWait);
    // The block is lifted by `listArrived` in ObjectsSetup, which is queued there whether or not a
    // list object is set.
    BlockTouch(true);
    ObjectsSetup();
}

void ThaughtManager::Play(const std::shared_ptr<Engine::AudioClip>& clip) {
    if (miniGameAudioHandler && clip) miniGameAudioHandler->PlaySound(clip);
}

void ThaughtManager::ObjectsSetup() {
    // The callbacks hold a handle and test it, since the component may be gone by the time a tween
    // calls back.
    Engine::Handle<ThaughtManager> self(this);
    Engine::Sequence& s = Tweens::CreateSequence(object());
    s.PrependInterval(kShowDelay);
    if (thaughtBubble)
        s.Append(Tweens::Scale(thaughtBubble->transform(), kBubbleScale, kGrowTime)
                     .SetEase(Engine::Ease::OutBack)
                     .OnStart([self] {
                         if (self) self->Play(self->_bubbleAudioClip);
                     }));
    s.AppendInterval(kBubblePause);
    // Shared by both branches below, so the hint and the release of touch do not depend on a list
    // object. Without one it runs as soon as the pause ends.
    auto listArrived = [self] {
        if (!self) return;
        if (self->handTutorial) self->handTutorial->PlayNextTutorial();
        BlockTouch(false);
    };
    if (list)
        s.Append(Tweens::LocalMoveY(list->transform(), kListY, kGrowTime)
                     .SetEase(Engine::Ease::OutBack)
                     .OnStart([self] {
                         if (self) self->Play(self->_listSlideAudioClip);
                     })
                     .OnComplete(listArrived));
    else
        s.AppendCallback(listArrived);
    if (character) s.Append(Tweens::Scale(character->transform(), 0.0f, kCharacterOut));
    // The character is switched off only after the whole sequence, so its shrinking stays visible.
    s.OnComplete([self] {
        if (self && self->character) self->character->SetActive(false);
    });
}

void ThaughtManager::Describe(Engine::Type<ThaughtManager>& type) {
    type.Field("thaughtBubble", &ThaughtManager::thaughtBubble)
        .Field("list", &ThaughtManager::list)
        .Field("character", &ThaughtManager::character)
        .Field("objects", &ThaughtManager::objects)
        .Field("backgrounds", &ThaughtManager::backgrounds)
        .Field("noOfInnerObjects", &ThaughtManager::noOfInnerObjects)
        .Field("noOfOuterObjects", &ThaughtManager::noOfOuterObjects)
        .Field("DownObjects", &ThaughtManager::DownObjects)
        .Field("noOfDownobjects", &ThaughtManager::noOfDownobjects)
        .Field("numObjectsToSpawn", &ThaughtManager::numObjectsToSpawn)
        .Field("_bubbleAudioClip", &ThaughtManager::_bubbleAudioClip)
        .Field("_listSlideAudioClip", &ThaughtManager::_listSlideAudioClip)
        .Field("handTutorial", &ThaughtManager::handTutorial)
        .Field("miniGameAudioHandler", &ThaughtManager::miniGameAudioHandler)
        .Operation("obj", &ThaughtManager::obj)
        .Operation("starting", &ThaughtManager::starting)
        .Operation("ObjectsSetup", &ThaughtManager::ObjectsSetup);
}

}  // namespace SuperMarket
