#pragma once

#include <glm/glm.hpp>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "Engine/UI/RectTransform.h"

namespace SuperMarket {

/// Bobs an interface element up and down about where it stood 0.2 s after it started, each element at its own
/// phase. With the defaults it moves 20 units each way, once about every 3.14 s.
class UIFloatingEffect : public Engine::Component {
public:
    static constexpr float kSettle = 0.2f;  // seconds before the rest position is taken

    float _amplitude = 20;
    float _speed = 2;  // radians a second

    void Awake() override;
    void Start() override;
    void Update() override;
    void initilize() {}
    bool initialised() const { return isInitilized; }

    static void Describe(Engine::Type<UIFloatingEffect>& type) {
        type.Field("_amplitude", &UIFloatingEffect::_amplitude)
            .Field("_speed", &UIFloatingEffect::_speed)
            .Operation("initilize", &UIFloatingEffect::initilize);
    }

private:
    void Initialise();

    Engine::Handle<Engine::RectTransform> _rectTransform;
    glm::vec3 _targetPos{0};
    float _initialY = 0;
    float _timeOffset = 0;
    bool isInitilized = false;
};

}  // namespace SuperMarket
