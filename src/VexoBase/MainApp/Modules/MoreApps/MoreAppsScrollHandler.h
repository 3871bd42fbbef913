#pragma once

#include <memory>

#include "Engine/Assets/Catalogue.h"
#include "Engine/Core/Routine.h"
#include "Engine/Scene/Type.h"
#include "QRV/GameUtils/SingletonBehaviour.h"

namespace VexoBase::MainApp::Modules::MoreApps::Scripts {

/// The home screen's scrolling list of the maker's other apps: hidden until the cached catalogue is ready (with no
/// catalogue component it stays hidden), then one tile each. A tap plays the click, opens the app's link and logs
/// "more_apps".
class MoreAppsScrollHandler : public QRV::GameUtils::SingletonBehaviour<MoreAppsScrollHandler> {
public:
    static constexpr const char* kLocation = "home_screen_scroll";

    Engine::Handle<Engine::Object> moreAppPanel;
    std::shared_ptr<Engine::Template> moreAppPrefab;  // its root carries the icon image and the button
    Engine::Handle<Engine::Object> contentTransform;

    void Start() override;

    static void Describe(Engine::Type<MoreAppsScrollHandler>& type);

private:
    Engine::Routine BuildWhenReady();
};

/// A panel of the maker's other apps that is built only when the catalogue is ready as it first becomes active.
class FloatingMoreAppsHandler : public Engine::Component {
public:
    Engine::Handle<Engine::Object> moreAppPanel;
    std::shared_ptr<Engine::Template> moreAppPrefab;
    Engine::Handle<Engine::Object> contentTransform;

    void Start() override;

    static void Describe(Engine::Type<FloatingMoreAppsHandler>& type);
};

}  // namespace VexoBase::MainApp::Modules::MoreApps::Scripts
