#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Assets/Catalogue.h"
#include "Engine/Core/Log.h"

namespace SuperMarket::Scripts::CommonScripts {

/// Loads one asset of the supermarket games by its exact catalogue address. What it loads is never released: it
/// stays for the rest of the run. `done` gets the asset, or null when nothing came of the load.
struct AssetLoader {
    template <class T>
    static void LoadAsset(const std::string& assetAddress, std::function<void(std::shared_ptr<T>)> done) {
        Engine::Catalogue* catalogue = Engine::Catalogue::Current();
        const Engine::Location* where = catalogue ? catalogue->FindExact(assetAddress) : nullptr;
        if (!where || where->type != Engine::AssetTypeName<T>::value) {
            Engine::Log::Error("No {} at {}", Engine::AssetTypeName<T>::value, assetAddress);
            if (done) done(nullptr);
            return;
        }
        catalogue->LoadAsync(*where, [done](std::shared_ptr<Engine::Asset> a) {
            if (done) done(std::dynamic_pointer_cast<T>(a));
        });
    }
};

}  // namespace SuperMarket::Scripts::CommonScripts
