#pragma once

#include <string>

#include "Engine/Graphics/Material.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::Core::Scripts {

/// Sets the blur strength of a material made with the blur shader.
class SpriteBlurEffect : public Engine::Component {
public:
    static inline const std::string BlurIntensity = "_BlurIntensity";

    static void SetBlurValue(Engine::Material& material, int value) { material.SetFloat(BlurIntensity, float(value)); }

    static void Describe(Engine::Type<SpriteBlurEffect>&) {}
};

}  // namespace VexoBase::Core::Scripts
