#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::MainApp::Scripts::HomeScene {

/// The home screen: Play opens the selection screen under the cover; Settings opens the settings panel behind the
/// parental gate.
class HomeSceneHandler : public Engine::Component {
public:
    Engine::Event<> _onPlayButtonClick;

    void OnPlayButtonClick();
    void OnSettingsButtonClick();

    void Start() override;

    static void Describe(Engine::Type<HomeSceneHandler>& type);
};

}  // namespace VexoBase::MainApp::Scripts::HomeScene
