/*
 * Fills a panel with app tiles once the catalogue can be shown. Start hides the panel and starts a
 * routine that waits for the catalogue handler, hands the prefab, the parent and two callbacks to
 * the tile builder, and only then shows the panel. One callback answers a tap, the other colours a
 * tile's border.
 */
#include "KidsAppPlugin/Modules/MoreApps/MoreAppsScrollHandler.h"

#include "Engine/UI/Shape.h"
#include "KidsAppPlugin/Modules/AudioHandler/AudioHandler.h"
#include "KidsAppPlugin/Modules/MoreApps/MoreAppTiles.h"
#include "KidsAppPlugin/Modules/MoreApps/MoreAppsHandler.h"
#include "KidsAppPlugin/PluginManager.h"

using KidsAppPlugin::Modules::MoreApps::MoreAppsHandler;
using KidsAppPlugin::Modules::MoreApps::MoreAppTiles;

void MoreAppsScrollHandler::Start() {
    if (_moreAppPanel) _moreAppPanel->SetActive(false);
    StartRoutine(BuildWhenReady());
}

Engine::Routine MoreAppsScrollHandler::BuildWhenReady() {
    // The instance is looked up again at each test, so a catalogue handler that appears late still
    // ends the wait.
    Engine::Until ready([] { return MoreAppsHandler::Instance() && MoreAppsHandler::Instance()->CanShowMoreApps(); });
    co_await ready;
    if (!_moreAppPrefab || !_contentTransform) co_return;
    // Both settings are copied after the wait, so changing the fields once the tiles are built
    // does not affect those tiles.
    const Engine::Color border = _iconBorder;
    const bool gate = _showParentalGate;
    MoreAppTiles::Build(
        *_moreAppPrefab, *_contentTransform, MoreAppTiles::Layout::IconOnFirstChild, *this,
        [gate](const MoreApp& app) {
            using KidsAppPlugin::Modules::AudioHandler::AudioHandler;
            using KidsAppPlugin::Modules::AudioHandler::CommonSound;
            if (auto* audio = AudioHandler::Instance())
                audio->PlaySound(audio->GetCommonAudioClip(CommonSound::ButtonClick));
            // The gate keeps its action beyond this call, so the action owns a copy of the link
            // instead of referring to `app`.
            const std::string link = app.storeLink;
            if (gate && PluginManager::Instance())
                PluginManager::Instance()->ShowParentalGate([link] { MoreAppTiles::Open(link); });
            else
                MoreAppTiles::Open(link);
        },
        [border](Engine::Object& tile) {
            if (auto* shape = tile.GetComponent<Engine::Shape>()) shape->color = border;
        });
    if (_moreAppPanel) _moreAppPanel->SetActive(true);
}

void MoreAppsScrollHandler::Describe(Engine::Type<MoreAppsScrollHandler>& type) {
    type.Field("_moreAppPanel", &MoreAppsScrollHandler::_moreAppPanel)
        .Field("_moreAppPrefab", &MoreAppsScrollHandler::_moreAppPrefab)
        .Field("_contentTransform", &MoreAppsScrollHandler::_contentTransform)
        .Field("_iconBorder", &MoreAppsScrollHandler::_iconBorder)
        .Field("_showParentalGate", &MoreAppsScrollHandler::_showParentalGate);
}
