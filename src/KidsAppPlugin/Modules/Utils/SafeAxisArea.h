#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace Engine {
class RectTransform;
}

/// Fits one direction of the UI rectangle on its object to the screen's safe area, and tells a listener the bottom
/// inset every frame, whether or not it changed. Without a rectangle it does nothing.
class SafeAxisArea : public Engine::Component {
public:
    std::function<void(float)> OnBottomMarginChanged;

    void Awake() override;
    void Update() override;

protected:
    explicit SafeAxisArea(bool horizontal) : horizontal_(horizontal) {}

private:
    void Refresh();

    bool horizontal_;
    Engine::RectTransform* _panel = nullptr;
    glm::ivec4 _lastSafeArea{0};
    float _bottomMargin = 0;
};

/// Fits the rectangle's vertical anchors to the safe area.
class SafeHeightArea : public SafeAxisArea {
public:
    SafeHeightArea() : SafeAxisArea(false) {}
    static void Describe(Engine::Type<SafeHeightArea>&) {}
};

/// Fits the rectangle's horizontal anchors to the safe area; its margin is the bottom inset all the same.
class SafeWidthArea : public SafeAxisArea {
public:
    SafeWidthArea() : SafeAxisArea(true) {}
    static void Describe(Engine::Type<SafeWidthArea>&) {}
};
