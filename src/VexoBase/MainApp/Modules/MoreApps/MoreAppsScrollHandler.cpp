/*
 * Fills two kinds of panel with app tiles once the MoreAppsHandler catalogue can be shown. Both
 * hide the panel first, build through MoreAppTiles::Build and show the panel last. They differ in
 * patience: the scroll list waits in a routine, while the floating panel tests once in Start and
 * otherwise stays hidden.
 */
#include "VexoBase/MainApp/Modules/MoreApps/MoreAppsScrollHandler.h"

#include "KidsAppPlugin/Log.h"
#include "KidsAppPlugin/Modules/AnalyticsService/AnalyticsHandler.h"
#include "KidsAppPlugin/Modules/MoreApps/MoreAppTiles.h"
#include "KidsAppPlugin/Modules/MoreApps/MoreAppsHandler.h"
#include "KidsAppPlugin/PluginManager.h"

namespace VexoBase::MainApp::Modules::MoreApps::Scripts {
namespace {

using KidsAppPlugin::Modules::AnalyticsService::Analytics::AnalyticsHandler;
using KidsAppPlugin::Modules::AudioHandler::CommonSound;
using KidsAppPlugin::Modules::MoreApps::MoreAppsHandler;
using KidsAppPlugin::Modules::MoreApps::MoreAppTiles;

void Click() {
    if (auto* facade = PluginManager::Instance()) facade->PlaySound(CommonSound::ButtonClick);
}

}  // namespace

void MoreAppsScrollHandler::Start() {
    if (moreAppPanel) moreAppPanel->SetActive(false);
    if (!MoreAppsHandler::Instance()) return;
    StartRoutine(BuildWhenReady());
}

Engine::Routine MoreAppsScrollHandler::BuildWhenReady() {
    // The wait also ends when the handler has gone, as it would otherwise never finish; that is
    // why the handler is tested again after it.
    Engine::Until ready([] { return !MoreAppsHandler::Instance() || MoreAppsHandler::Instance()->CanShowMoreApps(); });
    co_await ready;
    // A missing prefab or content object ends the routine with the panel still hidden.
    if (!MoreAppsHandler::Instance() || !moreAppPrefab || !contentTransform) co_return;
    MoreAppTiles::Build(*moreAppPrefab, *contentTransform, MoreAppTiles::Layout::IconOnRoot, *this,
                        [](const MoreApp& app) {
                            Click();
                            // The event is logged only if Open reports success, whereas the click
                            // sounds for every tap.
                            if (MoreAppTiles::Open(app.storeLink))
                                AnalyticsHandler::LogEvent(
                                    "more_apps", {{"store_link", app.storeLink}, {"location", std::string(kLocation)}});
                        });
    // Shown after the build call, so the panel does not come up before its tiles are requested.
    if (moreAppPanel) moreAppPanel->SetActive(true);
}

void MoreAppsScrollHandler::Describe(Engine::Type<MoreAppsScrollHandler>& type) {
    type.Field("moreAppPanel", &MoreAppsScrollHandler::moreAppPanel)
        .Field("moreAppPrefab", &MoreAppsScrollHandler::moreAppPrefab)
        .Field("contentTransform", &MoreAppsScrollHandler::contentTransform);
}

void FloatingMoreAppsHandler::Start() {
    if (moreAppPanel) moreAppPanel->SetActive(false);
    MoreAppsHandler* catalogue = MoreAppsHandler::Instance();
    // Tested just this once: a catalogue that becomes ready a moment later does not bring the
    // panel up.
    if (!catalogue || !catalogue->CanShowMoreApps()) {
        ::Log::Print("More apps not ready!");
        return;
    }
    if (!moreAppPrefab || !contentTransform) return;
    MoreAppTiles::Build(*moreAppPrefab, *contentTransform, MoreAppTiles::Layout::IconOnRoot, *this,
                        [](const MoreApp& app) {
                            Click();
                            // The result of Open is not used, and taps on this panel log no event
                            // here.
                            MoreAppTiles::Open(app.storeLink);
                        });
    if (moreAppPanel) moreAppPanel->SetActive(true);
}

void FloatingMoreAppsHandler::Describe(Engine::Type<FloatingMoreAppsHandler>& type) {
    type.Field("moreAppPanel", &FloatingMoreAppsHandler::moreAppPanel)
        .Field("moreAppPrefab", &FloatingMoreAppsHandler::moreAppPrefab)
        .Field("contentTransform", &FloatingMoreAppsHandler::contentTransform);
}

}  // namespace VexoBase::MainApp::Modules::MoreApps::Scripts
