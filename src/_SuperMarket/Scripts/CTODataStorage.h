#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Assets/Catalogue.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "_SuperMarket/Scripts/GameDataManager.h"

namespace SuperMarket {

/// A theme of the catalogue: the atlases of its five picture sets.
struct Eatables {
    std::string eatableType;
    std::string mainSpriteAtlas, shadowSpriteAtlas, innerSpriteAtlas, outerSpriteAtlas, downSpriteAtlas;
    std::vector<std::string> objArray;
};

/// The ordered game list of a theme, for the collect-the-objects flow.
struct GameFlow {
    std::string theme;
    std::vector<std::string> gamePrefabsFlow;
};

/// The theme catalogue as read from its JSON text.
struct CTOFetchData {
    std::vector<Eatables> eatablesDataArray;
    std::vector<GameFlow> gameFlowDataArray;

    /// Absent keys leave their fields empty; unknown keys are ignored. Throws `Engine::DataError` on text that is
    /// not JSON or a key of the wrong kind.
    static CTOFetchData Parse(const std::string& json, const std::string& fileName);
};

/// Holds the theme catalogue for the run: the first instance moves to the top of the scene, survives scene
/// changes and parses `jsonText`; a later copy destroys its own object.
class CTODataStorage : public Engine::Component {
public:
    static constexpr const char* AtlasFolder = "Assets/_SuperMarket/Sprites/AllSpriteAtlas/";
    static constexpr const char* AtlasExtension = ".spriteatlas";
    static constexpr const char* AllThemes = "All";

    std::shared_ptr<Engine::TextAsset> jsonText;

    static CTODataStorage* Instance() { return instance_.get(); }

    void Awake() override;
    void OnDestroy() override;
    /// Parses `jsonText` again.
    void Init();
    const CTOFetchData& catalogue() const { return fetched_; }

    /// Loads the pictures of one atlas kind (main when no flag is set, else the first set flag) for `str`, or for
    /// every theme when it is "All"; `done` gets them in atlas order, or nothing when an atlas fails to load.
    void GetItemsSpriteList(const std::string& str, bool shadow, bool inner, bool outer, bool down,
                            std::function<void(std::optional<SpriteList>)> done);
    /// Loads every theme's main atlas, one after another, then has the collect shelf's banner fill itself; a banner
    /// that is gone by then is skipped, and an atlas that fails stops it there.
    void SetAllSprites();
    /// The catalogue address of the atlas named `name`.
    static std::string AtlasAddress(const std::string& name);

    /// The forward shuffle: each position from the first takes a random element of those not yet placed.
    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        int count = int(list.size());
        for (int i = 0; i < count; ++i) {
            int j = Engine::Random::Shared().Range(i, count);
            std::swap(list[size_t(i)], list[size_t(j)]);
        }
    }

    static void Describe(Engine::Type<CTODataStorage>& type);

private:
    void LoadEntries(std::vector<std::string> atlases, size_t next, SpriteList result,
                     std::function<void(std::optional<SpriteList>)> done);

    static inline Engine::Handle<CTODataStorage> instance_;
    CTOFetchData fetched_;
};

}  // namespace SuperMarket
