#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace KidsAppPlugin {

/// Swallows every touch while its full-screen panel is active. One on or off state, not a count: the last call wins.
class TouchBlockHandler : public Engine::Component {
public:
    Engine::Handle<Engine::Object> touchBlockPanel;

    void BlockTouch(bool value);
    /// True while touches are blocked.
    bool IsTouchEnabled() const;

    void Start() override;

    static void Describe(Engine::Type<TouchBlockHandler>& type) {
        type.Field("touchBlockPanel", &TouchBlockHandler::touchBlockPanel);
    }
};

}  // namespace KidsAppPlugin
