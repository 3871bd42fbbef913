#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Platform/Files.h"
#include "Engine/Platform/Http.h"
#include "Engine/Platform/Links.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Platform/Settings.h"
#include "Engine/Platform/TempFolder.h"
#include "Engine/Scene/Fixtures.h"
#include "Engine/Services/ReviewService.h"
#include "Engine/Services/Services.h"
#include "KidsAppPlugin/Modules/AnalyticsService/AnalyticsHandler.h"
#include "KidsAppPlugin/PlatformServices.h"
#include "KidsAppPlugin/PluginManager.h"

namespace Fixtures {

/// A store review prompt that counts its requests and answers at once.
class CountingReview : public Engine::ReviewService {
public:
    int requests = 0;
    bool HasStore() const override { return true; }
    void RequestReview(std::function<void(const std::string&)> done) override {
        ++requests;
        done("");
    }
    void Poll() override {}
};

/// A runtime with the platform of the grown-ups' side in a folder of the test's own: preferences, settings, links
/// that are only recorded, a scripted review service and real HTTP; and a facade root to hang handlers on.
class GrownUpsTest : public RuntimeTest {
protected:
    GrownUpsTest() : files(folder / "data", folder / "content") {
        settings.appIdentifier = "org.example.app";
        settings.siteUrl = "https://www.example.org";
        settings.supportAddress = "help@example.org";
        OpenPreferences();
        Engine::Services::Install(
            {.review = &review, .links = &links, .http = &http, .settings = &settings, .files = &files});
        KidsAppPlugin::Modules::AnalyticsService::Analytics::AnalyticsHandler::ClearQueue();
    }
    ~GrownUpsTest() override {
        Engine::Services::Install({});
        Engine::Preferences::SetCurrent(nullptr);
    }

    /// (Re)opens the preferences file, as a restart does.
    void OpenPreferences() {
        Engine::Preferences::SetCurrent(nullptr);
        preferences.reset();
        preferences = std::make_unique<Engine::Preferences>(files.DataFolder() / "preferences.json");
        Engine::Preferences::SetCurrent(preferences.get());
    }

    /// The facade's root, made on first use.
    Engine::Object& Root() {
        if (!root_) {
            root_ = Engine::Object::Create("PluginManager");
            root_->AddComponent<PluginManager>();
        }
        return *root_;
    }

    /// Frames with the requests moved on before each, as the driver runs them.
    void NetworkFrames(int n) {
        for (int i = 0; i < n; ++i) {
            if (!http.Idle()) http.WaitForTransfers(2000);
            http.Poll();
            review.Poll();
            Frames(1);
        }
    }

    std::vector<std::string> EventNames() const {
        std::vector<std::string> out;
        for (const auto& e : KidsAppPlugin::Modules::AnalyticsService::Analytics::AnalyticsHandler::EventQueue())
            out.push_back(e.EventName);
        return out;
    }

    Engine::Testing::TempFolder folder;
    Engine::Files files;
    Engine::Settings settings;
    std::unique_ptr<Engine::Preferences> preferences;
    Engine::Links links{Engine::Links::Mode::RecordOnly};
    Engine::Http http;
    CountingReview review;

private:
    Engine::Object* root_ = nullptr;
};

}  // namespace Fixtures
