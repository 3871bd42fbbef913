#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Routine.h"
#include "Engine/Platform/Http.h"
#include "Engine/Scene/Type.h"
#include "QRV/GameUtils/SingletonBehaviour.h"

namespace Engine {
class Sprite;
}

/// One of the maker's other apps as the screens show it: the cached icon's file name and the link a tile opens.
struct MoreApp {
    std::string spriteName;
    std::string storeLink;
    std::string appleAppId;
    std::string campaignParameter;

    MoreApp(std::string spriteName_, std::string storeLink_)
        : spriteName(std::move(spriteName_)), storeLink(std::move(storeLink_)) {}
};

namespace KidsAppPlugin::Modules::MoreApps {

/// The catalogue as the host writes it: {"moreApps": [{"imageLink": ..., "storeLink": ...}, ...]}; other keys are
/// ignored.
struct MoreAppData {
    struct MoreApp {
        std::string imageLink;
        std::string storeLink;
    };
    std::vector<MoreApp> moreApps;
};

/// The catalogue of the maker's other apps, kept in the file store. When first active it compares the host's
/// version text with the one cached last; it downloads the catalogue and every icon (shrunk to 256 x 256 and kept
/// as PNG) when the version changed or the cache is incomplete, and then offers the list to the screens. Nothing is
/// offered while a download runs; a failure waits for the next start. With no host set nothing is asked for.
///
/// What comes from the host is held to sane sizes; icons are fetched over http or https only, and a name taken from
/// a link must stay inside the cache folder and differ from the catalogue's own file.
class MoreAppsHandler : public QRV::GameUtils::SingletonBehaviour<MoreAppsHandler> {
public:
    static constexpr const char* LocalPath = "MoreApps/";
    static constexpr const char* MoreAppVersionPref = "MoreAppsVersion";
    static constexpr int Dimension = 256;
    static constexpr const char* kVersionPath = "/versionInfo/Dorvi-supermarket_Android.txt";
    static constexpr const char* kCataloguePath = "/Json/Dorvi-supermarket_Android.json";

    static constexpr std::size_t kMaxVersionBytes = 1024;
    static constexpr std::size_t kMaxCatalogueBytes = 1024 * 1024;
    static constexpr std::size_t kMaxIconBytes = 4 * 1024 * 1024;
    static constexpr int kMaxIconSide = 4096;  // pixels, either way
    static constexpr double kTimeout = 15;     // seconds for each request

    bool CanShowMoreApps() const { return canShowMoreApps_; }
    /// In catalogue order; only meaningful while CanShowMoreApps.
    const std::vector<MoreApp>& GetMoreApps() const { return _moreApps; }
    /// The cached icon as a sprite over its whole picture, or null when it is not cached or cannot be read.
    static std::shared_ptr<Engine::Sprite> LoadSprite(const std::string& spriteName);
    /// The text after the last "/" of a link, query and all.
    static std::string LastSegment(const std::string& link);

    void Start() override;
    void OnDestroy() override;

    static void Describe(Engine::Type<MoreAppsHandler>&) {}

private:
    using Entry = MoreAppData::MoreApp;
    using Answer = std::shared_ptr<std::optional<Engine::HttpResponse>>;

    Engine::Routine VersionCheck(std::string host);
    Engine::Routine Download(std::string host);
    Answer Get(const std::string& url, std::size_t maxBytes);
    /// The catalogue of a text; nothing (logged) when it cannot be read or holds no entry.
    static std::optional<MoreAppData> ReadCatalogue(const std::string& text);
    bool IsCacheComplete() const;
    void BuildList();
    bool SaveIcon(const Entry& entry, const std::string& body);

    std::vector<MoreApp> _moreApps;
    std::string _latestVersion;
    std::string _jsonLocalPath;
    bool canShowMoreApps_ = false;
    std::optional<Engine::Http::RequestId> request_;
};

}  // namespace KidsAppPlugin::Modules::MoreApps
