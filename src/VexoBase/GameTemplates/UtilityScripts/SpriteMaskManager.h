#pragma once

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::GameTemplates::UtilityScripts {

/// Keeps the sprite mask on its object acting on exactly its target's sorting slot, late in each frame.
class SpriteMaskManager : public Engine::Component {
public:
    Engine::Handle<Engine::SpriteRenderer> _maskTarget;

    /// The creation step: finds the mask and switches its custom range on.
    void Awake() override;
    void LateUpdate() override;
    void SetMaskTarget(Engine::SpriteRenderer* target) { _maskTarget = target; }

    static void Describe(Engine::Type<SpriteMaskManager>& type);

private:
    Engine::Handle<Engine::SpriteMask> _spriteMask;
};

}  // namespace VexoBase::GameTemplates::UtilityScripts
