#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Assets/Catalogue.h"
#include "QRV/AssetAddressHelper/WaitForAssetAddressHelper.h"

namespace QRV::AssetAddressHelper {

/// The catalogue loader of the screens and the sequence runner. At start it scans the catalogue for its labels,
/// then loads an asset by a short name: the first location of the asked type whose address contains the name.
/// What it loads without the keep mark is released at the next scene unload.
class AssetAddressHelper {
public:
    /// Label and asset type, scanned in this order.
    using LabelsAndTypes = std::vector<std::pair<std::string, std::string>>;
    static const LabelsAndTypes& DefaultLabels();

    /// Starts a new loader, which becomes `Instance()`, and its scan.
    static void Init(const LabelsAndTypes& labelAndTypes);
    /// The loader; made with the default labels when there is none.
    static AssetAddressHelper& Instance();
    /// Waits while the start-up scan runs.
    static WaitForAssetAddressHelper WaitForInit();
    /// Forgets the loader (between tests, or when the catalogue goes).
    static void Reset();

    /// Starts a load and returns its wait, or nothing (with an error logged, and `onComplete` never called) while the
    /// scan runs, for a type the scan did not find, or when no location matches.
    template <class T>
    std::unique_ptr<WaitForAssetAddressHelper> LoadAsset(const std::string& assetName,
                                                         std::function<void(std::shared_ptr<T>)> onComplete,
                                                         bool doNotDestroyOnLoad) {
        return Load(
            Engine::AssetTypeName<T>::value, assetName,
            [onComplete](std::shared_ptr<Engine::Asset> a) {
                if (onComplete) onComplete(std::dynamic_pointer_cast<T>(a));
            },
            doNotDestroyOnLoad);
    }

    /// The locations found for a type, in scan order.
    const std::vector<const Engine::Location*>* LocationsOf(const std::string& type) const;

private:
    AssetAddressHelper() = default;

public:
    ~AssetAddressHelper() { *alive_ = false; }

private:
    void Scan(LabelsAndTypes labels, size_t next, WaitForAssetAddressHelper done);
    std::unique_ptr<WaitForAssetAddressHelper> Load(const std::string& type, const std::string& assetName,
                                                    std::function<void(std::shared_ptr<Engine::Asset>)> onComplete,
                                                    bool doNotDestroyOnLoad);
    void ReleaseRecorded();

    // Answers of the catalogue can outlive a loader that a later Init replaced; they test this first.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::map<std::string, std::vector<const Engine::Location*>> locations_;
    std::vector<std::string> releaseRecord_;
    int unloadListener_ = 0;
};

}  // namespace QRV::AssetAddressHelper
