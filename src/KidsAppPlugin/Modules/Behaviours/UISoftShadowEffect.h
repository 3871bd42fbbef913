#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

/// Gives a button the soft shadow of the look, which it loses while pressed.
class UISoftShadowEffect : public Engine::Component {
public:
    static constexpr float SHADOW_SIZE = 10;
    static constexpr float SHADOW_DISTANCE = 5;

    void Awake() override;

    static void Describe(Engine::Type<UISoftShadowEffect>&) {}
};
