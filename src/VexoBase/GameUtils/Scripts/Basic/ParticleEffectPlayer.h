#pragma once

#include <memory>

#include "Engine/Assets/Catalogue.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::GameUtils::Scripts::Basic {

/// Plays one particle effect at a place on demand; the effect is made from its template on first use, at the top
/// of the scene. Becoming active plays nothing.
class ParticleEffectPlayer : public Engine::Component {
public:
    std::shared_ptr<Engine::Template> _particleEffectPrefab;
    Engine::Handle<Engine::ParticleSystem> _particleSystem;

    void Start() override;
    void PlayParticleEffect(Engine::Object* at);

    static void Describe(Engine::Type<ParticleEffectPlayer>& type);

private:
    Engine::Transform* _particleSystemTF = nullptr;
};

}  // namespace VexoBase::GameUtils::Scripts::Basic
