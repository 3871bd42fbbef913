#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/Catalogue.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "_SuperMarket/Scripts/GameDataManager.h"

namespace SuperMarket::CollectTheObjects {

/// The shopping-list banner of the collect-the-objects shelf: an entry for each listed good (child 0 shows it,
/// child 1 is its tick), opened 2 s after it fills. Filling it builds the shelf.
class CTOSetupListItem : public Engine::Component {
public:
    static constexpr float kOpenDelay = 2, kOpenTime = 0.5f, kOpenScaleX = 0.75f;

    SpriteList itemsList;
    std::vector<std::string> itemsStringList;
    static inline std::string itemType;
    std::shared_ptr<Engine::Template> itemsPrefab;
    Engine::Handle<Engine::Object> itemsParent;
    Engine::Handle<Engine::Object> itemsBar;
    std::vector<Engine::Handle<Engine::Object>> itemsBannerList;
    std::shared_ptr<Engine::AudioClip> _listOpenSound;

    static inline Engine::Handle<CTOSetupListItem> Instance;

    void Awake() override;
    void Start() override;
    /// Fills the banner with the shopping list, builds the shelf and opens the banner.
    void PopulateItemsList();

    static void Describe(Engine::Type<CTOSetupListItem>& type);
};

}  // namespace SuperMarket::CollectTheObjects
