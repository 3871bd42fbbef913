#pragma once

namespace Engine {

class AdService;
class AnalyticsService;
class ReviewService;
class Links;
class Http;
class Files;
struct Settings;

/// The outside world as game code reaches it: the services and the platform objects that the app made
/// from its settings. The app installs them once it has made them and empties the registry before they
/// go; a test installs doubles. Each accessor throws std::logic_error when its entry is empty.
class Services {
public:
    struct Entries {
        AdService* ads = nullptr;
        AnalyticsService* analytics = nullptr;
        ReviewService* review = nullptr;
        Links* links = nullptr;
        Http* http = nullptr;
        const Settings* settings = nullptr;
        const Files* files = nullptr;
    };

    /// Replaces every entry; `{}` empties the registry.
    static void Install(const Entries& entries);
    static const Entries& Installed();

    static AdService& ads();
    static AnalyticsService& analytics();
    static ReviewService& review();
    static Links& links();
    static Http& http();
    static const Settings& settings();
    static const Files& files();
};

}  // namespace Engine
