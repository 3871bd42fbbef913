#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "Engine/UI/Button.h"

namespace KidsAppPlugin::Modules::ChristmasSnowHandler {

/// The seasonal snow switch: a button that flips to show the state, kept in the preference "SnowEnabled"
/// (missing means on), and the events that the snow objects follow.
class ChristmasSnowHandler : public Engine::Component {
public:
    static inline const std::string SnowPrefsKey = "SnowEnabled";
    static constexpr float FlipDuration = 0.2f;  // seconds of each half of the button's flip

    Engine::Event<> onSnowEnabled, onSnowDisabled;
    std::shared_ptr<Engine::Sprite> snowEnabledSprite, snowDisabledSprite;
    Engine::Handle<Engine::Button> snowButton;

    /// The creation step: takes the button's picture and binds `ToggleSnow` to its click.
    void Awake() override;
    /// First activation: shows the state on the button and raises its event.
    void Start() override;
    void OnDestroy() override;

    void ToggleSnow();
    /// Neither changes the button's picture.
    void EnableSnow();
    void DisableSnow();

    static bool IsSnowEnabled();
    /// The handler of the loaded scenes, or null.
    static ChristmasSnowHandler* Find();

    static void Describe(Engine::Type<ChristmasSnowHandler>& type);

private:
    static void Store(bool enabled);
    void ShowSprite(bool enabled);

    Engine::Handle<Engine::Object> _snowButtonImage;  // the object whose picture shows the state
};

/// An object of the snow: shown while the snow is on, following the switch while its scene has one.
class ChristmasSnowObject : public Engine::Component {
public:
    void Start() override;

    static void Describe(Engine::Type<ChristmasSnowObject>&) {}
};

}  // namespace KidsAppPlugin::Modules::ChristmasSnowHandler
