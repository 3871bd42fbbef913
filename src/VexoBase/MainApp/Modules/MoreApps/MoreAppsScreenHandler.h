#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Type.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"

namespace VexoBase::MainApp::Modules::MoreApps::Scripts {

/// Lays out the more-apps scene's play button in the room beside its panel, and leads back home.
class MoreAppsScreenHandler : public Engine::Component {
public:
    static constexpr float kShareOfHeight = 0.5f;
    static constexpr float kShareOfRoom = 2.0f / 3.0f;

    Engine::Handle<Engine::RectTransform> canvas;
    Engine::Handle<Engine::RectTransform> moreAppsPanel;
    Engine::Handle<Engine::RectTransform> playButton;

    void GoToHomeScreen();

    void Start() override;

    static void Describe(Engine::Type<MoreAppsScreenHandler>& type);
};

}  // namespace VexoBase::MainApp::Modules::MoreApps::Scripts

/// One fixed icon of the more-apps scene with the link it opens.
struct MoreAppSpriteLink {
    std::shared_ptr<Engine::Sprite> sprite;
    std::string link;

    static void Describe(Engine::Record<MoreAppSpriteLink>& r) {
        r.Field("sprite", &MoreAppSpriteLink::sprite).Field("link", &MoreAppSpriteLink::link);
    }
};

/// The more-apps scene with fixed icons: shown in a new order at every visit, each opening its link, and a play
/// button that pulses and leads home.
class MoreAppSceneHandler : public Engine::Component {
public:
    static constexpr float kPulse = 0.04f;  // of the button's size

    std::vector<MoreAppSpriteLink> moreAppSpriteLinks;
    std::vector<Engine::Handle<Engine::Button>> moreAppButtons;  // at most as many as there are links
    Engine::Handle<Engine::Button> playButton;
    float playBtnSpeed = 0.2f;

    /// Rises from 0 to `length` and falls back to 0 as `t` goes through each span of twice `length`.
    static float PingPong(float t, float length);

    void Awake() override;
    void Update() override;

    static void Describe(Engine::Type<MoreAppSceneHandler>& type);
};
