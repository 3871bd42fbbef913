#pragma once

#include <glm/glm.hpp>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace Engine {

/// An orthographic camera looking down +z. It always shows the whole stage (19.2 x 10.8 units at the default
/// size): on a screen narrower than 16:9 it shows more height instead of cutting the sides.
class Camera : public Component {
public:
    float orthographicSize = 5.4f;  // half the height of the stage, in units
    Color backgroundColor{0.231f, 0.184f, 0.29f, 1};

    /// The main camera: the first enabled one tagged "MainCamera", else the first enabled one.
    static Camera* main();

    /// Half the height that is actually shown on a screen of `aspect` (width / height).
    float VisibleHalfHeight(float aspect) const;
    glm::mat4 ViewProjection(float aspect) const;
    /// Half the width and height shown on a screen of that many pixels, in units.
    glm::vec2 VisibleHalfExtent(glm::ivec2 screen) const;
    /// Screen pixels (top-left origin) to world units, and back.
    glm::vec3 ScreenToWorldPoint(glm::vec2 pixels, glm::ivec2 screen) const;
    glm::vec2 WorldToScreenPoint(glm::vec3 world, glm::ivec2 screen) const;
    /// Viewport points: (0, 0) bottom-left to (1, 1) top-right.
    glm::vec3 ViewportToWorldPoint(glm::vec2 viewport, glm::ivec2 screen) const;
    float aspect() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Type<Camera>& type);

    static constexpr float kStageAspect = 16.0f / 9.0f;
};

/// The screen's size in pixels, as the app or the driver sets it.
struct Screen {
    static glm::ivec2 size();
    static void SetSize(glm::ivec2 pixels);
    /// The safe area in pixels from the bottom-left corner: x, y, width, height (the whole screen on a desktop).
    static glm::ivec4 safeArea();
    /// What a notch or rounded corners keep from each edge: left, bottom, right, top in pixels (none on a desktop).
    static void SetSafeInsets(glm::ivec4 pixels);
};

}  // namespace Engine
