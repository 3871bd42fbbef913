#pragma once

#include <string_view>

namespace Engine {
class AdService;
class AnalyticsService;
class Links;
class Preferences;
class ReviewService;
struct Settings;
}  // namespace Engine

namespace KidsAppPlugin {

/// The framework's one door to the platform: preferences, settings, links and the outside services. The app hands
/// them over at start and tests hand over their own; every framework class reaches the platform through here. Any
/// of them may be missing, and its users then do without.
struct PlatformServices {
    Engine::Preferences* preferences = nullptr;
    const Engine::Settings* settings = nullptr;
    Engine::Links* links = nullptr;
    Engine::AdService* ads = nullptr;
    Engine::AnalyticsService* analytics = nullptr;
    Engine::ReviewService* review = nullptr;
    /// Whether the device reports a network; the local services need none, so it is on unless a test says.
    bool networkReachable = true;

    static const PlatformServices& Current();
    static void Use(const PlatformServices& services);

    /// The preferences in use: the app's, or values kept in memory only when it has handed over none.
    static Engine::Preferences& Prefs();
    /// Saves the preferences now, when they are the app's.
    static void SavePrefs();
    /// Hands a link to the system; false when there is no way to open links or it was refused.
    static bool OpenLink(const std::string_view& url);
};

}  // namespace KidsAppPlugin
