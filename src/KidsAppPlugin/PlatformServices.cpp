/*
 * Looks each platform service up at the moment of the call and keeps no pointer to it, so a
 * service installed later is found by the next call; the only state held here is the reachability
 * flag and the memory-only preferences.
 */
#include "KidsAppPlugin/PlatformServices.h"

#include <filesystem>

#include "Engine/Platform/Links.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Services/Services.h"

namespace KidsAppPlugin {
namespace {

bool networkReachable = true;

}  // namespace

Engine::Preferences& PlatformServices::Prefs() {
    // Never saved: it has no file.
    static Engine::Preferences memoryOnly{std::filesystem::path()};
    // Chosen afresh on each call: once the app has preferences, later calls return those, and
    // values written to the memory-only set are not carried over.
    return Engine::Preferences::HasCurrent() ? Engine::Preferences::Current() : memoryOnly;
}

void PlatformServices::SavePrefs() {
    if (Engine::Preferences::HasCurrent()) Engine::Preferences::Current().Save();
}

Engine::AdService* PlatformServices::Ads() { return Engine::Services::Installed().ads; }

Engine::AnalyticsService* PlatformServices::Analytics() { return Engine::Services::Installed().analytics; }

Engine::ReviewService* PlatformServices::Review() { return Engine::Services::Installed().review; }

const Engine::Settings* PlatformServices::Settings() { return Engine::Services::Installed().settings; }

bool PlatformServices::OpenLink(std::string_view url) {
    Engine::Links* links = Engine::Services::Installed().links;
    return links && links->Open(url);
}

bool PlatformServices::NetworkReachable() { return networkReachable; }

void PlatformServices::SetNetworkReachable(bool reachable) { networkReachable = reachable; }

}  // namespace KidsAppPlugin
