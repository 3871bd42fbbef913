#pragma once

#include <array>
#include <glm/glm.hpp>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "Engine/Scene/Value.h"
#include "Engine/UI/Canvas.h"

namespace KidsAppPlugin {

enum class PanelVisibility { Show = 0, Hide = 1 };

/// The shared canvas beneath the facade's root, with the one show and hide of every framework panel: a 0.5 s slide
/// from 1500 above to rest, or from rest to 1500 below, over a background that dims to 75 % black or clears, with
/// touch blocked while it moves.
class CommonCanvasHandler : public Engine::Component {
public:
    struct VisibilityState {
        Engine::Color PanelColor{0};
        glm::vec3 StartPos{0};
        glm::vec3 EndPos{0};
    };

    static constexpr float AnimDuration = 0.5f;  // seconds
    static constexpr float kAtRest = 0.1f;       // canvas units: a panel this near its end is there already

    Engine::Handle<Engine::Canvas> commonCanvas;
    Engine::Handle<Engine::Object> backgroundPanel;

    static CommonCanvasHandler* Instance() { return instance_.get(); }
    Engine::Canvas* CommonCanvas() const { return commonCanvas.get(); }

    /// Parks a panel hidden: transparent, at the Hide state's end.
    void InitPanel(Engine::Object& targetPanel);
    void SetVisibility(PanelVisibility panelVisibility, Engine::Object& targetPanel);

    void Awake() override;
    void Start() override;

    static void Describe(Engine::Type<CommonCanvasHandler>& type);

private:
    static inline Engine::Handle<CommonCanvasHandler> instance_;
    std::array<VisibilityState, 2> _visibilityStates{{
        {{0, 0, 0, 0.75f}, {0, 1500, 0}, {0, 0, 0}},
        {{0, 0, 0, 0}, {0, 0, 0}, {0, -1500, 0}},
    }};
};

}  // namespace KidsAppPlugin
