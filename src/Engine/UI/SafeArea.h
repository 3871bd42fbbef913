#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace Engine {

class RectTransform;

/// Fits the anchors of the UI rectangle on its object to the screen's safe area, when it is created and whenever the
/// safe area changes (checked each frame). Without a rectangle it does nothing.
class SafeArea : public Component {
public:
    std::function<void(glm::vec4)> OnSafeAreaChanged;  // told the new area (x, y, width, height in pixels)

    void Awake() override;
    void Update() override;

    static void Describe(Type<SafeArea>& type);

    /// Sets the anchors of `panel` on the axes asked for to the fractions of the screen that `r` covers.
    static void FitAnchors(RectTransform& panel, glm::ivec4 r, bool horizontal, bool vertical);
    /// The information line that each fitting writes when it applies a new area.
    static void LogApplied(const Object& object, glm::ivec4 r);

private:
    void Refresh();
    RectTransform* panel_ = nullptr;
    glm::ivec4 lastSafeArea_{0};
};

}  // namespace Engine
