#include "App/Framework.h"

#include <filesystem>

#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Links.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Platform/Settings.h"
#include "Engine/Services/LocalAdService.h"
#include "Engine/Services/LocalAnalyticsService.h"
#include "Engine/Services/LocalReviewService.h"
#include "KidsAppPlugin/PlatformServices.h"

namespace App {

struct Framework::Parts {
    Engine::Files files;
    Engine::Settings settings;
    Engine::Preferences preferences;
    Engine::Links links;
    Engine::LocalAdService ads;
    Engine::LocalAnalyticsService analytics;
    Engine::LocalReviewService review;

    Parts(const Options& options, const std::string& contentFolder)
        : files(options.dataDir, contentFolder),
          settings(
              Engine::Settings::Load(std::filesystem::path(contentFolder) / "settings.json", options.settingsFile)),
          preferences(files.DataFolder() / "preferences.json"),
          links(options.headless ? Engine::Links::Mode::RecordOnly : Engine::Links::Mode::Open),
          ads(settings.ads, &preferences),
          analytics(files.DataFolder()) {}
};

Framework::Framework(const Options& options, const std::string& contentFolder, Engine::Runtime& runtime)
    : parts_(std::make_unique<Parts>(options, contentFolder)), runtime_(runtime) {
    KidsAppPlugin::PlatformServices services;
    services.preferences = &parts_->preferences;
    services.settings = &parts_->settings;
    services.links = &parts_->links;
    services.ads = &parts_->ads;
    services.analytics = &parts_->analytics;
    services.review = &parts_->review;
    KidsAppPlugin::PlatformServices::Use(services);
    hook_ = runtime_.AddHook(Engine::Runtime::Phase::Answers, [p = parts_.get()] {
        p->ads.Poll();
        p->analytics.Poll();
        p->review.Poll();
    });
}

Framework::~Framework() {
    // The app ends the runtime first, so that the scenes go while these parts still answer them.
    if (Engine::Runtime::TryCurrent() == &runtime_) runtime_.RemoveHook(hook_);
    parts_->preferences.Save();
    KidsAppPlugin::PlatformServices::Use({});
}

}  // namespace App
