/*
 * Maps asset types to catalogue locations by scanning labels one after another, each answer
 * starting the next, and serves loads by matching part of an address. A load returns at once with
 * a shared handle to poll until `done`. A label that finds nothing or repeats a type ends the
 * scan, but what was stored before stays usable.
 */
#include "KidsAppPlugin/Modules/AddressedAssets/AddressedAssetHandler.h"

#include <fmt/format.h>

#include "Engine/Assets/Catalogue.h"
#include "Engine/Core/Log.h"
#include "KidsAppPlugin/Log.h"

namespace KidsAppPlugin::Modules::AddressedAssets {

AddressedAssetHandler::AddressedAssetHandler(std::vector<std::pair<std::string, std::string>> labelsAndTypes)
    : labels_(std::move(labelsAndTypes)) {
    Scan(0);
}

AddressedAssetHandler::~AddressedAssetHandler() { *alive_ = false; }

void AddressedAssetHandler::Scan(size_t next) {
    Engine::Catalogue* catalogue = Engine::Catalogue::Current();
    if (next >= labels_.size() || !catalogue) {
        *scanning_ = false;
        return;
    }
    auto [label, type] = labels_[next];
    // Expires with the handler, so an answer that comes later returns before it touches `this`.
    std::weak_ptr<bool> alive = alive_;
    catalogue->Locate(label, type, [this, alive, next, label, type](std::vector<const Engine::Location*> found) {
        if (alive.expired()) return;
        if (found.empty()) {
            Engine::Log::Error("The asset cache found no locations for {}; its scan ends here", label);
            *scanning_ = false;
            return;
        }
        if (locations_.count(type)) {
            Engine::Log::Error("The asset cache already holds the type of {}; its scan ends here", label);
            *scanning_ = false;
            return;
        }
        // Stored before the next label is asked for, so types become loadable one by one during
        // the scan.
        locations_[type] = std::move(found);
        Scan(next + 1);
    });
}

AddressedAssetHandler::LoadHandle AddressedAssetHandler::LoadOne(const std::string& type,
                                                                 const std::string& assetName) {
    auto list = locations_.find(type);
    if (list == locations_.end()) {
        ::Log::PrintError(fmt::format("No label found: {}", type));
        return nullptr;
    }
    // The first match in catalogue order wins: "Cat" also takes an address with "Cathedral" if
    // that comes first.
    for (const Engine::Location* l : list->second)
        if (l->address.find(assetName) != std::string::npos) {
            ::Log::Print(fmt::format("Loading asset: {}", l->address));
            return Start({l});
        }
    ::Log::PrintError("No asset found: " + assetName);
    return nullptr;
}

AddressedAssetHandler::LoadHandle AddressedAssetHandler::LoadMany(const std::string& type,
                                                                  const std::vector<std::string>& assetNames) {
    auto list = locations_.find(type);
    if (list == locations_.end()) {
        ::Log::PrintError(fmt::format("No label found: {}", type));
        return nullptr;
    }
    std::vector<const Engine::Location*> matched;
    // Results follow the order of the names, but not one to one: a name may add several locations
    // or none, and a location that matches two names is loaded twice.
    for (const std::string& name : assetNames)
        for (const Engine::Location* l : list->second)
            if (l->address.find(name) != std::string::npos) matched.push_back(l);
    return Start(std::move(matched));
}

AddressedAssetHandler::LoadHandle AddressedAssetHandler::Start(std::vector<const Engine::Location*> locations) {
    auto handle = std::make_shared<AssetLoad>();
    // Sized beforehand, so each answer fills the slot of its own location in whatever order they
    // arrive.
    handle->assets.resize(locations.size());
    Engine::Catalogue* catalogue = Engine::Catalogue::Current();
    // Nothing will answer, so the handle is done already; without a catalogue its slots stay null.
    if (!catalogue || locations.empty()) {
        handle->done = true;
        return handle;
    }
    // Holds the full count before the first request, so an immediate answer cannot finish the load
    // early.
    auto left = std::make_shared<size_t>(locations.size());
    for (size_t i = 0; i < locations.size(); ++i)
        catalogue->LoadAsync(*locations[i], [handle, left, i](std::shared_ptr<Engine::Asset> asset) {
            handle->assets[i] = std::move(asset);
            if (--*left == 0) handle->done = true;
        });
    return handle;
}

}  // namespace KidsAppPlugin::Modules::AddressedAssets
