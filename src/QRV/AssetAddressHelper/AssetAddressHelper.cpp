/*
 * Keeps a single loader that indexes catalogue locations by asset type and loads from that index.
 * Init replaces the loader and starts a scan that takes one label at a time; Load refuses requests
 * until the scan has lowered the shared wait flag. Completed loads without the keep mark are
 * recorded by address, and the scene-unloaded listener releases them. Catalogue answers arrive
 * through callbacks that check whether their loader still exists before touching its members.
 */
#include "QRV/AssetAddressHelper/AssetAddressHelper.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/Scene.h"

namespace QRV::AssetAddressHelper {
namespace {

std::unique_ptr<AssetAddressHelper> instance;
// Copies share one flag, and Init puts in a fresh wait, so take a copy after Init to follow the
// current scan.
WaitForAssetAddressHelper waitForInit;

Engine::Catalogue& TheCatalogue() {
    Engine::Catalogue* c = Engine::Catalogue::Current();
    if (!c) throw std::logic_error("there is no asset catalogue");
    return *c;
}

}  // namespace

const AssetAddressHelper::LabelsAndTypes& AssetAddressHelper::DefaultLabels() {
    static const LabelsAndTypes labels = {{"GamePrefabs", "Template"},
                                          {"Sprites", "Sprite"},
                                          {"SpriteAtlas", "SpriteAtlas"},
                                          {"Json", "TextAsset"},
                                          {"Audios", "AudioClip"}};
    return labels;
}

void AssetAddressHelper::Init(const LabelsAndTypes& labelAndTypes) {
    waitForInit = WaitForAssetAddressHelper();
    Reset();
    instance.reset(new AssetAddressHelper());
    // The listener below holds this raw pointer, which is valid because Reset removes the listener
    // before it destroys the loader.
    AssetAddressHelper* self = instance.get();
    // Released at each scene unload: what was loaded without the keep mark.
    self->unloadListener_ = Engine::Runtime::Current().scenes().sceneUnloaded.AddListener(
        [self](Engine::Scene&) { self->ReleaseRecorded(); });
    self->Scan(labelAndTypes, 0, waitForInit);
}

AssetAddressHelper& AssetAddressHelper::Instance() {
    if (!instance) Init(DefaultLabels());
    return *instance;
}

WaitForAssetAddressHelper AssetAddressHelper::WaitForInit() { return waitForInit; }

void AssetAddressHelper::Reset() {
    if (instance) {
        // When the runtime is already gone there is no scene list to unregister from, and only the
        // loader is dropped.
        if (auto* rt = Engine::Runtime::TryCurrent())
            rt->scenes().sceneUnloaded.RemoveListener(instance->unloadListener_);
        instance.reset();
    }
}

void AssetAddressHelper::Scan(LabelsAndTypes labels, size_t next, WaitForAssetAddressHelper done) {
    // The end of the chain: with the five default labels, next runs from 0 to 4 and the call with
    // 5 lowers the flag.
    if (next >= labels.size()) {
        done.StopWaiting();
        return;
    }
    auto [label, type] = labels[next];
    TheCatalogue().Locate(label, type,
                          [this, alive = std::weak_ptr<bool>(alive_), labels, next, done, label,
                           type](std::vector<const Engine::Location*> found) {
                              // A replaced loader has been destroyed, so this must come before any
                              // use of its members.
                              if (alive.expired()) return;
                              // A label that has locations, but none of the wanted type, is not
                              // reported.
                              if (found.empty() && TheCatalogue().WithLabel(label).empty())
                                  Engine::Log::Error("No resource locations found for {}", label);
                              // Creates the entry even when nothing was found, so LocationsOf then
                              // gives an empty list, not null.
                              auto& list = locations_[type];
                              list.insert(list.end(), found.begin(), found.end());
                              // The next label starts only after this answer, which keeps the
                              // lists in label order however long each lookup takes.
                              Scan(labels, next + 1, done);
                          });
}

const std::vector<const Engine::Location*>* AssetAddressHelper::LocationsOf(const std::string& type) const {
    auto it = locations_.find(type);
    return it == locations_.end() ? nullptr : &it->second;
}

std::unique_ptr<WaitForAssetAddressHelper> AssetAddressHelper::Load(
    const std::string& type, const std::string& assetName,
    std::function<void(std::shared_ptr<Engine::Asset>)> onComplete, bool doNotDestroyOnLoad) {
    if (waitForInit.keepWaiting()) {
        Engine::Log::Error("AssetAddressHelper is not initialised yet: wait for AssetAddressHelper.WaitForInit first");
        return nullptr;
    }
    const auto* list = LocationsOf(type);
    if (!list) {
        Engine::Log::Error("No asset found of type: {}", type);
        return nullptr;
    }
    const Engine::Location* location = nullptr;
    // The first address containing the name wins: "icon" also matches "big_icon.png" if that was
    // scanned earlier, so names need to be distinctive.
    for (const Engine::Location* l : *list)
        if (l->address.find(assetName) != std::string::npos) {
            location = l;
            break;
        }
    if (!location) {
        Engine::Log::Error("No asset found matching: {}", assetName);
        return nullptr;
    }
    auto wait = std::make_unique<WaitForAssetAddressHelper>();
    // This copy shares its flag with the returned wait, so the caller may drop that wait while the
    // load still runs.
    WaitForAssetAddressHelper done = *wait;
    std::string address = location->address;
    TheCatalogue().LoadAsync(*location, [this, alive = std::weak_ptr<bool>(alive_), onComplete, done, address,
                                         doNotDestroyOnLoad](std::shared_ptr<Engine::Asset> asset) mutable {
        // Called before the flag is lowered, so a routine waiting on the load finds the callback's
        // work done when it resumes.
        if (onComplete) onComplete(asset);
        done.StopWaiting();
        if (!doNotDestroyOnLoad && !alive.expired()) releaseRecord_.push_back(address);
    });
    return wait;
}

void AssetAddressHelper::ReleaseRecorded() {
    // An address loaded twice is recorded twice and so released twice, once per completed load;
    // clearing the list keeps the next unload from releasing it again.
    for (const std::string& address : releaseRecord_) TheCatalogue().Release(address);
    releaseRecord_.clear();
}

}  // namespace QRV::AssetAddressHelper
