/*
 * Keeps a local copy of a downloadable app catalogue with its icons, and offers the list once that
 * copy is complete. Start launches a routine that compares the server's version text with the
 * stored one, then either builds the list from the cache or downloads the catalogue and each icon
 * in turn. The version is stored after everything has been saved, so a broken download is tried
 * again at a later start. Requests run one at a time, since request_ has room for just one.
 */
#include "KidsAppPlugin/Modules/MoreApps/MoreAppsHandler.h"

#include <span>

#include "Engine/Core/Log.h"
#include "Engine/Core/Node.h"
#include "Engine/Graphics/GraphicsDevice.h"
#include "Engine/Graphics/GraphicsError.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Platform/Settings.h"
#include "Engine/Services/Services.h"
#include "KidsAppPlugin/Log.h"
#include "KidsAppPlugin/Modules/Misc/TextureScaler.h"
#include "KidsAppPlugin/PlatformServices.h"
#include "Library/Extensions/StorageManager.h"

namespace KidsAppPlugin::Modules::MoreApps {
namespace {

using Library::Extensions::StorageManager;

// Narrower than MoreAppTiles::IsOpenable: a market link cannot deliver an icon.
bool IsWebLink(const std::string& link) { return link.starts_with("http://") || link.starts_with("https://"); }

// A view without a copy; the string must outlive the span.
std::span<const std::byte> Bytes(const std::string& s) {
    return {reinterpret_cast<const std::byte*>(s.data()), s.size()};
}

}  // namespace

std::string MoreAppsHandler::LastSegment(const std::string& link) {
    std::size_t slash = link.find_last_of('/');
    return slash == std::string::npos ? link : link.substr(slash + 1);
}

void MoreAppsHandler::Start() {
    _jsonLocalPath = std::string(LocalPath) + LastSegment(kCataloguePath);
    const Engine::Settings* settings = PlatformServices::Settings();
    const std::string host = settings ? settings->moreAppsHost : std::string();
    if (host.empty() || !Engine::Services::Installed().http) {
        canShowMoreApps_ = false;
        return;
    }
    StartRoutine(VersionCheck(host));
}

void MoreAppsHandler::OnDestroy() {
    // A request still under way is cancelled, as nobody will be waiting for its answer.
    if (request_)
        if (Engine::Http* http = Engine::Services::Installed().http) http->Cancel(*request_);
    SingletonBehaviour::OnDestroy();
}

MoreAppsHandler::Answer MoreAppsHandler::Get(const std::string& url, std::size_t maxBytes) {
    // The callback and the waiting routine share this slot, so a response can still be written if
    // the routine has gone. It stays empty until the response arrives, which is what the routines
    // wait for.
    auto answer = std::make_shared<std::optional<Engine::HttpResponse>>();
    request_ =
        Engine::Services::http().Get(url, [answer](Engine::HttpResponse response) { *answer = std::move(response); },
                                     {.timeout = kTimeout, .maxBytes = maxBytes});
    return answer;
}

// The host is taken by value: the routine outlives Start's local string, and a reference would
// dangle after the first wait.
Engine::Routine MoreAppsHandler::VersionCheck(std::string host) {
    Answer version = Get(host + kVersionPath, kMaxVersionBytes);
    Engine::Until answered([version] { return version->has_value(); });
    co_await answered;
    // Once answered there is nothing left to cancel, so OnDestroy must not find an old request
    // here.
    request_.reset();
    if (!(*version)->Ok()) {
        ::Log::Print("Version check failed");
        // Without a reachable server a complete cache still gives a list.
        if (IsCacheComplete())
            BuildList();
        else
            canShowMoreApps_ = false;
        co_return;
    }
    _latestVersion = (*version)->body;
    ::Log::Print("Latest version: " + _latestVersion);
    // Any difference counts, not just a higher number. A missing preference reads as "", so a
    // first run with a non-empty version downloads.
    if (_latestVersion != PlatformServices::Prefs().GetString(MoreAppVersionPref, "")) {
        co_await Download(host);
    } else if (IsCacheComplete()) {
        BuildList();
    } else {
        // The version matches but files are missing or unreadable, so the storage is cleared
        // before everything is fetched anew.
        StorageManager::EraseEverything();
        co_await Download(host);
    }
}

Engine::Routine MoreAppsHandler::Download(std::string host) {
    ::Log::Print("Downloading more apps");
    Answer catalogue = Get(host + kCataloguePath, kMaxCatalogueBytes);
    Engine::Until cataloguaAnswered([catalogue] { return catalogue->has_value(); });
    co_await cataloguaAnswered;
    request_.reset();
    if (!(*catalogue)->Ok()) {
        ::Log::Print("Failed to get json");
        canShowMoreApps_ = false;
        co_return;
    }
    // Parsed before it is written, so a malformed or empty catalogue does not replace the cached
    // one.
    std::optional<MoreAppData> data = ReadCatalogue((*catalogue)->body);
    if (!data) {
        canShowMoreApps_ = false;
        co_return;
    }
    try {
        StorageManager::Write(_jsonLocalPath, (*catalogue)->body);
    } catch (const Library::Extensions::StorageError& e) {
        ::Log::Print(std::string("Exception caught: ") + e.what());
        canShowMoreApps_ = false;
        co_return;
    }
    const std::string catalogueName = LastSegment(_jsonLocalPath);
    for (const Entry& entry : data->moreApps) {
        const std::string name = LastSegment(entry.imageLink);
        bool saved = false;
        // An icon whose name equals the catalogue's would overwrite the file written just above,
        // so it is refused like an unusable link.
        if (IsWebLink(entry.imageLink) && name != catalogueName && StorageManager::IsSafeName(LocalPath + name)) {
            Answer icon = Get(entry.imageLink, kMaxIconBytes);
            Engine::Until iconAnswered([icon] { return icon->has_value(); });
            co_await iconAnswered;
            request_.reset();
            saved = (*icon)->Ok() && SaveIcon(entry, (*icon)->body);
        }
        // One failed icon stops the whole download. The new version is not stored, so the next
        // start sees either a different version or an incomplete cache and downloads again.
        if (!saved) {
            ::Log::Print("Failed to download " + entry.imageLink);
            canShowMoreApps_ = false;
            co_return;
        }
    }
    // Checks the files on disk rather than trusting the loop, and only then records the version.
    if (IsCacheComplete()) {
        PlatformServices::Prefs().SetString(MoreAppVersionPref, _latestVersion);
        BuildList();
    }
}

bool MoreAppsHandler::SaveIcon(const Entry& entry, const std::string& body) {
    try {
        Engine::Image picture = Engine::Image::LoadFromMemory(Bytes(body), entry.imageLink);
        // Empty or oversized pictures are refused before any scaling; a side of exactly
        // kMaxIconSide still passes.
        if (picture.empty() || picture.width() > kMaxIconSide || picture.height() > kMaxIconSide) return false;
        Engine::Image icon = Misc::TextureScaler::Scaled(picture, Dimension, Dimension);
        // The file keeps the name from the link but holds PNG data, even if that name ends in
        // ".jpg".
        StorageManager::Write(LocalPath + LastSegment(entry.imageLink), icon.EncodePng());
        return true;
    } catch (const Engine::GraphicsError& e) {
        ::Log::Print(std::string("Exception caught: ") + e.what());
    } catch (const Library::Extensions::StorageError& e) {
        ::Log::Print(std::string("Exception caught: ") + e.what());
    }
    return false;
}

// Used for both the downloaded text and the cached file, so the two follow the same rules. An
// entry without links is kept with empty strings, while a list with no entries counts as a
// failure.
std::optional<MoreAppData> MoreAppsHandler::ReadCatalogue(const std::string& text) {
    MoreAppData data;
    try {
        const Engine::Node root = Engine::ParseJson(text, "more apps catalogue");
        const Engine::Node* apps = root.Find("moreApps");
        if (!apps) throw Engine::DataError({}, "the catalogue has no \"moreApps\"");
        for (const Engine::Node& app : apps->AsList()) {
            Entry e;
            if (const Engine::Node* image = app.Find("imageLink")) e.imageLink = image->AsString();
            if (const Engine::Node* store = app.Find("storeLink")) e.storeLink = store->AsString();
            data.moreApps.push_back(std::move(e));
        }
    } catch (const Engine::DataError& e) {
        ::Log::Print(std::string("Exception caught: ") + e.what());
        return std::nullopt;
    }
    ::Log::Print(std::to_string(data.moreApps.size()));
    if (data.moreApps.empty()) return std::nullopt;
    return data;
}

// Tests that the catalogue parses and that a file exists for each icon. It does not decode the
// icons, so a damaged one shows up later as a null sprite.
bool MoreAppsHandler::IsCacheComplete() const {
    if (!StorageManager::IsFileExist(_jsonLocalPath)) return false;
    std::optional<MoreAppData> data = ReadCatalogue(StorageManager::ReadNow(_jsonLocalPath, ""));
    if (!data) return false;
    for (const Entry& entry : data->moreApps) {
        const std::string name = LastSegment(entry.imageLink);
        if (name.empty() || !StorageManager::IsSafeName(LocalPath + name) ||
            !StorageManager::IsFileExist(LocalPath + name))
            return false;
    }
    return true;
}

void MoreAppsHandler::BuildList() {
    // Cleared first, so a catalogue that cannot be read leaves an empty list and not the previous
    // one.
    _moreApps.clear();
    std::optional<MoreAppData> data = ReadCatalogue(StorageManager::ReadNow(_jsonLocalPath, ""));
    if (!data) {
        canShowMoreApps_ = false;
        return;
    }
    // The icon's file name serves as the sprite name, which LoadSprite later joins to LocalPath
    // again.
    for (const Entry& entry : data->moreApps) _moreApps.emplace_back(LastSegment(entry.imageLink), entry.storeLink);
    canShowMoreApps_ = true;
}

// Reads and decodes the file on each call, without a cache. An unusable path, no graphics device,
// an unreadable file or a failed decode all give null.
std::shared_ptr<Engine::Sprite> MoreAppsHandler::LoadSprite(const std::string& spriteName) {
    std::optional<std::string> path = StorageManager::GetFullPath(std::string(LocalPath) + spriteName);
    if (!path || !Engine::GraphicsDevice::Current()) return nullptr;
    std::optional<std::string> bytes = Engine::Files::ReadFile(*path);
    if (!bytes) return nullptr;
    try {
        Engine::Image picture = Engine::Image::LoadFromMemory(Bytes(*bytes), *path);
        auto sprite = std::make_shared<Engine::Sprite>();
        sprite->texture = Engine::Texture::Create(picture);
        // The sprite covers the whole picture, with its pivot in the centre.
        sprite->rect = {0, 0, picture.width(), picture.height()};
        sprite->pivot = {0.5f, 0.5f};
        return sprite;
    } catch (const Engine::GraphicsError& e) {
        ::Log::Print(std::string("Exception caught: ") + e.what());
        return nullptr;
    }
}

}  // namespace KidsAppPlugin::Modules::MoreApps
