/*
 * Fills the thought bubble and the list panel from the goods and silhouettes held by
 * `GameDataManager`, then queues the intro as one tween sequence and asks the scene loader to lift
 * its cover. Both sprite lists must be filled before `Start`, which reads them once. Bubble place,
 * list place, good and silhouette are matched by index.
 */
#include "_SuperMarket/Scripts/CollectTheObjects/ThoughBubbleManager.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"
#include "KidsAppPlugin/Modules/AudioHandler/AudioHandler.h"
#include "_SuperMarket/Scripts/CollectTheObjects/PicturesInternal.h"
#include "_SuperMarket/Scripts/CollectTheObjects/SceneLoader.h"
#include "_SuperMarket/Scripts/GameDataManager.h"

namespace SuperMarket::CollectTheObjects {

namespace Tweens = Engine::Tweens;

// Without an audio handler or a clip the intro simply runs on in silence.
void ThoughBubbleManager::Play(const std::shared_ptr<Engine::AudioClip>& clip) {
    auto* audio = KidsAppPlugin::Modules::AudioHandler::AudioHandler::Instance();
    if (audio && clip) audio->PlaySound(clip);
}

void ThoughBubbleManager::Start() {
    // Scaled to nothing here so that the later tween grows the bubble from zero.
    if (thoughBubble) thoughBubble->transform().SetLocalScale(glm::vec3(0));
    if (listObject) _startingPosition = listObject->transform().localPosition();
    Engine::Log::Info("SetupGameScreen");
    _totalObjects = int(ThoughtBubbleSprites.size());
    Engine::Log::Info(" _totalObjects = {}", _totalObjects);
    const auto& items = GameDataManager::listItemSprites;
    const auto& shadows = GameDataManager::shadowListItemSprites;
    // Each place of the bubble shows a good of the list, each list place its silhouette.
    size_t shown = size_t(_totalObjects);
    if (ListObjects.size() < shown || items.size() < shown || shadows.size() < shown) {
        Engine::Log::Error(
            "ThoughBubbleManager: {} bubble places need as many list places, goods and silhouettes; there are {}, {} "
            "and {}",
            _totalObjects, ListObjects.size(), items.size(), shadows.size());
        // Cut to the shortest list, so the loop below can index all four without further checks: 3
        // bubble places with only 2 goods fill 2 places.
        shown = std::min({shown, ListObjects.size(), items.size(), shadows.size()});
    }
    for (size_t i = 0; i < shown; ++i) {
        if (Engine::Object* place = ListObjects[i].get()) {
            // The silhouette goes on the first child, not on the place itself; the place is then
            // hidden.
            if (!place->children().empty()) ShowPicture(place->child(0), shadows[i]);
            place->SetActive(false);
        }
        if (ThoughtBubbleSprites[i]) ThoughtBubbleSprites[i]->sprite = items[i];
    }
    // The callbacks run seconds later, so they go through a handle that can be tested rather than
    // a bare `this`.
    Engine::Handle<ThoughBubbleManager> self(this);
    Engine::Sequence& s = Tweens::CreateSequence(object());
    // With every object set, the bubble grows from 0.5 s to 1 s, is looked at until 3 s, the list
    // slides until 3.5 s and the character is gone at 3.7 s. A missing object drops its own step,
    // but the pauses remain.
    s.AppendInterval(kStartDelay);
    if (thoughBubble)
        s.Append(Tweens::Scale(thoughBubble->transform(), kBubbleScale, kGrowTime)
                     .SetEase(Engine::Ease::OutBack)
                     .OnStart([self] {
                         if (self) self->Play(self->_bubbleAudioClip);
                     }));
    s.AppendInterval(kLook);
    if (listObject)
        s.Append(Tweens::LocalMoveY(listObject->transform(), kListY, kSlideTime)
                     .SetEase(Engine::Ease::OutBack)
                     .OnStart([self] {
                         if (self) self->Play(self->_listSlideAudioClip);
                     }));
    if (Character) s.Append(Tweens::Scale(Character->transform(), 0.0f, kShrinkTime));
    s.OnComplete([self] {
        if (self && self->Character) self->Character->SetActive(false);
    });
    // Comes last, so the pictures are in place and the bubble is shrunk before the cover lifts. If
    // the cover is already lifting, this does nothing.
    if (SceneLoader* loader = SceneLoader::Instance()) loader->RevealScene();
}

void ThoughBubbleManager::Describe(Engine::Type<ThoughBubbleManager>& type) {
    type.Field("thoughBubble", &ThoughBubbleManager::thoughBubble)
        .Field("listObject", &ThoughBubbleManager::listObject)
        .Field("Character", &ThoughBubbleManager::Character)
        .Field("ThoughtBubbleSprites", &ThoughBubbleManager::ThoughtBubbleSprites)
        .Field("ListObjects", &ThoughBubbleManager::ListObjects)
        .Field("_bubbleAudioClip", &ThoughBubbleManager::_bubbleAudioClip)
        .Field("_listSlideAudioClip", &ThoughBubbleManager::_listSlideAudioClip);
}

}  // namespace SuperMarket::CollectTheObjects
