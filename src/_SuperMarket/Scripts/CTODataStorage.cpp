/*
 * Reads the theme catalogue from JSON, keeps it in one lasting instance and loads the sprite
 * atlases it names. Awake decides which instance stays and calls Init, which fills the catalogue
 * through CTOFetchData::Parse. GetItemsSpriteList and SetAllSprites then turn catalogue entries
 * into a list of atlas names and pass it to LoadEntries, which loads them one by one through
 * callbacks. Results arrive through the callback rather than as a return value, so the catalogue
 * must be read before either is called.
 */
#include "_SuperMarket/Scripts/CTODataStorage.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Node.h"
#include "Engine/Scene/Object.h"
#include "_SuperMarket/Scripts/AssetLoader.h"
#include "_SuperMarket/Scripts/CollectTheObjects/CTOSetupListItem.h"

namespace SuperMarket {
namespace {

// An absent key and an explicit null both give an empty string; a value of another kind fails on
// its node.
std::string Text(const Engine::Node& map, const char* key) {
    const Engine::Node* n = map.Find(key);
    if (!n || n->IsNull()) return {};
    if (!n->IsString()) n->Fail(std::string("\"") + key + "\" must be a string");
    return n->AsString();
}

// Follows the same rule as Text for absent and null, but a single entry that is not a string, null
// included, fails the whole read.
std::vector<std::string> Texts(const Engine::Node& map, const char* key) {
    std::vector<std::string> out;
    const Engine::Node* n = map.Find(key);
    if (!n || n->IsNull()) return out;
    if (!n->IsList()) n->Fail(std::string("\"") + key + "\" must be an array of strings");
    for (const Engine::Node& e : n->AsList()) {
        if (!e.IsString()) e.Fail(std::string("\"") + key + "\" must hold strings");
        out.push_back(e.AsString());
    }
    return out;
}

// The pointer refers into root and is valid only as long as root is; null means there is nothing
// to read.
const Engine::Node::List* Entries(const Engine::Node& root, const char* key) {
    const Engine::Node* n = root.Find(key);
    if (!n || n->IsNull()) return nullptr;
    if (!n->IsList()) n->Fail(std::string("\"") + key + "\" must be an array");
    return &n->AsList();
}

}  // namespace

CTOFetchData CTOFetchData::Parse(const std::string& json, const std::string& fileName) {
    Engine::Node root = Engine::ParseJson(json, fileName);
    CTOFetchData out;
    if (!root.IsMap()) root.Fail("the theme catalogue must be an object");
    if (auto* list = Entries(root, "eatablesDataArray"))
        for (const Engine::Node& e : *list)
            out.eatablesDataArray.push_back({Text(e, "eatableType"), Text(e, "mainSpriteAtlas"),
                                             Text(e, "shadowSpriteAtlas"), Text(e, "innerSpriteAtlas"),
                                             Text(e, "outerSpriteAtlas"), Text(e, "downSpriteAtlas"),
                                             Texts(e, "objArray")});
    if (auto* list = Entries(root, "gameFlowDataArray"))
        for (const Engine::Node& e : *list)
            out.gameFlowDataArray.push_back({Text(e, "theme"), Texts(e, "gamePrefabsFlow")});
    return out;
}

void CTODataStorage::Awake() {
    // A later copy leaves before Init, so it neither replaces the instance nor parses the text.
    if (instance_ && instance_.get() != this) {
        Engine::Object::Destroy(&object());
        return;
    }
    instance_ = Engine::Handle<CTODataStorage>(this);
    // Detached from its parent first, so that the object does not go away with that parent when
    // the scene changes.
    object().SetParent(nullptr, true);
    Engine::Object::DontDestroyOnLoad(&object());
    Init();
}

void CTODataStorage::OnDestroy() {
    // Only the registered instance clears the handle; the end of a rejected copy must not
    // unregister the live one.
    if (instance_.get() == this) instance_ = {};
}

void CTODataStorage::Init() {
    // Cleared first, and assigned only once Parse has finished, so a failed read leaves an empty
    // catalogue and never a partial or older one.
    fetched_ = {};
    if (!jsonText) {
        Engine::Log::Error("The theme catalogue has no text");
        return;
    }
    try {
        fetched_ = CTOFetchData::Parse(jsonText->text, jsonText->address);
    } catch (const std::exception& e) {
        Engine::Log::Error("The theme catalogue cannot be read: {}", e.what());
    }
}

std::string CTODataStorage::AtlasAddress(const std::string& name) {
    return std::string(AtlasFolder) + name + AtlasExtension;
}

void CTODataStorage::GetItemsSpriteList(const std::string& str, bool shadow, bool inner, bool outer, bool down,
                                        std::function<void(std::optional<SpriteList>)> done) {
    std::vector<std::string> atlases;
    for (const Eatables& e : fetched_.eatablesDataArray) {
        if (str != AllThemes && e.eatableType != str) continue;
        // The first set flag wins in the order shadow, inner, outer, down: with shadow and down
        // both set, the shadow atlas is taken.
        const std::string& name = shadow  ? e.shadowSpriteAtlas
                                  : inner ? e.innerSpriteAtlas
                                  : outer ? e.outerSpriteAtlas
                                  : down  ? e.downSpriteAtlas
                                          : e.mainSpriteAtlas;
        Engine::Log::Info("spriteAtlasAddress name = {}", name);
        atlases.push_back(name);
        // A named theme uses its first match only. A name that matches no theme leaves the list
        // empty, and done then gets an empty list, not the failure value.
        if (str != AllThemes) break;
    }
    LoadEntries(std::move(atlases), 0, {}, std::move(done));
}

void CTODataStorage::LoadEntries(std::vector<std::string> atlases, size_t next, SpriteList result,
                                 std::function<void(std::optional<SpriteList>)> done) {
    // Each finished load calls this method again with next + 1, which keeps the pictures in atlas
    // order. For two atlases the calls come with next at 0, 1 and 2, and the last one delivers the
    // result.
    if (next >= atlases.size()) {
        done(std::move(result));
        return;
    }
    // Built before the capture below moves atlases away, and also kept for the error message.
    std::string address = AtlasAddress(atlases[next]);
    Engine::Handle<CTODataStorage> self(this);
    Scripts::CommonScripts::AssetLoader::LoadAsset<Engine::SpriteAtlas>(
        address, [self, atlases = std::move(atlases), next, result = std::move(result), done,
                  address](std::shared_ptr<Engine::SpriteAtlas> atlas) mutable {
            if (!atlas) {
                Engine::Log::Error("The sprite atlas {} cannot be loaded", address);
                // One failed atlas ends the chain, and the pictures gathered so far are dropped.
                done(std::nullopt);
                return;
            }
            result.insert(result.end(), atlas->sprites.begin(), atlas->sprites.end());
            if (!self) return;
            self->LoadEntries(std::move(atlases), next + 1, std::move(result), std::move(done));
        });
}

void CTODataStorage::SetAllSprites() {
    std::vector<std::string> atlases;
    for (const Eatables& e : fetched_.eatablesDataArray) {
        Engine::Log::Info("spriteAtlasAddress name = {}", e.mainSpriteAtlas);
        atlases.push_back(e.mainSpriteAtlas);
    }
    // The pictures themselves are not used here; the callback only needs to know that every load
    // succeeded. The banner is looked up at that point, not before loading, because it may go away
    // in between.
    LoadEntries(std::move(atlases), 0, {}, [](std::optional<SpriteList> loaded) {
        if (!loaded) return;
        if (auto* banner = CollectTheObjects::CTOSetupListItem::Instance.get())
            banner->PopulateItemsList();
        else
            Engine::Log::Info("The collect banner is gone; it is not filled");
    });
}

void CTODataStorage::Describe(Engine::Type<CTODataStorage>& type) {
    type.Field("jsonText", &CTODataStorage::jsonText).Operation("Init", &CTODataStorage::Init);
}

}  // namespace SuperMarket
