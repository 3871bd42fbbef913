/*
 * Shows the shopping list as a banner and starts the building of the shelf from it. Start folds
 * the bar to zero width; PopulateItemsList creates the entries, adds the listed pictures to the
 * shelf's shared list, has the shelf built and queues the opening. CTOGamePlaySetup::Start must
 * have run beforehand, because it empties that shared list.
 */
#include "_SuperMarket/Scripts/CollectTheObjects/CTOSetupListItem.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Loader.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"
#include "KidsAppPlugin/Modules/AudioHandler/AudioHandler.h"
#include "_SuperMarket/Scripts/CollectTheObjects/CTOGamePlaySetup.h"
#include "_SuperMarket/Scripts/CollectTheObjects/PicturesInternal.h"

namespace SuperMarket::CollectTheObjects {

// The latest instance to wake takes over the static handle through which the cart's judge finds
// the banner entries.
void CTOSetupListItem::Awake() { Instance = Engine::Handle<CTOSetupListItem>(this); }

void CTOSetupListItem::Start() {
    itemsStringList = GameDataManager::listItemStrings;
    itemType = GameDataManager::theme;
    if (itemsParent) itemsParent->transform().SetLocalScale(glm::vec3(0));
    // Only the width is folded away. The height already has its final 0.75, so the opening needs
    // to animate x alone.
    if (itemsBar) itemsBar->transform().SetLocalScale(glm::vec3(0, kOpenScaleX, 0));
}

void CTOSetupListItem::PopulateItemsList() {
    itemsList = GameDataManager::listItemSprites;
    // The shelf and the ticks need a list, with a string for each of its pictures.
    if (itemsList.empty()) {
        Engine::Log::Error("CTOSetupListItem: the shopping list is empty; the collect shelf needs one good at least");
        return;
    }
    // A mismatch is reported but does not stop the build. It matters because the judge finds a
    // string's index in one list and uses it for the entry made from the other.
    if (GameDataManager::listItemStrings.size() != itemsList.size())
        Engine::Log::Error("CTOSetupListItem: the shopping list has {} pictures but {} strings; they must be parallel",
                           itemsList.size(), GameDataManager::listItemStrings.size());
    Engine::Log::Info("itemsList = {}", itemsList.front() ? itemsList.front()->name() : std::string("null"));
    for (const auto& item : itemsList) {
        if (itemsPrefab && itemsPrefab->data && itemsBar) {
            Engine::Object* entry =
                Engine::Loader::Instantiate(*itemsPrefab->data, itemsBar.get(), Engine::Loader::DefaultEnvironment());
            if (!entry->children().empty()) ShowPicture(entry->child(0), item);
            if (item) entry->SetName(item->name());
            // An entry is added even for a null picture, so that the indices keep step with the
            // shopping list.
            itemsBannerList.emplace_back(entry);
        }
        // This happens with or without a banner template, and before the shelf is built, because
        // SetupAllGameSprites works out the number of fillers from what is already in this list.
        CTOGamePlaySetup::itemToPlaceInShelf.push_back(item);
    }
    Engine::Log::Info("Length = {}", CTOGamePlaySetup::itemToPlaceInShelf.size());
    if (CTOGamePlaySetup* shelf = CTOGamePlaySetup::Instance.get())
        shelf->SetupAllGameSprites();
    else
        Engine::Log::Error("CTOSetupListItem: there is no collect shelf to build");
    if (!itemsBar) return;
    Engine::Handle<CTOSetupListItem> self(this);
    Engine::Sequence& s = Engine::Tweens::CreateSequence(object());
    s.AppendInterval(kOpenDelay);
    // The sound hangs on the start of the scaling, so it is heard after the 2 s wait and not when
    // the sequence is created. The bar is fully open at 2.5 s.
    s.Append(Engine::Tweens::ScaleX(itemsBar->transform(), kOpenScaleX, kOpenTime).OnStart([self] {
        auto* audio = KidsAppPlugin::Modules::AudioHandler::AudioHandler::Instance();
        if (self && audio && self->_listOpenSound) audio->PlaySound(self->_listOpenSound);
    }));
}

void CTOSetupListItem::Describe(Engine::Type<CTOSetupListItem>& type) {
    type.Field("itemsPrefab", &CTOSetupListItem::itemsPrefab)
        .Field("itemsParent", &CTOSetupListItem::itemsParent)
        .Field("itemsBar", &CTOSetupListItem::itemsBar)
        .Field("_listOpenSound", &CTOSetupListItem::_listOpenSound)
        .Operation("PopulateItemsList", &CTOSetupListItem::PopulateItemsList);
}

}  // namespace SuperMarket::CollectTheObjects
