#pragma once

#include <memory>
#include <string>

#include "Engine/Graphics/Material.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "Engine/Tween/Sequence.h"

/// A shine that sweeps over a button every 3 s with a small punch of its scale. Each button animates its own copy
/// of its picture's material (a UI image's or, on a world button, a sprite renderer's), whose shader reads
/// "_ShineLocation" from 0 to 1; a picture with no material of its own gets the engine's shine shader.
class UIButtonShineEffect : public Engine::Component {
public:
    static inline const std::string SHINE_PROPERTY = "_ShineLocation";
    static constexpr float ANIM_DURATION = 1.0f;  // seconds of the sweep
    static constexpr float REST_DURATION = 2.0f;  // seconds between sweeps

    /// The creation step: gives the image a copy of its material.
    void Awake() override;
    /// First activation: builds the looping sequence and plays it.
    void Start() override;

    Engine::Material* material() const { return _newMaterial.get(); }

    static void Describe(Engine::Type<UIButtonShineEffect>&) {}

private:
    /// Tells the shader where the picture lies on its atlas page.
    void FitToSprite();

    std::shared_ptr<Engine::Material> _newMaterial;
    Engine::TweenHandle _animSequence;
};
