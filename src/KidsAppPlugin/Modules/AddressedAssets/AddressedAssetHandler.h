#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Assets/Asset.h"

namespace Engine {
struct Location;
}

namespace KidsAppPlugin::Modules::AddressedAssets {

/// The facade's own cache of catalogue locations by type, filled by a scan of its labels when it is made. Nothing
/// waits for the scan; a load asked for before it has stored the type finds no label.
class AddressedAssetHandler {
public:
    /// One load of one or more locations; `done` once all of them have answered (a failed one leaves a null).
    struct AssetLoad {
        std::vector<std::shared_ptr<Engine::Asset>> assets;
        bool done = false;
    };
    using LoadHandle = std::shared_ptr<AssetLoad>;

    /// Scans `labelsAndTypes` (label, asset type) in order.
    explicit AddressedAssetHandler(std::vector<std::pair<std::string, std::string>> labelsAndTypes);
    ~AddressedAssetHandler();
    AddressedAssetHandler(const AddressedAssetHandler&) = delete;
    AddressedAssetHandler& operator=(const AddressedAssetHandler&) = delete;

    /// The first location of the type whose address contains the name; null (logged) when there is none.
    template <class T>
    LoadHandle Load(const std::string& assetName) {
        return LoadOne(Engine::AssetTypeName<T>::value, assetName);
    }
    /// Every location of the type that each name is part of, in order, in one load; null when the type is unknown.
    template <class T>
    LoadHandle Load(const std::vector<std::string>& assetNames) {
        return LoadMany(Engine::AssetTypeName<T>::value, assetNames);
    }

    bool scanning() const { return *scanning_; }

private:
    void Scan(size_t next);
    LoadHandle LoadOne(const std::string& type, const std::string& assetName);
    LoadHandle LoadMany(const std::string& type, const std::vector<std::string>& assetNames);
    LoadHandle Start(std::vector<const Engine::Location*> locations);

    std::vector<std::pair<std::string, std::string>> labels_;
    std::map<std::string, std::vector<const Engine::Location*>> locations_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::shared_ptr<bool> scanning_ = std::make_shared<bool>(true);
};

}  // namespace KidsAppPlugin::Modules::AddressedAssets
