#pragma once

#include <string>
#include <vector>

#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace Engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

/// The root of a UI tree. A screen-space canvas is a scaled transform in front of its camera that covers the screen,
/// so that its children are ordinary objects in canvas units (a canvas unit is `scaleFactor()` screen pixels); it
/// follows the screen size at each layout pass. A world-space canvas keeps its own pose and rectangle. Its graphics
/// sort by its layer and order, then in the order of the tree; an overlay canvas draws over every layer.
class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera;  // screen-space camera mode; the main camera when empty
    std::string sortingLayerName = "UI";
    int sortingOrder = 0;

    /// Screen pixels per canvas unit.
    float scaleFactor() const { return scaleFactor_; }
    /// The camera it stands in front of (null for world space or without a camera).
    Camera* camera() const;

    /// Runs the layout pass now.
    static void ForceUpdateCanvases();
    static const std::vector<Canvas*>& All();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Type<Canvas>& type);

private:
    friend class LayoutPass;
    /// Covers the screen in front of the camera (screen-space modes).
    void Fit(RectTransform& rt);
    float scaleFactor_ = 1;
};

}  // namespace Engine
