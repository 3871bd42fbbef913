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

private:
    void Refresh();
    RectTransform* panel_ = nullptr;
    glm::ivec4 lastSafeArea_{0};
};

}  // namespace Engine
