#pragma once

#include <string_view>

namespace Engine {
class AdService;
class AnalyticsService;
class ReviewService;
class Preferences;
struct Settings;
}  // namespace Engine

namespace KidsAppPlugin {

/// The framework's one door to the platform: the preferences, the settings, the links and the outside services that
/// the app installs (Engine::Preferences::Current, Engine::Services). Every framework class reaches the platform
/// through here; what is not installed answers null, and its users then do without.
struct PlatformServices {
    /// The preferences in use: the app's, or values kept in memory only when there are none.
    static Engine::Preferences& Prefs();
    /// Saves the preferences now, when they are the app's.
    static void SavePrefs();
    static Engine::AdService* Ads();
    static Engine::AnalyticsService* Analytics();
    static Engine::ReviewService* Review();
    static const Engine::Settings* Settings();
    /// Hands a link to the system; false when there is no way to open links or it was refused.
    static bool OpenLink(std::string_view url);
    /// Whether the device reports a network. The local services need none, so it holds unless a test says not.
    static bool NetworkReachable();
    static void SetNetworkReachable(bool reachable);
};

}  // namespace KidsAppPlugin
