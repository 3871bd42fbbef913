#pragma once

#include <glm/glm.hpp>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace Engine {
class RectTransform;
}

/// Grows a bar by the safe-area inset of one side, in canvas units: a top bar by the inset it must clear. Top takes
/// the bottom inset and Bottom the top one, as the bars that carry it were laid out for; Left and Right take their
/// own side's. Needs a canvas scaler with a reference resolution on a parent.
class DirectionalSafeArea : public Engine::Component {
public:
    enum class Type { Top = 0, Bottom = 1, Left = 2, Right = 3 };

    Type type = Type::Top;

    void Awake() override;
    void Update() override;

    static void Describe(Engine::Type<DirectionalSafeArea>& type);

    /// The size offset that the inset of `r` gives a rectangle of `original` size, at `offset` pixels a unit.
    static glm::vec2 Grown(Type type, glm::vec2 original, glm::ivec4 r, glm::ivec2 screen, float offset);

private:
    void Refresh();

    Engine::RectTransform* _panel = nullptr;
    glm::ivec4 _lastSafeArea{0};
    float _offset = 1;  // pixels per canvas unit
    glm::vec2 _orginalPanelSize{0};
};
