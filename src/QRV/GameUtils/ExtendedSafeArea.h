#pragma once

#include <glm/glm.hpp>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace Engine {
class RectTransform;
}

namespace QRV::GameUtils {

/// Fits the UI rectangle on its object to the screen's safe area, in both directions or only one, on creation and
/// whenever the safe area changes.
class ExtendedSafeArea : public Engine::Component {
public:
    enum class SafeAreaType { FullScreen = 0, Width = 1, Height = 2 };

    SafeAreaType safeAreaType = SafeAreaType::FullScreen;

    void Awake() override;
    void Update() override;

    static void Describe(Engine::Type<ExtendedSafeArea>& type);

private:
    void Refresh();

    Engine::RectTransform* _panel = nullptr;
    glm::ivec4 _lastSafeArea{0};
};

}  // namespace QRV::GameUtils
